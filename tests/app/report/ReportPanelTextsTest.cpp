// The monitoring texts of the report panel, looked up in the panel's translation context: the label of each
// monitoring type (an error label outside 0 to 19), of each status (empty for an unknown one) and the legend text
// of a code, with the worked codes 17, 20, -1 and -7; the words of each read state of a figure (FigureReadState), in
// the contexts of their pages, so that a page that shows them again after a change of language shows its state's
// words in the new language.
#include "report/FigureReadState.h"
#include "report/ReportPanel.h"
#include "report/ReportPanelTexts.h"

#include "AppTestSupport.h"

#include <QCoreApplication>
#include <QLatin1String>
#include <QTranslator>

#include <gtest/gtest.h>

namespace reportpaneltextstest {

namespace {

// Answers every text with its context and key.
class ContextKeyTranslator : public QTranslator {
public:
    // With no file loaded the base class reports itself empty, and installTranslator would then
    // return false and send no language change event.
    bool isEmpty() const override { return false; }
    // The disambiguation and the plural number are ignored, so two answers differ only by context
    // or key: ReportPanel with DCT_MOT_OK gives "<ReportPanel:DCT_MOT_OK>".
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        return QStringLiteral("<%1:%2>").arg(QLatin1String(context), QLatin1String(sourceText));
    }
};

class ReportPanelTextsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application object has to exist before a translator can be installed.
        apptest::application();
        QCoreApplication::installTranslator(&m_translator);
    }
    // Later tests in the same process would otherwise get marked texts too.
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

    // The expected text of a key looked up in the panel's own context; the same key asked for in
    // another context compares unequal.
    static QString key(const char* sourceText)
    {
        return QStringLiteral("<ReportPanel:%1>").arg(QLatin1String(sourceText));
    }

private:
    // Installing does not pass ownership, so the fixture keeps the translator alive for the length
    // of its test.
    ContextKeyTranslator m_translator;
};

} // namespace

TEST_F(ReportPanelTextsTest, TypeLabelsByIndexErrorOutside)
{
    // The position in this list is the type index, so the order is part of what is checked.
    const char* const keys[] = {
        "DCT_MOT_TORQUE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS",
        "DCT_MOT_ANGLE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS",
        "DCT_MOT_TORQUE_LEFTPARENTHESIS_MONITORING_RIGHTPARENTHESIS",
        "DCT_MOT_ANGLE_LEFTPARENTHESIS_MONITORING_RIGHTPARENTHESIS",
        "DCT_MOT_CONTROLLING_TRANSDUCER",
        "DCT_MOT_CURRENT",
        "DCT_MOT_ANGLE_2VS1",
        "DCT_MOT_ANGLE_2PART1",
        "DCT_MOT_ANGLE_2PART2",
        "DCT_MOT_2ND_TORQUE_VS_1ST",
        "DCT_MOT_TORQUE_MAXWIN1",
        "DCT_MOT_TORQUE_MAXWIN2",
        "DCT_MOT_OVERALL_ANGLE",
        "DCT_MOT_OVERALL_TIME",
        "DCT_MOT_RUNDOWN_ANGLE",
        "DCT_MOT_TIME",
        "DCT_MOT_TORQUE_RATE",
        "DCT_MOT_ZERO_T_ANGLE",
        "DCT_MOT_A0_TORQUE_RATE",
        "DCT_MOT_PULSE",
    };
    // The bound must equal the number of keys above, as a larger one would read past the array.
    for (int index = 0; index < 20; ++index)
        EXPECT_EQ(monitoringTypeText(index), key(keys[index])) << index;
    for (int index : {20, 21, 100, -1, -5})
        EXPECT_EQ(monitoringTypeText(index), key("DCT_MOT_ERROR")) << index;
}

TEST_F(ReportPanelTextsTest, StatusLabelsUnknownForZeroAndMinusOneEmptyOtherwise)
{
    // QString() compares equal to any empty text, so these rows do not tell a null string from an
    // empty one.
    const struct {
        int status;
        QString text;
    } cases[] = {
        {-1, key("DCT_MOT_UNKNOWN")},
        {0, key("DCT_MOT_UNKNOWN")},
        {1, key("DCT_MOT_LOW")},
        {2, key("DCT_MOT_OK")},
        {3, key("DCT_MOT_HIGH")},
        {4, key("DCT_MOT_ABORT")},
        {5, QString()},
        {-2, QString()},
        {-7, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(monitoringStatusText(c.status), c.text) << c.status;
}

TEST_F(ReportPanelTextsTest, ItemTextIsTypeBlankStatus)
{
    // A code is five times the type plus the status: 17 is type 3 with status 2, 79 is type 15
    // with status 4, 101 is type 20, outside the list, with status 1. Negative codes divide
    // towards zero: -1 is type 0 with status -1, and -7 is type -1 with status -2, whose empty
    // label leaves the blank at the end.
    const struct {
        int code;
        QString text;
    } cases[] = {
        {17, key("DCT_MOT_ANGLE_LEFTPARENTHESIS_MONITORING_RIGHTPARENTHESIS") + " " + key("DCT_MOT_OK")},
        {20, key("DCT_MOT_CONTROLLING_TRANSDUCER") + " " + key("DCT_MOT_UNKNOWN")},
        {3, key("DCT_MOT_TORQUE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS") + " " + key("DCT_MOT_HIGH")},
        {79, key("DCT_MOT_TIME") + " " + key("DCT_MOT_ABORT")},
        {-1, key("DCT_MOT_TORQUE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS") + " " + key("DCT_MOT_UNKNOWN")},
        {-7, key("DCT_MOT_ERROR") + " "},
        {101, key("DCT_MOT_ERROR") + " " + key("DCT_MOT_LOW")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(monitoringItemText(c.code), c.text) << c.code;
}

// The panel's colour is the rule's: the worked codes.
TEST_F(ReportPanelTextsTest, PanelColourOfTheWorkedCodes)
{
    EXPECT_EQ(ReportPanel::monitoringItemColor(3), QColor(255, 111, 125));
    EXPECT_EQ(ReportPanel::monitoringItemColor(79), QColor(0, 0, 0));
    // Code 85 is type 17 with status 0. An invalid colour is not black, which code 79 gives as a
    // valid one.
    EXPECT_FALSE(ReportPanel::monitoringItemColor(85).isValid());
}

TEST_F(ReportPanelTextsTest, EachReadStateOfAFigureSaysItsOwnWords)
{
    // The pie's text below has the same key in another context, so mixing up the two contexts
    // fails the test.
    const QString load = key("DCT_MOT_LOAD");
    const QString held = QStringLiteral("<KelvoAnalyzerApp:DCT_MOT_WAITING_FOR_LOCKED_DATABASE>");
    const QString notRead = QStringLiteral("<KelvoAnalyzerApp:DCT_MOT_FIGURES_NOT_READ_DATABASE_LOCKED>");
    // Waiting and NotRead put the same words in the note and on the loading page and leave the pie
    // empty; the other three states leave the note empty and keep the load text on the loading
    // page.
    const struct {
        FigureReadState::State state;
        const char* name;
        QString pie;
        QString note;
        QString loadingPage;
    } cases[] = {
        {FigureReadState::NotAsked, "nothing selected", QString(), QString(), load},
        {FigureReadState::Reading, "its count runs", QStringLiteral("<ControllersResultsStatsPage:DCT_MOT_LOAD>"),
         QString(), load},
        {FigureReadState::Waiting, "waiting for the held file", QString(), held, held},
        {FigureReadState::NotRead, "given up on the held file", QString(), notRead, notRead},
        {FigureReadState::Read, "its figures came", QStringLiteral("<ControllersResultsStatsPage:DCT_MOT_NO_RESULTS>"),
         QString(), load},
    };
    for (const auto& c : cases) {
        // Names the state in a failure of any of the three checks.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FigureReadState::statisticsPieText(c.state), c.pie);
        EXPECT_EQ(FigureReadState::noteText(c.state), c.note);
        EXPECT_EQ(FigureReadState::reportLoadingText(c.state), c.loadingPage);
    }
}

} // namespace reportpaneltextstest
