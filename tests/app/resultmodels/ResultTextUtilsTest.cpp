// The texts of coded result values in the "QObject" context (a translator answering "<context:key>" shows the
// key and the context), the controller type names, and the shapes of the semicolon-separated cells.
#include "resultmodels/ResultTextUtils.h"

#include "LoadedSettings.h"

#include "ResultModelsTestApplication.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QStandardItemModel>
#include <QTranslator>

#include <functional>
#include <memory>

namespace resulttextutilstest {

using resultmodelstest::ensureApplication;

using KeyTranslator = resultmodelstest::ContextKeyTranslator;

// Compares what ResultTextUtils returns with expected texts, case by case. The fixture sets up the
// application and then a translator that echoes context and key, and this helper builds the same
// echo, so a wrong key or a wrong context both show up as a text mismatch. Untranslated results,
// such as product names or the empty text of an unknown code, are written as plain strings. Each
// test calls static functions and shares nothing with the others but the application.
QString text(const char* key)
{
    return QStringLiteral("<QObject:%1>").arg(QLatin1String(key));
}

class ResultTextUtilsTest : public ::testing::Test {
protected:
    // The application first: a translator is installed into it.
    void SetUp() override
    {
        ensureApplication();
        translator = std::make_unique<KeyTranslator>();
    }
    // Created anew for each test and released with the fixture, after the application it depends
    // on has been set up.
    std::unique_ptr<KeyTranslator> translator;
};

TEST_F(ResultTextUtilsTest, CodeTables)
{
    using Function = std::function<QString(const QVariant&)>;
    // One row of the table. The functions are held as std::function so that a single loop can run
    // all five; the name serves only the failure message.
    struct Case {
        const char* function;
        Function call;
        QVariant code;
        QString expected;
    };
    const Function type = ResultTextUtils::resultTypeText;
    const Function status = ResultTextUtils::resultStatusText;
    const Function spindle = ResultTextUtils::spindleStatusText;
    const Function step = ResultTextUtils::stepStatusText;
    const Function trend = ResultTextUtils::trendText;
    // The same number means different things per function: 2 is loosening as a type but empty as a
    // status, where loosening is -2. Codes outside a table give an empty text, as does a null
    // status, which reads as 0.
    const QList<Case> cases{
        {"type", type, 1, text("DCT_MOT_TIGHT_RESULTS")},
        {"type", type, 2, text("DCT_MOT_LOOSENING")},
        {"type", type, 3, text("DCT_MOT_BATCH_INCREMENT_SZ15")},
        {"type", type, 4, text("DCT_MOT_BATCH_DECREMENT_SZ15")},
        {"type", type, 5, ""},
        {"type", type, 0, ""},
        {"status", status, 1, text("DCT_MOT_OK")},
        {"status", status, -1, text("DCT_MOT_NOT_OK")},
        {"status", status, -2, text("DCT_MOT_LOOSENING")},
        {"status", status, 3, text("DCT_MOT_BATCH_INCREMENT_SZ15")},
        {"status", status, 4, text("DCT_MOT_BATCH_DECREMENT_SZ15")},
        {"status", status, 2, ""},
        {"status", status, 0, ""},
        // The value is read as an int whatever its kind.
        {"status", status, QStringLiteral("-1"), text("DCT_MOT_NOT_OK")},
        {"status", status, QVariant(), ""},
        {"spindle", spindle, 0, text("DCT_MOT_NOT_STARTED")},
        {"spindle", spindle, 1, text("DCT_MOT_OK")},
        {"spindle", spindle, -1, text("DCT_MOT_NOT_OK")},
        {"spindle", spindle, -3, ""},
        {"step", step, 1, text("DCT_MOT_OK")},
        {"step", step, -1, text("DCT_MOT_NOT_OK")},
        {"step", step, 0, ""},
        {"trend", trend, 0, text("DCT_MOT_UNDETERMINATE")},
        {"trend", trend, 1, text("DCT_MOT_LOW")},
        {"trend", trend, 2, text("DCT_MOT_OK")},
        {"trend", trend, 3, text("DCT_MOT_HIGH")},
        {"trend", trend, 4, text("DCT_MOT_ABORT")},
        {"trend", trend, 5, text("DCT_MOT_OUT_OF_RANGE_HIGH")},
        {"trend", trend, -2, text("DCT_MOT_OUT_OF_RANGE_LOW")},
        {"trend", trend, -1, ""},
        {"trend", trend, 255, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.call(c.code), c.expected) << c.function << " of " << c.code.toString().toStdString();
}

TEST_F(ResultTextUtilsTest, ControllerTypes)
{
    // A type comes either as a bare number or as a list of number and workgroup flag. A true flag
    // wins over the number, so {4, true} is a workgroup, while {4, false} falls back to the name
    // of type 4. Types 4, 6 and 9 share one name.
    const QList<QPair<QVariant, QString>> cases{
        {0, "KELVO FONCTION"},
        {1, "KELVO VISION"},
        {2, "KELVO TWIN"},
        {3, "KELVO3 NODE"},
        {4, "KELVO3 STATION"},
        {6, "KELVO3 STATION"},
        {9, "KELVO3 STATION"},
        {50, "LunetA"},
        {51, "LunetC Standalone"},
        {5, text("DCT_MOT_UNKNOWN")},
        {7, text("DCT_MOT_UNKNOWN")},
        {52, text("DCT_MOT_UNKNOWN")},
        {QVariantList{4, true}, text("DCT_MOT_WORKGROUP")},
        {QVariantList{4, false}, "KELVO3 STATION"},
        {QVariantList{51, false}, "LunetC Standalone"},
        {QVariantList{7, false}, text("DCT_MOT_UNKNOWN")},
        // Any other kind of value is unknown, a text of a known type included.
        {QStringLiteral("4"), text("DCT_MOT_UNKNOWN")},
        {QVariant(), text("DCT_MOT_UNKNOWN")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResultTextUtils::controllerTypeText(c.first), c.second) << c.first.toString().toStdString();
}

TEST_F(ResultTextUtilsTest, CellShapes)
{
    // Only a text with a slash gets the leading blank; a number is turned to text unchanged. The
    // formula form keeps leading zeros by wrapping the text as ="00123", and a null value still
    // gives a complete, empty formula.
    EXPECT_EQ(ResultTextUtils::slashSafeText(QStringLiteral("12/3")), " 12/3");
    EXPECT_EQ(ResultTextUtils::slashSafeText(QStringLiteral("12-3")), "12-3");
    EXPECT_EQ(ResultTextUtils::slashSafeText(17), "17");
    EXPECT_EQ(ResultTextUtils::formulaText(QStringLiteral("00123")), "=\"00123\"");
    EXPECT_EQ(ResultTextUtils::formulaText(QVariant()), "=\"\"");

    const QString trends = text("DCT_MOT_TRENDS");
    // The part before the bracket keeps its trailing blank, then one more blank and the trend word.
    EXPECT_EQ(ResultTextUtils::csvTrendHeader(QStringLiteral("Torque (N.m)")), "Torque (N.m);Torque  " + trends);
    EXPECT_EQ(ResultTextUtils::csvTrendHeader(QStringLiteral("Status")), "Status;Status " + trends);
    // A bracket at the very start leaves nothing before it, so the whole header is repeated
    // instead of an empty name.
    EXPECT_EQ(ResultTextUtils::csvTrendHeader(QStringLiteral("(A) Current")), "(A) Current;(A) Current " + trends);
    EXPECT_EQ(ResultTextUtils::csvTrendHeader(QString()), "; " + trends);
}

TEST_F(ResultTextUtilsTest, DateTimeInTheUsersFormat)
{
    // The formats are set here, so the expected text does not depend on the user's settings.
    // Month, day, hour, minute and second all differ (3, 4, 5, 6, 7), which makes any swapped part
    // visible.
    apptest::LoadedSettings settings;
    settings->changeDateFormat(QStringLiteral("yyyy-MM-dd"));
    settings->changeTimeFormat(QStringLiteral("HH:mm:ss"));
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    EXPECT_EQ(ResultTextUtils::dateTimeText(when), "2026-03-04 05:06:07");
    EXPECT_EQ(ResultTextUtils::dateTimeText(QVariant()), "");
}

TEST_F(ResultTextUtilsTest, ValueWithTrend)
{
    // Only two of the four cells are filled: row 1 has a value and trend 3 under Qt::UserRole, row
    // 0 a value alone. The model owns the items given to setItem, so the test does not delete
    // them.
    QStandardItemModel model(2, 2);
    QStandardItem* cell = new QStandardItem(QStringLiteral("12.5"));
    cell->setData(3, Qt::UserRole);
    model.setItem(1, 1, cell);
    model.setItem(0, 1, new QStandardItem(QStringLiteral("7")));

    EXPECT_EQ(ResultTextUtils::csvValueWithTrend(&model, 1, 1, false), "12.5;" + text("DCT_MOT_HIGH"));
    // A cell without a trend reads trend 0.
    EXPECT_EQ(ResultTextUtils::csvValueWithTrend(&model, 0, 1, false), "7;" + text("DCT_MOT_UNDETERMINATE"));
    // Row 5 and column 5 lie outside the 2 by 2 model, so there is neither value nor trend: the
    // value part is empty and the trend reads as 0. The separator is still written, which keeps
    // the number of cells in the line constant.
    EXPECT_EQ(ResultTextUtils::csvValueWithTrend(&model, 5, 5, false), ";" + text("DCT_MOT_UNDETERMINATE"));
    // Through the table model's cell values: a model without its own cell values gives an empty value.
    EXPECT_EQ(ResultTextUtils::csvValueWithTrend(&model, 1, 1, true), ";" + text("DCT_MOT_UNDETERMINATE"));
    EXPECT_EQ(ResultTextUtils::csvValueWithTrend(nullptr, 0, 0, false), ";" + text("DCT_MOT_UNDETERMINATE"));
}

} // namespace resulttextutilstest
