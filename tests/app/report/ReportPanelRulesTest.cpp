// The report panel's rules as plain values: the count labels and slice percentages of the results figure (none,
// small and very large counts), the monitoring codes split into type and status, the slice colours of the codes,
// the stop-source bar colours, sizes, titles and widths and the legend row width.
#include "report/ReportPanelRules.h"

#include "AppTestSupport.h"

#include <gtest/gtest.h>

namespace reportpanelrulestest {

namespace {

// One row of the table: the two counts given and the labels expected, in the order OK count, NOK
// count, OK slice, NOK slice.
struct CountCase {
    double ok;
    double nok;
    ReportPanelRules::CountLabels labels;
};

} // namespace

TEST(ReportPanelRulesTest, CountLabelsShowCountsAndSharesOrDashesWithoutResults)
{
    const QString none;
    // A share is the count over the sum of both: 3 of 4 is 75.00%. Rounding to two decimals can
    // hide a small count: 1 of 1234568 reads 0.00% beside 100.00%, though its own count label
    // still says 1.
    const CountCase cases[] = {
        {0, 0, {"---", "---", none, none}},
        {3, 1, {"3", "1", "75.00%", "25.00%"}},
        {0, 5, {"0", "5", "0.00%", "100.00%"}},
        {7, 0, {"7", "0", "100.00%", "0.00%"}},
        {1, 2, {"1", "2", "33.33%", "66.67%"}},
        {1234567, 1, {"1234567", "1", "100.00%", "0.00%"}},
        {999999, 1000000, {"999999", "1000000", "50.00%", "50.00%"}},
    };
    for (const CountCase& c : cases) {
        const ReportPanelRules::CountLabels labels = ReportPanelRules::countLabels(c.ok, c.nok);
        // The four labels are compared one by one, so a failure names the label that differs as
        // well as the counts that led to it.
        EXPECT_EQ(labels.okCount, c.labels.okCount) << c.ok << " " << c.nok;
        EXPECT_EQ(labels.nokCount, c.labels.nokCount) << c.ok << " " << c.nok;
        EXPECT_EQ(labels.okSlice, c.labels.okSlice) << c.ok << " " << c.nok;
        EXPECT_EQ(labels.nokSlice, c.labels.nokSlice) << c.ok << " " << c.nok;
    }
}

TEST(ReportPanelRulesTest, PercentagesNeverDivideByZero)
{
    // With two arguments the function takes a part and its total. A total of zero or below gives
    // no text, whatever the part, whereas a part of zero in a real total is a true 0.00%.
    EXPECT_EQ(ReportPanelRules::percentText(0.0, 0.0), QString());
    EXPECT_EQ(ReportPanelRules::percentText(3.0, 0.0), QString());
    EXPECT_EQ(ReportPanelRules::percentText(3.0, -1.0), QString());
    EXPECT_EQ(ReportPanelRules::percentText(0.0, 4.0), QStringLiteral("0.00%"));
    // With one argument the value is already a percentage and is just formatted: 75.0 is 75.00%,
    // not 7500%.
    EXPECT_EQ(ReportPanelRules::percentText(75.0), QStringLiteral("75.00%"));
    EXPECT_EQ(ReportPanelRules::percentText(100.0 / 3.0), QStringLiteral("33.33%"));
}

TEST(ReportPanelRulesTest, CountsAreDrawnWholeAtEverySize)
{
    // The sizes sit where a number format tends to change: seven digits, where Qt's default of six
    // significant digits would turn to an exponent, then values past the signed 32-bit range, and
    // last 2 to the power 53, up to which a double holds each whole number exactly.
    const struct {
        double count;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {123456.0, "123456"},
        {1234567.0, "1234567"},
        {5764240.0, "5764240"},
        {2147483648.0, "2147483648"},
        {4294967295.0, "4294967295"},
        {9007199254740992.0, "9007199254740992"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReportPanelRules::countText(c.count), QLatin1String(c.text)) << c.text;
}

TEST(ReportPanelRulesTest, CodesSplitIntoTypeAndStatusTruncatingTowardZero)
{
    struct Case {
        int code;
        int type;
        int status;
    };
    // Five codes make a type: 17 is type 3, status 2. Negative codes differ from a plain
    // remainder: the type is truncated, but the status keeps the whole code, so -7 gives type -1
    // and status -7, not -2.
    const Case cases[] = {
        {0, 0, 0},   {3, 0, 3},   {4, 0, 4},    {5, 1, 0},   {17, 3, 2},  {20, 4, 0},   {79, 15, 4},
        {85, 17, 0}, {99, 19, 4}, {100, 20, 0}, {-1, 0, -1}, {-4, 0, -4}, {-5, -1, -5}, {-7, -1, -7},
    };
    for (const Case& c : cases) {
        const ReportPanelRules::MonitoringCode split = ReportPanelRules::splitMonitoringCode(c.code);
        EXPECT_EQ(split.typeIndex, c.type) << c.code;
        EXPECT_EQ(split.status, c.status) << c.code;
    }
}

TEST(ReportPanelRulesTest, MonitoringColoursByTypeAndStatus)
{
    struct Case {
        int code;
        QColor colour;
    };
    // A default QColor is invalid, which here means that the code has no colour; it is not the
    // same as black, which code 79 has.
    const QColor invalid;
    const QColor grey(150, 150, 150);
    // Read each code as five times the type plus the status: 8 is type 1, status 3. Codes 80 to 84
    // are type 16, the last with colours, so 84 and 85 mark the upper edge.
    const Case cases[] = {
        // Torque control: unknown, low, OK, high, abort.
        {0, grey},
        {1, QColor(240, 195, 0)},
        {2, QColor(127, 221, 76)},
        {3, QColor(255, 111, 125)},
        {4, QColor(237, 237, 237)},
        {8, QColor(252, 93, 93)},
        {13, QColor(158, 14, 64)},
        {19, QColor(204, 204, 204)},
        // Controlling transducer: no colours, not even grey.
        {20, invalid},
        {22, invalid},
        {25, grey},
        {26, QColor(255, 203, 96)},
        {33, QColor(191, 48, 48)},
        {44, QColor(127, 127, 127)},
        {46, QColor(255, 255, 33)},
        {51, QColor(255, 222, 117)},
        {57, QColor(58, 157, 35)},
        {63, QColor(237, 0, 0)},
        {69, QColor(70, 63, 50)},
        {72, QColor(158, 253, 56)},
        {79, QColor(0, 0, 0)},
        {80, grey},
        {83, QColor(169, 17, 1)},
        {84, QColor(18, 13, 22)},
        // Types 17 to 19 and beyond, negative codes.
        {85, invalid},
        {90, invalid},
        {99, invalid},
        {100, invalid},
        {-1, invalid},
        {-7, invalid},
    };
    for (const Case& c : cases) {
        const QColor colour = ReportPanelRules::monitoringColor(c.code);
        // Validity is compared first, and the colour itself just for codes that should have one.
        // The alpha check makes sure the slice is opaque.
        EXPECT_EQ(colour.isValid(), c.colour.isValid()) << c.code;
        if (c.colour.isValid()) {
            EXPECT_EQ(colour, c.colour) << c.code << " " << colour.name().toStdString();
            EXPECT_EQ(colour.alpha(), 255) << c.code;
        }
    }
}

TEST(ReportPanelRulesTest, StopSourceColoursBlackForUnknownInvalidFrom28)
{
    struct Case {
        int code;
        QColor colour;
    };
    const QColor invalid;
    // The edges matter most: 27 is the last code with a colour and 28 the first without. Below
    // zero, -1 has a real black while -2 has none.
    const Case cases[] = {
        {-1, QColor(0, 0, 0)},
        {0, QColor(255, 111, 125)},
        {1, QColor(136, 6, 206)},
        {6, QColor(191, 48, 48)},
        {7, QColor(86, 115, 154)},
        {13, QColor(250, 164, 1)},
        {14, QColor(43, 250, 250)},
        {20, QColor(133, 83, 15)},
        {21, QColor(167, 103, 38)},
        {26, QColor(91, 60, 17)},
        {27, QColor(88, 41, 0)},
        {28, invalid},
        {36, invalid},
        {-2, invalid},
    };
    for (const Case& c : cases) {
        const QColor colour = ReportPanelRules::stopSourceColor(c.code);
        EXPECT_EQ(colour.isValid(), c.colour.isValid()) << c.code;
        if (c.colour.isValid()) {
            EXPECT_EQ(colour, c.colour) << c.code;
        }
    }
}

TEST(ReportPanelRulesTest, StopSourceBarAndItsTitleComeFromOneRoundedShare)
{
    // The bar's size is in hundredths of a percent, so the whole scale of 100% is 10000.
    struct Case {
        const char* what;
        double percent;
        ReportPanelRules::ShareBar bar;
    };
    // The share is rounded once, to a whole hundredth, and held between 0 and 10000: 4.9999 is
    // 499.99 hundredths, so the size is 500 and the title 5.00%.
    const Case cases[] = {
        {"just under 5 shows 5.00% and stands at 5 (not 4)", 4.9999, {500, "5.00%"}},
        {"half a hundredth rounds up", 0.005, {1, "0.01%"}},
        {"under half a hundredth is none", 0.004999, {0, "0.00%"}},
        {"99.995 rounds up to the whole scale", 99.995, {10000, "100.00%"}},
        {"the whole", 100, {10000, "100.00%"}},
        {"none", 0, {0, "0.00%"}},
        {"a third", 100.0 / 3.0, {3333, "33.33%"}},
        {"two thirds", 200.0 / 3.0, {6667, "66.67%"}},
        {"rounding past 100 holds to the scale", 100.0000001, {10000, "100.00%"}},
        {"no share below 0", -0.5, {0, "0.00%"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReportPanelRules::shareBar(c.percent), c.bar)
            << c.what << ": " << ReportPanelRules::shareBar(c.percent).size << " "
            << ReportPanelRules::shareBar(c.percent).title.toStdString();

    // Shares whose rounded titles add up to a hundredth less or more than 100 %: each bar still stands at its
    // own title, shares rounded one by one.
    struct Figure {
        const char* what;
        QVector<double> percents;
        // The sum of the bars' sizes in hundredths of a percent, not the number of bars.
        int sizes;
    };
    // Each share is rounded alone: 3 times 3333 is 9999, 1667 twice plus 6667 is 10001, and 7
    // times 1429 is 10003. The parentheses of the last vector make seven equal shares; braces
    // would make a list of two numbers.
    const Figure figures[] = {
        {"three thirds: 99.99 %", {100.0 / 3, 100.0 / 3, 100.0 / 3}, 9999},
        {"three of 1/6, 1/6 and 2/3: 100.01 %", {100.0 / 6, 100.0 / 6, 200.0 / 3}, 10001},
        {"seven sevenths: 100.03 %", QVector<double>(7, 100.0 / 7), 10003},
    };
    for (const Figure& f : figures) {
        int sum = 0;
        for (double percent : f.percents) {
            const ReportPanelRules::ShareBar bar = ReportPanelRules::shareBar(percent);
            // Formats the title again from the size, so bar and text cannot drift apart: 1429 must
            // read 14.29%.
            EXPECT_EQ(bar.title, ReportPanelRules::percentText(bar.size / 100.0)) << f.what << " " << percent;
            sum += bar.size;
        }
        EXPECT_EQ(sum, f.sizes) << f.what;
    }
}

TEST(ReportPanelRulesTest, StopSourceChartIsWideEnoughForItsWholeName)
{
    // The width is the title's plus 10, but at least 100: a title of 90 just fits the minimum, and
    // 91 is the first to widen the chart, to 101.
    const struct {
        int titleWidth;
        int width;
    } cases[] = {{0, 100}, {60, 100}, {90, 100}, {91, 101}, {187, 197}};
    for (const auto& c : cases)
        EXPECT_EQ(ReportPanelRules::histogramWidth(c.titleWidth), c.width) << c.titleWidth;
}

TEST(ReportPanelRulesTest, LegendRowIsItsTextWidthPlusAHundred)
{
    // Here the hundred is added and is not a minimum: a text of 87 takes 187, while a chart title
    // of 90 still takes 100.
    EXPECT_EQ(ReportPanelRules::legendRowMinimumWidth(0), 100);
    EXPECT_EQ(ReportPanelRules::legendRowMinimumWidth(87), 187);
}

} // namespace reportpanelrulestest
