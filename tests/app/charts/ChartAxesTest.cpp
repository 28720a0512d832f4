// The ten axis ids: their sides and places, and the value-to-pixel map of each over a canvas rectangle.
#include "charts/ChartAxes.h"
#include "charts/ChartAxisItem.h"

#include <gtest/gtest.h>

#include <QRectF>

#include <qwt_plot.h>
#include <qwt_scale_engine.h>

namespace chartaxestest {

TEST(ChartAxes, SidesAndPlacesOfTheTenIds)
{
    struct Case {
        int id;
        ChartAxes::Side side;
        int rank;
        bool vertical;
    };
    const Case cases[] = {
        {0, ChartAxes::LeftSide, 0, true},  {1, ChartAxes::LeftSide, 1, true},  {2, ChartAxes::LeftSide, 2, true},
        {3, ChartAxes::LeftSide, 3, true},  {4, ChartAxes::RightSide, 0, true}, {5, ChartAxes::RightSide, 1, true},
        {6, ChartAxes::RightSide, 2, true}, {7, ChartAxes::RightSide, 3, true}, {8, ChartAxes::BottomSide, 0, false},
        {9, ChartAxes::TopSide, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChartAxes::side(c.id), c.side) << c.id;
        EXPECT_EQ(ChartAxes::rank(c.id), c.rank) << c.id;
        EXPECT_EQ(ChartAxes::isVertical(c.id), c.vertical) << c.id;
        EXPECT_TRUE(ChartAxes::isValid(c.id));
    }
    EXPECT_FALSE(ChartAxes::isValid(-1));
    EXPECT_FALSE(ChartAxes::isValid(10));
    EXPECT_EQ(ChartAxes::fromPlotAxis(QwtPlot::yLeft), 0);
    EXPECT_EQ(ChartAxes::fromPlotAxis(QwtPlot::yRight), 4);
    EXPECT_EQ(ChartAxes::fromPlotAxis(QwtPlot::xBottom), 8);
    EXPECT_EQ(ChartAxes::fromPlotAxis(QwtPlot::xTop), 9);
}

TEST(ChartAxes, ValueToPixelPerId)
{
    // Canvas contents 200 x 100 at (10, 20): vertical ids run from its bottom edge up, horizontal ones from its
    // left edge rightwards, whatever side the axis stands on.
    const QRectF canvas(10.0, 20.0, 200.0, 100.0);
    struct Case {
        int id;
        double lower;
        double upper;
        double value;
        double pixel;
    };
    const Case cases[] = {
        {0, 0.0, 100.0, 0.0, 120.0},       {0, 0.0, 100.0, 100.0, 20.0},  {1, 0.0, 50.0, 25.0, 70.0},
        {2, -10.0, 10.0, 5.0, 45.0},       {3, 0.0, 100.0, 150.0, -30.0}, {4, 0.0, 100.0, 75.0, 45.0},
        {5, 100.0, 0.0, 75.0, 95.0},       {6, 0.0, 1.0, 0.5, 70.0},      {7, 2.0, 4.0, 2.0, 120.0},
        {8, 0.0, 100.0, 0.0, 10.0},        {8, 0.0, 100.0, 25.0, 60.0},   {9, 0.0, 2.0, 2.0, 210.0},
        {9, 1000.0, 3000.0, 1500.0, 60.0},
    };
    for (const Case& c : cases) {
        const QwtScaleMap map = ChartAxes::canvasMap(c.id, QwtScaleDiv(c.lower, c.upper), canvas);
        EXPECT_DOUBLE_EQ(map.transform(c.value), c.pixel) << "id " << c.id << " value " << c.value;
        EXPECT_NEAR(map.invTransform(c.pixel), c.value, 1e-9) << "id " << c.id;
    }
}

TEST(ChartAxes, LogarithmicEngineMapsDecades)
{
    const QwtLogScaleEngine engine;
    const QwtScaleMap map = ChartAxes::canvasMap(0, QwtScaleDiv(1.0, 100.0), QRectF(0.0, 0.0, 50.0, 100.0), &engine);
    EXPECT_NEAR(map.transform(10.0), 50.0, 1e-9);
}

TEST(ChartAxes, AutoScaleFixedScaleAndDefaults)
{
    ChartAxes axes;
    for (int id = 0; id < ChartAxes::kAxisCount; ++id) {
        EXPECT_FALSE(axes.isEnabled(id));
        EXPECT_TRUE(axes.autoScale(id));
        EXPECT_DOUBLE_EQ(axes.scaleDiv(id).lowerBound(), 0.0);
        EXPECT_DOUBLE_EQ(axes.scaleDiv(id).upperBound(), 1000.0);
    }
    // Auto-scaled: the interval of the items widened to whole steps.
    axes.updateScaleDiv(4, QwtInterval(0.3, 9.6));
    EXPECT_DOUBLE_EQ(axes.scaleDiv(4).lowerBound(), 0.0);
    EXPECT_DOUBLE_EQ(axes.scaleDiv(4).upperBound(), 10.0);
    // Fixed: the items no longer move it, until auto-scaling is on again.
    axes.setScale(8, 12.0, 32.0);
    axes.updateScaleDiv(8, QwtInterval(0.0, 500.0));
    EXPECT_FALSE(axes.autoScale(8));
    EXPECT_DOUBLE_EQ(axes.scaleDiv(8).lowerBound(), 12.0);
    EXPECT_DOUBLE_EQ(axes.scaleDiv(8).upperBound(), 32.0);
    axes.setAutoScale(8, true);
    axes.updateScaleDiv(8, QwtInterval(0.0, 500.0));
    EXPECT_DOUBLE_EQ(axes.scaleDiv(8).upperBound(), 500.0);
    // Ids out of range change nothing and read empty.
    axes.setEnabled(10, true);
    axes.setTitle(-1, QStringLiteral("x"));
    EXPECT_FALSE(axes.isEnabled(10));
    EXPECT_TRUE(axes.title(-1).isEmpty());
    EXPECT_TRUE(axes.scaleDiv(12).isEmpty());
}

TEST(ChartAxisItem, TakesOnlyIdsOfItsDirection)
{
    struct Case {
        int x;
        int y;
        int expectedX;
        int expectedY;
    };
    // From the default (8, 0): horizontal ids for x, vertical ones for y; others leave the axis as it was.
    const Case cases[] = {
        {9, 5, 9, 5}, {8, 7, 8, 7}, {0, 4, 8, 4}, {9, 8, 9, 0}, {10, -1, 8, 0}, {-1, 9, 8, 0},
    };
    for (const Case& c : cases) {
        ChartAxisItem item;
        item.setChartAxes(c.x, c.y);
        EXPECT_EQ(item.chartXAxis(), c.expectedX) << c.x << "," << c.y;
        EXPECT_EQ(item.chartYAxis(), c.expectedY) << c.x << "," << c.y;
    }
    const ChartAxisItem built(9, 6);
    EXPECT_EQ(built.chartXAxis(), 9);
    EXPECT_EQ(built.chartYAxis(), 6);
}

} // namespace chartaxestest
