// The histogram: base line, scale factor, bar widths and rectangles, where the slanted bar titles go; its bars as
// they are added, changed and removed; its tool tip; what it paints.
#include "charts/Histogram.h"
#include "charts/HistogramGeometry.h"

#include "ChartsTestSupport.h"
#include "PaintedChartsTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <vector>

namespace histogramtest {

using paintedchartstest::colourAt;
using paintedchartstest::countDark;
using paintedchartstest::countOf;
using paintedchartstest::PaintCounter;
using paintedchartstest::pixelsOf;

// Checks the histogram from its arithmetic up to its pixels. The geometry tests feed tables
// through the chain that places a bar: base line from the height, scale factor from base line and
// scale, bar width from the width and bar count, then the rectangle. The widget tests change bars
// and properties while counting paints, send mouse moves to see when the tool tip appears, and
// compare painted colours with positions that follow from the same arithmetic. Throughout, the
// lowest 20 pixels belong to the title band and the bars stand on top of it.
TEST(HistogramGeometry, BarsOnTheScale)
{
    struct Case {
        const char* what;
        QSize size;
        int start;
        int end;
        int bars;
        int index;
        int value;
        QRect bar;
    };
    // A bar's top is g - k * value. For height 220, g = 200; a scale of 0 to 100 gives k = 2, so a
    // value of 50 starts at y = 100. The start of the scale is not subtracted from the value: on
    // 50 to 150, a value of 25 still covers 50 pixels, from 150 to 199. A value of 0 puts the top
    // at 200, one below the bottom at 199, which makes the rectangle's height 0.
    const std::vector<Case> cases = {
        {"0 to 100 in 220 pixels: k = 2", QSize(110, 220), 0, 100, 1, 0, 50, QRect(QPoint(0, 100), QPoint(99, 199))},
        {"equal scales: k = the base line", QSize(110, 220), 7, 7, 1, 0, 1, QRect(QPoint(0, 0), QPoint(99, 199))},
        {"the last of five bars in 510 pixels", QSize(510, 220), 0, 100, 5, 4, 100,
         QRect(QPoint(400, 0), QPoint(499, 199))},
        {"a scale from 50 to 150", QSize(510, 220), 50, 150, 5, 1, 25, QRect(QPoint(100, 150), QPoint(199, 199))},
        {"no bars: the width less 10 for one", QSize(210, 120), 0, 100, 0, 0, 100,
         QRect(QPoint(0, 0), QPoint(199, 99))},
        {"a value of 0 covers nothing", QSize(110, 220), 0, 100, 1, 0, 0, QRect(QPoint(0, 200), QPoint(99, 199))},
    };
    for (const Case& c : cases) {
        const float g = HistogramGeometry::baseLine(c.size.height());
        const float k = HistogramGeometry::scaleFactor(g, c.start, c.end);
        // Ten pixels are kept free at the right: (510 - 10) / 5 = 100 per bar. No bars count as
        // one, which avoids a division by zero.
        const int width = HistogramGeometry::barWidth(c.size.width(), c.bars);
        EXPECT_EQ(HistogramGeometry::barRect(c.index, width, c.value, k, g), c.bar) << c.what;
    }
    EXPECT_FLOAT_EQ(HistogramGeometry::scaleFactor(200.0f, 0, 100), 2.0f);
    // An empty scale range would divide by zero, so the base line itself is the factor.
    EXPECT_FLOAT_EQ(HistogramGeometry::scaleFactor(200.0f, 3, 3), 200.0f);
    // A reversed scale is not rejected; its factor turns negative: 200 / (0 - 100) = -2.
    EXPECT_FLOAT_EQ(HistogramGeometry::scaleFactor(200.0f, 100, 0), -2.0f);
}

TEST(HistogramGeometry, SlantedTitleAboveTheBarOrInsideIt)
{
    // A title rises by its width times sin 15 degrees: 100 pixels rise 25.88.
    struct Case {
        const char* what;
        int index;
        int titleWidth;
        int barTop;
        QPointF origin;
        bool inside;
    };
    // The room above a bar is its top less 20. A top of 100 leaves 80, enough for a rise of 25.88,
    // so the title starts at y = 80. A top of 30 leaves 10, too little, so it moves inside to 30 +
    // 20 + 25.88 = 75.88. Equal rise and room still count as fitting.
    const std::vector<Case> cases = {
        {"room above a short bar", 1, 100, 100, QPointF(150, 80), false},
        {"just room: the rise equals the room", 0, 0, 20, QPointF(0, 0), false},
        {"a tall bar: drawn inside, from below its top", 2, 100, 30, QPointF(300, 100 * HistogramGeometry::kSin15 + 50),
         true},
        {"a full bar", 0, 40, 0, QPointF(0, 40 * HistogramGeometry::kSin15 + 20), true},
    };
    for (const Case& c : cases) {
        // Every case uses a bar width of 150, so the origin's x is index * 150, the left edge of
        // the bar.
        const HistogramGeometry::TitlePlacement placement = HistogramGeometry::titlePlacement(c.index, 150,
                                                                                              c.titleWidth, c.barTop);
        EXPECT_EQ(placement.insideBar, c.inside) << c.what;
        EXPECT_DOUBLE_EQ(placement.origin.x(), c.origin.x()) << c.what;
        EXPECT_DOUBLE_EQ(placement.origin.y(), c.origin.y()) << c.what;
    }
    EXPECT_EQ(HistogramGeometry::titleBand(QSize(150, 220)), QRect(QPoint(0, 200), QPoint(149, 219)));
    // Row 199 is the last one of the bars and row 200 the first of the band, matching the band's
    // rectangle above.
    EXPECT_TRUE(HistogramGeometry::overBars(199, 220));
    EXPECT_FALSE(HistogramGeometry::overBars(200, 220));
}

class HistogramTest : public ::testing::Test {
protected:
    // Widgets need an application object before they are constructed, and the test bodies build
    // theirs after SetUp has run.
    void SetUp() override { chartstest::ensureApplication(); }
};

TEST_F(HistogramTest, BarsAddedChangedAndRemoved)
{
    Histogram histogram;
    EXPECT_EQ(histogram.startScale(), 0);
    EXPECT_EQ(histogram.endScale(), 100);
    EXPECT_EQ(histogram.titleFont(), histogram.font());
    histogram.resize(150, 150);
    histogram.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&histogram));
    PaintCounter paints(&histogram);

    histogram.addBar(QStringLiteral("NOK"), 3, QColor(255, 0, 0));
    histogram.addBar(QStringLiteral("OK"), 7, QColor(0, 255, 0));
    // A repeated title adds another bar instead of replacing the first; the lookup by title below
    // returns the lower index.
    histogram.addBar(QStringLiteral("OK"), 1, QColor(0, 0, 255));
    // Each call has to paint on its own. Pending update() requests would be merged by Qt into
    // fewer paints.
    EXPECT_EQ(paints.count(), 3);
    EXPECT_EQ(histogram.barCount(), 3);
    EXPECT_EQ(histogram.indexOfBar(QStringLiteral("OK")), 1);
    EXPECT_EQ(histogram.indexOfBar(QStringLiteral("none")), -1);

    histogram.setBaseSize(1, 70);
    histogram.setBarTitle(0, QStringLiteral("30"));
    histogram.setBarColor(2, QColor(0, 0, 128));
    EXPECT_EQ(histogram.barValue(1), 70);
    EXPECT_EQ(histogram.barTitle(0), QStringLiteral("30"));
    EXPECT_EQ(histogram.barColor(2), QColor(0, 0, 128));
    EXPECT_EQ(paints.count(), 6);

    // An index without a bar changes nothing (and still repaints).
    histogram.setBaseSize(3, 5);
    histogram.setBarTitle(-1, QStringLiteral("x"));
    histogram.setBarColor(9, Qt::black);
    histogram.rmBar(-1);
    histogram.rmBar(3);
    EXPECT_EQ(paints.count(), 11);
    EXPECT_EQ(histogram.barCount(), 3);
    // Reading an index without a bar is allowed and gives 0, an empty title and an invalid colour.
    EXPECT_EQ(histogram.barValue(3), 0);
    EXPECT_EQ(histogram.barTitle(3), QString());
    EXPECT_FALSE(histogram.barColor(3).isValid());

    // The middle bar goes from each of the three lists.
    histogram.rmBar(1);
    EXPECT_EQ(histogram.barCount(), 2);
    // The bar from index 2 has moved down to 1. Both bars were titled OK, so only its value 1 and
    // its colour, changed earlier, show that the right one was removed.
    EXPECT_EQ(histogram.barTitle(1), QStringLiteral("OK"));
    EXPECT_EQ(histogram.barValue(1), 1);
    EXPECT_EQ(histogram.barColor(1), QColor(0, 0, 128));

    // The properties the owners set by name; the title font does not repaint.
    const int before = paints.count();
    // setProperty returns true only for a property declared on the class; a misspelt name would
    // create a dynamic property and return false.
    EXPECT_TRUE(histogram.setProperty("startScale", 10));
    EXPECT_TRUE(histogram.setProperty("endScale", 20));
    EXPECT_TRUE(histogram.setProperty("title", QStringLiteral("PSet 3")));
    QFont font;
    font.setPointSize(10);
    histogram.setTitleFont(font);
    EXPECT_EQ(paints.count(), before + 3);
    EXPECT_EQ(histogram.property("titleFont").value<QFont>(), font);
    EXPECT_EQ(histogram.startScale(), 10);
    EXPECT_EQ(histogram.endScale(), 20);
    // Setting the title also sets the tool tip at once, without a mouse move.
    EXPECT_EQ(histogram.toolTip(), QStringLiteral("PSet 3"));

    histogram.itsNamedValues.insert(QStringLiteral("Pset_Num"), 3);
    EXPECT_EQ(histogram.itsNamedValues.value(QStringLiteral("Pset_Num")).toInt(), 3);
}

TEST_F(HistogramTest, ToolTipOverTheBarsOnly)
{
    Histogram histogram;
    histogram.resize(150, 220);
    histogram.setTitle(QStringLiteral("PSet 3"));
    // The event is sent directly, so the widget need not be shown, nor depend on the real pointer.
    // No bars are added: x stays at 40 and only the height of the pointer decides.
    auto moveTo = [&](int y) {
        QMouseEvent move(QEvent::MouseMove, QPointF(40, y), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&histogram, &move);
        return histogram.toolTip();
    };
    // The title has already set a tool tip, so this move must clear it. The later moves switch it
    // on and off again, which shows that it is decided anew at each move.
    EXPECT_EQ(moveTo(210), QString()) << "over the title band";
    EXPECT_EQ(moveTo(199), QStringLiteral("PSet 3"));
    EXPECT_EQ(moveTo(200), QString());
    EXPECT_EQ(moveTo(0), QStringLiteral("PSet 3"));
}

TEST_F(HistogramTest, PaintsBarsTitlesAndTheBand)
{
    Histogram histogram;
    histogram.resize(510, 220);
    const QImage empty = pixelsOf(histogram);
    // The corner of an empty widget supplies the background colour, so the comparisons do not
    // depend on the platform's palette.
    const QColor background = colourAt(empty, 0, 0);
    EXPECT_EQ(countOf(empty, background, empty.rect()), 510 * 220) << "no bars, no title: nothing";
    histogram.setTitle(QStringLiteral("Results of a PSet with a title far too long for the widget it is shown in, "
                                      "cut at its right end where the widget ends"));
    const QImage titled = pixelsOf(histogram);
    EXPECT_EQ(countOf(titled, background, QRect(0, 0, 510, 200)), 510 * 200) << "only the band is drawn";
    EXPECT_GT(countDark(titled, QRect(0, 200, 510, 20)), 50);

    // Five bars of 100 pixels: a tall one with its title inside, a short one with its title above.
    histogram.addBar(QStringLiteral("Tall bar title"), 100, QColor(0, 0, 200));
    // With the default scale k is 2, so this bar is 20 pixels tall with its top at 180. The bars
    // after it have empty titles, which keeps text away from the pixels sampled in them.
    histogram.addBar(QStringLiteral("Short"), 10, QColor(200, 0, 0));
    histogram.addBar(QString(), 50, QColor(0, 160, 0));
    histogram.addBar(QString(), 0, QColor(200, 200, 0));
    histogram.addBar(QString(), 100, QColor(0, 200, 200));
    const QImage bars = pixelsOf(histogram);
    // The half bar from y = 100 to 199, outlined, filled inside.
    EXPECT_EQ(colourAt(bars, 250, 99), background);
    EXPECT_EQ(colourAt(bars, 250, 100), QColor(Qt::black));
    EXPECT_EQ(colourAt(bars, 250, 150), QColor(0, 160, 0));
    EXPECT_EQ(colourAt(bars, 250, 199), QColor(Qt::black));
    EXPECT_EQ(colourAt(bars, 299, 150), QColor(Qt::black)) << "the bar ends at x = 299";
    // The neighbour at x = 300 has the value 0 and draws nothing, not even an outline, so the
    // background shows right beside the third bar.
    EXPECT_EQ(colourAt(bars, 300, 150), background);
    EXPECT_EQ(countOf(bars, QColor(200, 200, 0), bars.rect()), 0) << "a value of 0 covers nothing";
    EXPECT_EQ(colourAt(bars, 450, 5), QColor(0, 200, 200));
    EXPECT_EQ(countOf(bars, background, QRect(500, 0, 10, 200)), 10 * 200) << "the last 10 pixels stay empty";
    // The tall bar's title in white inside it; the short bar's in black above its top at 180.
    EXPECT_GT(countOf(bars, Qt::white, QRect(0, 0, 100, 200)), 20);
    // Rows 120 to 179 stop just above the bar's outline at 180, so the dark pixels counted here
    // come from the title.
    EXPECT_GT(countDark(bars, QRect(100, 120, 100, 60)), 20);
    EXPECT_EQ(countOf(bars, Qt::white, QRect(100, 0, 100, 200)), 0);
}

} // namespace histogramtest
