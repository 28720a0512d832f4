// The frame of every result window: the version area (the version alone), the message area's styles and
// durations, the warning about the selected result, the CSV state, and the requests for new controllers around
// the database size limit.
#include "ResultsWindowFixture.h"

#include "resultwindows/ResultTighteningWindow.h"
#include "resultwindows/ResultsWindowTexts.h"

#include <QEvent>
#include <QWidget>
#include <QFile>
#include <QTest>
#include <QTranslator>

#include <functional>

namespace resultswindowtest {

namespace {

using namespace ResultsWindowTexts;

QString sheet(const char* colour)
{
    return QStringLiteral("QLabel{\ncolor : white;\nbackground-color: ") + QLatin1String(colour)
           + QStringLiteral(";\nborder-radius: 3px;\nfont: 12px;\n}");
}

QString generic(const char* key)
{
    return QCoreApplication::translate("QObject", key);
}

TEST(ResultsWindowTexts, EachMessageKindHasItsColourAndDuration)
{
    const struct {
        MessageKind kind;
        const char* text;
        QString styleSheet;
        int displayType;
    } cases[] = {
        {MessageKind::Error, "failed", sheet("red"), 0},
        {MessageKind::Warning, "careful", sheet("rgb(255, 61, 2)"), 0},
        {MessageKind::Warning, "", QString(), 0},
        {MessageKind::Info, "note", sheet("rgb(92, 92, 92)"), 2},
        {MessageKind::Info, "", sheet("rgb(92, 92, 92)"), 2},
        {MessageKind::Wait, "waits", sheet("rgb(92, 92, 92)"), 0},
        {MessageKind::Confirmation, "done", sheet("green"), 2},
    };
    for (const auto& c : cases) {
        const MessageStyle style = messageStyle(c.kind, QLatin1String(c.text));
        EXPECT_EQ(style.styleSheet, c.styleSheet) << static_cast<int>(c.kind) << " " << c.text;
        EXPECT_EQ(style.displayType, c.displayType) << static_cast<int>(c.kind) << " " << c.text;
    }
}

TEST(ResultsWindowTexts, WarningBitsJoinTheirTextsInOrder)
{
    const QString none = generic("DCT_MOT_NO_RESULT_FOUND");
    const QString pset = generic("DCT_MOT_NO_PSET_ASSOCIATE");
    const QString curve = generic("DCT_MOT_NO_CURVE_FOUND");
    const QChar blank(QLatin1Char(' '));
    const struct {
        int bits;
        QString text;
    } cases[] = {
        {0, QString()},
        {1, none},
        {2, pset},
        {4, curve},
        {6, pset + blank + curve},
        {5, none + blank + curve},
        {7, none + blank + pset + blank + curve},
        {8, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(warningText(c.bits), c.text) << c.bits;
}

class ResultsWindowFrame : public WindowFixture {
protected:
    std::unique_ptr<ResultsWindow> window()
    {
        return built(std::unique_ptr<ResultsWindow>(new ResultTighteningWindow(0, nullptr, nullptr)), false);
    }
};

TEST_F(ResultsWindowFrame, StatusBarHasAnEmptyAreaTheMessageAreaAndTheVersion)
{
    QCoreApplication::setApplicationVersion(QStringLiteral("1.5.7.3"));
    std::unique_ptr<ResultsWindow> w = window();
    StatusBar* bar = w->statusBarWidget();
    ASSERT_EQ(bar->areaCount(), 3);
    EXPECT_TRUE(bar->getText(kEmptyArea).isEmpty());
    EXPECT_TRUE(bar->getText(kMessageArea).isEmpty());
    // The version alone, whatever options the program was started with (this test program's own, here).
    EXPECT_EQ(bar->getText(kVersionArea), QStringLiteral("v1.5.7.3"))
        << QCoreApplication::arguments().join(QLatin1Char(' ')).toStdString();
    // The access level's texts reach the bar's areas by number.
    bar->updateText(kEmptyArea, QStringLiteral("Administrator"));
    EXPECT_EQ(bar->getText(kEmptyArea), QStringLiteral("Administrator"));
}

TEST_F(ResultsWindowFrame, MessagesShowWithTheirStyleForTheirTime)
{
    std::unique_ptr<ResultsWindow> w = window();
    QLabel* label = messageLabel(*w);
    QTimer* timer = messageTimer(*w);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(timer, nullptr);
    const struct {
        void (ResultsWindow::*slot)(QString);
        QString styleSheet;
        int interval; // 0: shown until the next message
    } cases[] = {
        {&ResultsWindow::onDisplayWarning, sheet("rgb(255, 61, 2)"), 0},
        {&ResultsWindow::onDisplayInfo, sheet("rgb(92, 92, 92)"), 1500},
        {&ResultsWindow::onDisplayOK, sheet("green"), 1500},
    };
    int i = 0;
    for (const auto& c : cases) {
        const QString text = QStringLiteral("message %1").arg(++i);
        (w.get()->*c.slot)(text);
        EXPECT_EQ(label->text(), text);
        EXPECT_EQ(label->styleSheet(), c.styleSheet) << i;
        EXPECT_FALSE(label->isHidden()) << i;
        EXPECT_EQ(timer->isActive(), c.interval > 0) << i;
        if (c.interval > 0) {
            EXPECT_EQ(timer->interval(), c.interval) << i;
        }
    }
    // A short message goes by itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return label->isHidden(); }, 5000));
    EXPECT_TRUE(label->styleSheet().isEmpty());
}

// An error (a change the settings file refused, after a wait of up to the busy time-out) stays in the message
// area over every later message until the user acts in the window; a key or a click elsewhere does not count.
// Then it goes after the long display time, and the next message takes its place.
TEST_F(ResultsWindowFrame, AnErrorStaysOverLaterMessagesUntilTheUserActsInTheWindow)
{
    std::unique_ptr<ResultsWindow> w = window();
    QLabel* label = messageLabel(*w);
    QTimer* timer = messageTimer(*w);
    QWidget elsewhere;
    const struct {
        const char* name;
        std::function<void()> act;
    } acts[] = {
        {"a click", [&] { QTest::mouseClick(w->statusBarWidget(), Qt::LeftButton); }},
        {"a key", [&] { QTest::keyClick(w.get(), Qt::Key_A); }},
    };
    for (const auto& act : acts) {
        SCOPED_TRACE(act.name);
        w->onDisplayError(QStringLiteral("not stored"));
        EXPECT_EQ(label->styleSheet(), sheet("red"));
        EXPECT_FALSE(timer->isActive());
        w->selectedResultWarning(kNoResultFound);
        w->onDisplayInfo(QStringLiteral("note"));
        w->onDisplayOK(QStringLiteral("done"));
        QTest::mouseClick(&elsewhere, Qt::LeftButton);
        QTest::keyClick(&elsewhere, Qt::Key_A);
        EXPECT_EQ(label->text(), QStringLiteral("not stored"));
        EXPECT_EQ(label->styleSheet(), sheet("red"));
        EXPECT_FALSE(label->isHidden());
        EXPECT_FALSE(timer->isActive());

        act.act();
        EXPECT_EQ(label->text(), QStringLiteral("not stored"));
        ASSERT_TRUE(timer->isActive());
        EXPECT_EQ(timer->interval(), 4000);
        w->onDisplayOK(QStringLiteral("done"));
        EXPECT_EQ(label->text(), QStringLiteral("done"));
        EXPECT_EQ(label->styleSheet(), sheet("green"));
    }
}

TEST_F(ResultsWindowFrame, WarningBitsAreKeptAndShownAgainAfterALanguageChange)
{
    std::unique_ptr<ResultsWindow> w = window();
    QLabel* label = messageLabel(*w);
    w->selectedResultWarning(6);
    EXPECT_EQ(w->warningBits(), 6);
    EXPECT_EQ(label->text(), warningText(6));
    EXPECT_EQ(label->styleSheet(), sheet("rgb(255, 61, 2)"));
    EXPECT_FALSE(messageTimer(*w)->isActive());

    // An error shown when the language changes gives way to the warning of the kept bits, in the new language.
    QTranslator english;
#ifdef KELVO_APP_QM
    ASSERT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
#endif
    w->onDisplayError(QStringLiteral("transfer failed"));
    QCoreApplication::installTranslator(&english);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(w.get(), &change);
    EXPECT_EQ(label->text(), warningText(6));
#ifdef KELVO_APP_QM
    EXPECT_EQ(label->text(), QStringLiteral("No PSet associated No curve found"));
#endif
    QCoreApplication::removeTranslator(&english);

    // No bit: the area is cleared, without style (once the user has acted on the error).
    w->onDisplayError(QStringLiteral("transfer failed"));
    QTest::mouseClick(w->statusBarWidget(), Qt::LeftButton);
    w->selectedResultWarning(0);
    EXPECT_TRUE(label->text().isEmpty());
    EXPECT_TRUE(label->styleSheet().isEmpty());
    QCoreApplication::sendEvent(w.get(), &change);
    EXPECT_TRUE(label->text().isEmpty());
}

TEST_F(ResultsWindowFrame, EveryCsvStateIsPassedOnEvenWhenUnchanged)
{
    std::unique_ptr<ResultsWindow> w = window();
    QSignalSpy states(w.get(), &ResultsWindow::changeCSVState);
    for (bool state : {true, true, false, false})
        w->setCSVEnable(state);
    ASSERT_EQ(states.count(), 4);
    EXPECT_EQ(states.at(1).at(0).toBool(), true);
    EXPECT_EQ(states.at(3).at(0).toBool(), false);
    EXPECT_FALSE(w->isCSVEnabled());
}

TEST_F(ResultsWindowFrame, ControllerRequestsPassOnlyBelowTheSizeLimit)
{
    std::unique_ptr<ResultsWindow> w = window();
    QSignalSpy configurations(w.get(), &ResultsWindow::changeConf);
    const QStringList place{QStringLiteral("Plant"), QStringLiteral("Body"), QStringLiteral("Doors")};
    void (ResultsWindow::*const requests[])(QStringList) = {&ResultsWindow::onSetDiscoveryController,
                                                            &ResultsWindow::onSetManualController,
                                                            &ResultsWindow::onSetManualTamsel};
    const struct {
        quint64 size;
        bool passes;
    } cases[] = {{ResultsWindow::kMaxTransferDatabaseSize - 4096, true},
                 {ResultsWindow::kMaxTransferDatabaseSize, false}};
    for (const auto& c : cases) {
        apptest::growDatabasePages(Datas::getInstance()->getDatabaseLocation(), static_cast<qint64>(c.size));
        configurations.clear();
        m_asker.okAnswers = {true, true, true};
        m_asker.acknowledged.clear();
        for (int page = 0; page < 3; ++page)
            (w.get()->*requests[page])(place);
        if (c.passes) {
            ASSERT_EQ(configurations.count(), 3) << c.size;
            for (int page = 0; page < 3; ++page) {
                EXPECT_EQ(configurations.at(page).at(0).toInt(), page);
                EXPECT_EQ(configurations.at(page).at(1).toStringList(), place);
            }
            EXPECT_TRUE(m_asker.acknowledged.isEmpty());
        } else {
            // The size box each time, then the save dialog where no file is chosen: no configuration at all.
            EXPECT_EQ(configurations.count(), 0) << c.size;
            EXPECT_EQ(m_asker.acknowledged.size(), 3);
        }
    }
}

} // namespace

} // namespace resultswindowtest
