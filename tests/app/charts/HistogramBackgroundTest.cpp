// The histogram background: the heights of its percentage lines for margins and steps, and the lines it paints,
// which only its next paint shows, and the percentage labels of its lines.
#include "charts/HistogramBackground.h"
#include "charts/HistogramBackgroundGeometry.h"

#include "ChartsTestSupport.h"
#include "PaintedChartsTestSupport.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <limits>
#include <vector>

namespace histogrambackgroundtest {

using paintedchartstest::colourAt;
using paintedchartstest::countDark;
using paintedchartstest::PaintCounter;
using paintedchartstest::pixelsOf;

// Checks the percentage lines behind a histogram in two ways: as numbers from the geometry
// functions and as pixels painted by the widget. The geometry tests walk tables of cases and need
// no widget. The widget tests make sure the application exists, set margins and step, grab an
// image and count dark pixels in chosen rectangles. The label test takes its rectangles from the
// geometry functions, so drawing and arithmetic have to agree. Where paints are counted, the
// counter is attached after the window is exposed, which keeps the first paint out of the count.
TEST(HistogramBackgroundGeometry, LineHeightsForMarginsAndSteps)
{
    struct Case {
        const char* what;
        int height;
        int top;
        int bottom;
        float percentage;
        QVector<int> lines;
    };
    // The step is fitted to whole parts: 30 goes three times into 100, so the 200 pixels are split
    // in three, and 133.33 and 66.67 are cut to 133 and 66. With height 100 and margins 80 and 40,
    // the 0 % line is at 100 - 40 = 60 and the 100 % line at 80, so the values grow.
    const std::vector<Case> cases = {
        {"10 % steps over a bottom margin of 20", 220, 0, 20, 10.0f, {200, 180, 160, 140, 120, 100, 80, 60, 40, 20, 0}},
        {"30 % steps: three thirds, the top one on the top margin", 220, 0, 20, 30.0f, {200, 133, 66, 0}},
        {"both margins", 120, 10, 10, 25.0f, {110, 85, 60, 35, 10}},
        {"margins beyond the height: the lines run downwards", 100, 80, 40, 50.0f, {60, 70, 80}},
        {"a step of 0: no line", 220, 0, 20, 0.0f, {}},
        {"a negative step: no line", 220, 0, 20, -10.0f, {}},
        {"a step above 100: no line", 220, 0, 20, 150.0f, {}},
        {"a step of 100: the 0 % and the 100 % line", 220, 0, 20, 100.0f, {200, 0}},
        {"not a number: no line", 220, 0, 20, std::numeric_limits<float>::quiet_NaN(), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HistogramBackgroundGeometry::lineHeights(c.height, c.top, c.bottom, c.percentage), c.lines) << c.what;
    // A step of 1.0e-30 would ask for about 1.0e32 lines. The cap counts the steps, and the 0 %
    // line comes on top, hence the + 1.
    EXPECT_EQ(HistogramBackgroundGeometry::lineHeights(220, 0, 20, 1.0e-30f).size(),
              HistogramBackgroundGeometry::kMaxLines + 1)
        << "a tiny step stops at the most lines drawn";
}

TEST(HistogramBackgroundGeometry, LineLabelsAreThePercentagesTheLinesStandFor)
{
    struct Case {
        const char* what;
        float percentage;
        QStringList labels;
    };
    // With a step of 30 the labels read 33.3 and 66.7, not 30 and 60, because they follow where
    // the lines really are. Whole percentages carry no decimal.
    const std::vector<Case> cases = {
        {"10 % steps", 10.0f, {"0%", "10%", "20%", "30%", "40%", "50%", "60%", "70%", "80%", "90%", "100%"}},
        {"25 % steps", 25.0f, {"0%", "25%", "50%", "75%", "100%"}},
        {"30 % steps: the three thirds the lines are spread over", 30.0f, {"0%", "33.3%", "66.7%", "100%"}},
        {"a step of 100", 100.0f, {"0%", "100%"}},
        {"a step of 0: no line, no label", 0.0f, {}},
        {"a step above 100: none", 150.0f, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HistogramBackgroundGeometry::lineLabels(c.percentage), c.labels) << c.what;
        EXPECT_EQ(HistogramBackgroundGeometry::lineLabels(c.percentage).size(),
                  HistogramBackgroundGeometry::lineHeights(220, 0, 20, c.percentage).size())
            << c.what << ": one label per line";
    }
    // Right-aligned in the left margin less the gap, centred on the line.
    EXPECT_EQ(HistogramBackgroundGeometry::labelRect(100, 44, 14), QRect(0, 93, 40, 14));
    // Half the text height is cut to whole pixels: 8 - 15 / 2 = 8 - 7 = 1. The gap takes 4 pixels,
    // so a margin of 44 leaves 40, and a margin of 2 gives a width of 0 instead of -2.
    EXPECT_EQ(HistogramBackgroundGeometry::labelRect(8, 44, 15), QRect(0, 1, 40, 15));
    EXPECT_EQ(HistogramBackgroundGeometry::labelRect(8, 2, 15), QRect(0, 1, 0, 15)) << "no room, no box";
}

TEST(HistogramBackgroundTest, LabelsItsLinesInTheLeftMarginWhenAsked)
{
    chartstest::ensureApplication();
    HistogramBackground background;
    EXPECT_FALSE(background.scaleLabelsShown());
    background.resize(300, 228);
    // Height 228 less margins of 8 and 20 leaves 200 pixels, so the default step of 10 puts a line
    // every 20 pixels, from y = 208 up to y = 8.
    background.setTopMargin(8);
    background.setBottomMargin(20);
    background.setLeftMargin(44);
    QImage image = pixelsOf(background);
    EXPECT_EQ(countDark(image, QRect(0, 0, 44, 228)), 0) << "no labels until asked";

    background.setScaleLabelsShown(true);
    EXPECT_TRUE(background.scaleLabelsShown());
    image = pixelsOf(background);
    const QVector<int> lines = HistogramBackgroundGeometry::lineHeights(228, 8, 20, 10.0f);
    ASSERT_EQ(lines.size(), 11);
    const int textHeight = QFontMetrics(background.font()).height();
    int inLabels = 0;
    for (int y : lines) {
        const QRect box = HistogramBackgroundGeometry::labelRect(y, 44, textHeight);
        EXPECT_GT(countDark(image, box), 5) << "a label on the line at " << y;
        // The box ends at x = 39, so this looks at columns 40 to 43: neither the text nor the
        // start of the line may reach into them.
        EXPECT_EQ(countDark(image, QRect(box.right() + 1, y, 44 - box.right() - 1, 1)), 0) << "the gap at " << y;
        // Clipped because a tall font can push the top box above y = 0. The sum can match the
        // total below only while neighbouring boxes do not overlap, that is up to a text height of
        // 20.
        inLabels += countDark(image, box.intersected(QRect(0, 0, 44, 228)));
    }
    EXPECT_EQ(countDark(image, QRect(0, 0, 44, 228)), inLabels) << "nothing else in the margin";
    EXPECT_EQ(countDark(image, QRect(44, lines.first(), 256, 1)), 256) << "the lines from the margin on";
}

// Scrolled sideways in a scroll area, the percentages stay at the left of what is in view, above the bars.
TEST(HistogramBackgroundTest, ItsScaleStaysInViewWhenScrolledSideways)
{
    chartstest::ensureApplication();
    QScrollArea area;
    area.setWidgetResizable(true);
    area.resize(300, 260);
    // The scroll area takes ownership in setWidget, so nothing here deletes it.
    auto* background = new HistogramBackground;
    // Wider than the 300 pixel area; a resizable widget would otherwise shrink to the viewport and
    // leave nothing to scroll.
    background->setMinimumWidth(900);
    background->setTopMargin(8);
    background->setBottomMargin(20);
    background->setLeftMargin(44);
    background->setScaleLabelsShown(true);
    // A bar over everything right of the margin, light enough to tell from the labels.
    auto* bar = new QWidget(background);
    // A plain child widget does not fill its own background. Without this the labels would show
    // through the bar even if they were painted beneath it.
    bar->setAutoFillBackground(true);
    QPalette light = bar->palette();
    light.setColor(QPalette::Window, QColor(180, 255, 180));
    bar->setPalette(light);
    area.setWidget(background);
    bar->setGeometry(44, 0, 856, 400);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    // Grabs the viewport, not the background widget, so x = 0 is the left edge of the view at any
    // scroll position. Scrolled by more than 44 pixels, these columns lie over the bar, and dark
    // pixels there mean the labels are drawn on top of it.
    const auto labelsInView = [&] {
        const QImage image = pixelsOf(*area.viewport());
        return countDark(image, QRect(0, 0, 44, image.height()));
    };
    EXPECT_GT(labelsInView(), 40) << "the labels at the start";
    for (int step : {area.horizontalScrollBar()->maximum() / 2, area.horizontalScrollBar()->maximum()}) {
        area.horizontalScrollBar()->setValue(step);
        EXPECT_GT(labelsInView(), 40) << "no labels in view scrolled by " << step;
    }
    area.horizontalScrollBar()->setValue(0);
    EXPECT_GT(labelsInView(), 40) << "the labels back at the start";
}

TEST(HistogramBackgroundTest, PaintsItsLinesAtTheNextPaint)
{
    chartstest::ensureApplication();
    HistogramBackground background;
    EXPECT_EQ(background.topMargin(), 0);
    EXPECT_EQ(background.bottomMargin(), 0);
    EXPECT_EQ(background.leftMargin(), 0);
    EXPECT_EQ(background.rightMargin(), 0);
    EXPECT_FLOAT_EQ(background.percentageScale(), 10.0f);
    background.resize(300, 220);
    background.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&background));
    PaintCounter paints(&background);
    background.setBottomMargin(20);
    background.setLeftMargin(30);
    background.setRightMargin(50);
    background.setTopMargin(0);
    background.setPercentageScale(25.0f);
    EXPECT_EQ(paints.count(), 0) << "the setters only store";
    EXPECT_EQ(background.bottomMargin(), 20);
    EXPECT_EQ(background.leftMargin(), 30);
    EXPECT_EQ(background.rightMargin(), 50);
    EXPECT_FLOAT_EQ(background.percentageScale(), 25.0f);

    const QImage image = pixelsOf(background);
    // 25 % of 200 pixels is a line every 50. Both ends are painted: 300 - 50 = 250, and 250 - 30 +
    // 1 = 221 pixels.
    for (int y : {200, 150, 100, 50, 0}) {
        EXPECT_EQ(countDark(image, QRect(30, y, 221, 1)), 221) << "the line at " << y << " from x = 30 to 250";
        EXPECT_EQ(countDark(image, QRect(0, y, 30, 1)), 0) << y;
        EXPECT_EQ(countDark(image, QRect(251, y, 49, 1)), 0) << y;
    }
    // The total catches stray drawing anywhere in the widget. It relies on the scale labels being
    // off by default, as their text would add dark pixels in the left margin.
    EXPECT_EQ(countDark(image, image.rect()), 5 * 221) << "lines only";
    EXPECT_NE(colourAt(image, 100, 125), colourAt(image, 100, 150));
}

} // namespace histogrambackgroundtest
