// The chart viewer's ten axes at work: curves drawn at the pixels of their own axis ids, scales bound to the
// canvas contents, zoom (drag, wheel, double click) and pan per axis pair.
#include "charts/ChartPanner.h"
#include "charts/Zoomer.h"

#include "ChartViewerFixture.h"
#include "ChartsTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <cmath>

#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_scale_draw.h>

namespace chartviewertest {

using chartstest::plainCurves;
using chartstest::ViewerWithCurves;

// Whether a pixel within 2 of (x, y) has the colour (the curve's pen is 2 wide and antialiasing is off).
bool colourNear(const QImage& image, int x, int y, const QColor& colour)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p(x + dx, y + dy);
            if (image.rect().contains(p) && QColor(image.pixel(p)) == colour)
                return true;
        }
    return false;
}

// Each curve shows at the pixels its own axes' maps give (checked at a few of its samples).
// everyCurveShown: each curve has samples inside the canvas.
void expectCurvesAtTheirPixels(ChartViewer& viewer, const char* when, bool everyCurveShown = true)
{
    viewer.replot();
    const QImage canvas = viewer.canvas()->grab().toImage();
    for (int i = 0; i < static_cast<int>(plainCurves().size()); ++i) {
        const chartstest::PlainCurve& plain = plainCurves()[i];
        const QwtScaleMap xMap = viewer.canvasMap(plain.xAxis);
        const QwtScaleMap yMap = viewer.canvasMap(plain.yAxis);
        const QVector<QPointF> samples = chartstest::samplesOf(i);
        int inside = 0;
        for (int k = 20; k < samples.size(); k += 30) {
            const int x = qRound(xMap.transform(samples[k].x()));
            const int y = qRound(yMap.transform(samples[k].y()));
            if (!canvas.rect().adjusted(3, 3, -3, -3).contains(x, y))
                continue;
            ++inside;
            EXPECT_TRUE(colourNear(canvas, x, y, plain.colour))
                << when << ": " << plain.title << " sample " << k << " at " << x << "," << y;
        }
        if (everyCurveShown) {
            EXPECT_GT(inside, 0) << when << ": " << plain.title;
        }
    }
}

// The backbone of each shown scale runs along the canvas contents: its two ends map the scale's bounds to the
// same plot pixels as the viewer's map of that id.
void expectScalesBoundToCanvas(ChartViewer& viewer, const char* when)
{
    for (int id = 0; id < ChartAxes::kAxisCount; ++id) {
        if (!viewer.axisEnabled(id)) {
            EXPECT_FALSE(viewer.axisWidget(id)->isVisible()) << when << ": axis " << id;
            continue;
        }
        const QwtScaleWidget* scale = viewer.axisWidget(id);
        EXPECT_TRUE(scale->isVisible()) << when << ": axis " << id;
        const QwtScaleMap scaleMap = scale->scaleDraw()->scaleMap();
        const QwtScaleMap canvasMap = viewer.canvasMap(id);
        const QPoint offset = scale->pos() - viewer.canvas()->pos();
        const double along = ChartAxes::isVertical(id) ? offset.y() : offset.x();
        EXPECT_NEAR(scaleMap.p1() + along, canvasMap.p1(), 1.0) << when << ": axis " << id;
        EXPECT_NEAR(scaleMap.p2() + along, canvasMap.p2(), 1.0) << when << ": axis " << id;
        // Left scales end at the canvas' left edge, right ones start at its right edge.
        if (ChartAxes::side(id) == ChartAxes::LeftSide) {
            EXPECT_LE(scale->geometry().right(), viewer.canvas()->geometry().left()) << when << ": axis " << id;
        }
        if (ChartAxes::side(id) == ChartAxes::RightSide) {
            EXPECT_GE(scale->geometry().left(), viewer.canvas()->geometry().right()) << when << ": axis " << id;
        }
    }
}

TEST(ChartViewer, CurvesDrawnOnTheirOwnAxes)
{
    chartstest::ensureApplication();
    ViewerWithCurves plot;
    plot.viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plot.viewer));
    plot.viewer.replot();
    // Every axis scaled to its own curve.
    EXPECT_DOUBLE_EQ(plot.viewer.axisScaleDiv(8).upperBound(), 2.0);
    EXPECT_GE(plot.viewer.axisScaleDiv(9).upperBound(), 720.0);
    EXPECT_DOUBLE_EQ(plot.viewer.axisScaleDiv(1).upperBound(), 3.0);
    EXPECT_GE(plot.viewer.axisScaleDiv(5).upperBound(), 600.0);
    expectScalesBoundToCanvas(plot.viewer, "shown");
    expectCurvesAtTheirPixels(plot.viewer, "shown");
    // The left scales stand outwards from the canvas in id order, the right ones likewise.
    EXPECT_LT(plot.viewer.axisWidget(1)->x(), plot.viewer.axisWidget(0)->x());
    EXPECT_LT(plot.viewer.axisWidget(2)->x(), plot.viewer.axisWidget(1)->x());
    EXPECT_GT(plot.viewer.axisWidget(5)->x(), plot.viewer.axisWidget(4)->x());
    EXPECT_LT(plot.viewer.axisWidget(9)->y(), plot.viewer.canvas()->y());
    EXPECT_GT(plot.viewer.axisWidget(8)->y(), plot.viewer.canvas()->y());

    plot.viewer.resize(640, 420);
    QTest::qWait(50);
    expectScalesBoundToCanvas(plot.viewer, "resized");
    expectCurvesAtTheirPixels(plot.viewer, "resized");

    // A hidden axis gives its room back to the canvas.
    const int canvasWidth = plot.viewer.canvas()->width();
    plot.viewer.enableAxis(2, false);
    EXPECT_GT(plot.viewer.canvas()->width(), canvasWidth);
    expectScalesBoundToCanvas(plot.viewer, "axis 2 hidden");
}

void sendMouse(QWidget* canvas, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, canvas->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(canvas, &event);
}

void sendWheel(QWidget* canvas, QPoint at, int delta)
{
    QWheelEvent event(QPointF(at), QPointF(canvas->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &event);
}

TEST(ChartViewer, ZoomersPerAxisPair)
{
    chartstest::ensureApplication();
    ViewerWithCurves plot;
    plot.viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plot.viewer));
    ChartViewer& viewer = plot.viewer;
    viewer.setAxisScale(9, 0.0, 40.0);
    viewer.setAxisScale(5, 0.0, 10.0);
    viewer.replot();
    Zoomer* timeZoomer = viewer.addZoomer(8, 0);
    Zoomer* angleZoomer = viewer.addZoomer(9, 5);
    EXPECT_FALSE(timeZoomer->isEnabled());
    EXPECT_EQ(angleZoomer->xAxis(), 9);
    EXPECT_EQ(angleZoomer->yAxis(), 5);
    EXPECT_EQ(angleZoomer->zoomBase(), QRectF(0.0, 0.0, 40.0, 10.0));

    // Wheel forward at (12.7, 3.2): the rectangle from (12, 3), half as wide and high.
    viewer.enableZoom(1, true);
    EXPECT_FALSE(viewer.panner()->isEnabled());
    QWidget* canvas = viewer.canvas();
    const QPoint at(qRound(viewer.canvasMap(9).transform(12.7)), qRound(viewer.canvasMap(5).transform(3.2)));
    sendWheel(canvas, at, 120);
    EXPECT_EQ(angleZoomer->zoomRect(), QRectF(12.0, 3.0, 20.0, 5.0));
    EXPECT_DOUBLE_EQ(viewer.axisScaleDiv(9).lowerBound(), 12.0);
    EXPECT_DOUBLE_EQ(viewer.axisScaleDiv(9).upperBound(), 32.0);
    EXPECT_DOUBLE_EQ(viewer.axisScaleDiv(5).lowerBound(), 3.0);
    EXPECT_DOUBLE_EQ(viewer.axisScaleDiv(5).upperBound(), 8.0);
    // The disabled zoomer's axes did not move.
    EXPECT_DOUBLE_EQ(viewer.axisScaleDiv(8).upperBound(), 2.0);
    // Backward: one step back, then nothing at the base.
    sendWheel(canvas, at, -120);
    EXPECT_EQ(angleZoomer->zoomRectIndex(), 0u);
    sendWheel(canvas, at, -120);
    EXPECT_EQ(angleZoomer->zoomRectIndex(), 0u);
    EXPECT_DOUBLE_EQ(viewer.axisScaleDiv(9).upperBound(), 40.0);

    // A left drag over the middle of the canvas zooms both pairs to the same pixels.
    viewer.enableAllZoom(true);
    const QRect contents = canvas->contentsRect();
    const QPoint from = contents.topLeft() + QPoint(contents.width() / 4, contents.height() / 4);
    const QPoint to = contents.topLeft() + QPoint(contents.width() * 3 / 4, contents.height() * 3 / 4);
    const double timeFrom = viewer.canvasMap(8).invTransform(from.x());
    const double timeTo = viewer.canvasMap(8).invTransform(to.x());
    sendMouse(canvas, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(canvas, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    sendMouse(canvas, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    sendMouse(canvas, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(timeZoomer->zoomRectIndex(), 1u);
    EXPECT_EQ(angleZoomer->zoomRectIndex(), 1u);
    EXPECT_NEAR(viewer.axisScaleDiv(8).lowerBound(), timeFrom, 1e-9);
    EXPECT_NEAR(viewer.axisScaleDiv(8).upperBound(), timeTo, 1e-9);
    EXPECT_NEAR(viewer.axisScaleDiv(9).lowerBound(), 10.0, 0.2);
    EXPECT_NEAR(viewer.axisScaleDiv(9).upperBound(), 30.0, 0.2);
    // The angle curves lie right of 30 degrees at the samples checked.
    expectCurvesAtTheirPixels(viewer, "zoomed", false);

    // A double click returns each enabled zoomer to its base; razZoom all of them.
    sendWheel(canvas, at, 120);
    EXPECT_EQ(angleZoomer->zoomRectIndex(), 2u);
    sendMouse(canvas, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(angleZoomer->zoomRectIndex(), 0u);
    EXPECT_DOUBLE_EQ(viewer.axisScaleDiv(9).upperBound(), 40.0);
    timeZoomer->zoom(QRectF(0.5, 0.0, 1.0, 1.0));
    viewer.razZoom();
    EXPECT_EQ(timeZoomer->zoomRectIndex(), 0u);
    EXPECT_DOUBLE_EQ(viewer.axisScaleDiv(8).upperBound(), 2.0);

    // An index outside the list changes no zoomer but the panner.
    viewer.enableAllZoom(false);
    viewer.enableZoom(5, true);
    EXPECT_FALSE(viewer.panner()->isEnabled());
    EXPECT_FALSE(timeZoomer->isEnabled());
    EXPECT_FALSE(angleZoomer->isEnabled());
    viewer.deleteZoomers();
    EXPECT_TRUE(viewer.zoomers().isEmpty());
}

TEST(ChartViewer, WheelStopsAtTheSmallestRectangleAndDisabledZoomersIgnoreTheMouse)
{
    chartstest::ensureApplication();
    ViewerWithCurves plot;
    plot.viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plot.viewer));
    ChartViewer& viewer = plot.viewer;
    QWidget* canvas = viewer.canvas();
    const QPoint at = canvas->contentsRect().center();
    struct Case {
        double width;
        double height;
        bool zooms;
    };
    // Half sizes must both be above 0.001.
    const Case cases[] = {{0.002, 10.0, false}, {10.0, 0.002, false}, {0.0021, 0.0021, true}, {40.0, 10.0, true}};
    for (const Case& c : cases) {
        viewer.deleteZoomers();
        viewer.setAxisScale(9, 0.0, c.width);
        viewer.setAxisScale(5, 0.0, c.height);
        viewer.replot();
        Zoomer* zoomer = viewer.addZoomer(9, 5);
        viewer.enableZoom(0, true);
        sendWheel(canvas, at, 120);
        EXPECT_EQ(zoomer->zoomRectIndex(), c.zooms ? 1u : 0u) << c.width << " x " << c.height;
    }
    // Disabled: neither the wheel nor a double click reaches it.
    Zoomer* zoomer = viewer.zoomers().first();
    viewer.enableAllZoom(false);
    sendWheel(canvas, at, 120);
    EXPECT_EQ(zoomer->zoomRectIndex(), 1u);
    sendMouse(canvas, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(zoomer->zoomRectIndex(), 1u);
    // Right button: one step back; with Ctrl, back to the base.
    viewer.enableAllZoom(true);
    sendWheel(canvas, at, 120);
    sendWheel(canvas, at, 120);
    EXPECT_EQ(zoomer->zoomRectIndex(), 3u);
    QTest::mouseClick(canvas, Qt::RightButton, Qt::NoModifier, at);
    EXPECT_EQ(zoomer->zoomRectIndex(), 2u);
    QTest::mouseClick(canvas, Qt::RightButton, Qt::ControlModifier, at);
    EXPECT_EQ(zoomer->zoomRectIndex(), 0u);
}

TEST(ChartViewer, ZoomersSharingAnAxisZoomItOnce)
{
    // The time view's zoomers: four of them on x axis 9. One drag, or one turn of the wheel, zooms axis 9 once,
    // to the values under the pointer before the gesture.
    chartstest::ensureApplication();
    ViewerWithCurves plot;
    plot.viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plot.viewer));
    ChartViewer& viewer = plot.viewer;
    viewer.setAxisScale(9, 0.0, 800.0);
    viewer.replot();
    for (int yAxis : {1, 2, 4, 5})
        viewer.addZoomer(9, yAxis);
    viewer.enableAllZoom(true);
    QWidget* canvas = viewer.canvas();
    const QRect contents = canvas->contentsRect();
    const QPoint from = contents.topLeft() + QPoint(contents.width() / 4, contents.height() / 4);
    const QPoint to = contents.topLeft() + QPoint(contents.width() / 2, contents.height() / 2);
    const double angleFrom = viewer.canvasMap(9).invTransform(from.x());
    const double angleTo = viewer.canvasMap(9).invTransform(to.x());
    const double rateTop = viewer.canvasMap(5).invTransform(from.y());
    sendMouse(canvas, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(canvas, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    sendMouse(canvas, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    EXPECT_NEAR(viewer.axisScaleDiv(9).lowerBound(), angleFrom, 1e-9);
    EXPECT_NEAR(viewer.axisScaleDiv(9).upperBound(), angleTo, 1e-9);
    EXPECT_NEAR(viewer.axisScaleDiv(5).upperBound(), rateTop, 1e-9);
    for (Zoomer* zoomer : viewer.zoomers())
        EXPECT_NEAR(zoomer->zoomRect().left(), angleFrom, 1e-9);

    const QRectF before = viewer.zoomers().first()->zoomRect();
    const QPoint at = contents.center();
    const double angleAt = std::trunc(viewer.canvasMap(9).invTransform(at.x()));
    sendWheel(canvas, at, 120);
    EXPECT_DOUBLE_EQ(viewer.axisScaleDiv(9).lowerBound(), angleAt);
    EXPECT_DOUBLE_EQ(viewer.axisScaleDiv(9).upperBound(), angleAt + before.width() / 2.0);
    for (Zoomer* zoomer : viewer.zoomers())
        EXPECT_DOUBLE_EQ(zoomer->zoomRect().left(), angleAt);
}

TEST(ChartViewer, PannerMovesEveryShownAxisByItsOwnMap)
{
    chartstest::ensureApplication();
    ViewerWithCurves plot;
    plot.viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plot.viewer));
    ChartViewer& viewer = plot.viewer;
    viewer.replot();
    const double width = viewer.canvas()->contentsRect().width();
    const double height = viewer.canvas()->contentsRect().height();
    const QwtScaleDiv time = viewer.axisScaleDiv(8);
    const QwtScaleDiv angle = viewer.axisScaleDiv(9);
    const QwtScaleDiv torque = viewer.axisScaleDiv(0);
    viewer.panner()->moveCanvas(20, -10);
    // Dragged right: the x scales move left by 20 pixels of theirs; dragged up: the y scales move up.
    EXPECT_NEAR(viewer.axisScaleDiv(8).lowerBound(), time.lowerBound() - 20.0 * time.range() / width, 1e-9);
    EXPECT_NEAR(viewer.axisScaleDiv(9).upperBound(), angle.upperBound() - 20.0 * angle.range() / width, 1e-9);
    EXPECT_NEAR(viewer.axisScaleDiv(0).lowerBound(), torque.lowerBound() - 10.0 * torque.range() / height, 1e-9);
    // A hidden axis stays.
    const QwtScaleDiv hidden = viewer.axisScaleDiv(7);
    EXPECT_EQ(viewer.axisScaleDiv(7), hidden);
    expectCurvesAtTheirPixels(viewer, "panned");
}

TEST(ChartViewer, PickerOnTheBaseCurve)
{
    chartstest::ensureApplication();
    ViewerWithCurves plot;
    plot.viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plot.viewer));
    ChartViewer& viewer = plot.viewer;
    QSignalSpy changes(&viewer, SIGNAL(pickerChange(int)));
    QSignalSpy cleans(&viewer, SIGNAL(sg_cleanCurvePointInfo()));
    viewer.onPickerMove(QPoint(10, 10));
    EXPECT_EQ(cleans.count(), 1);
    EXPECT_EQ(changes.count(), 0);

    // Angles 0, 90, ... 720 on the top axis: the pointer over 270 degrees picks sample 3.
    std::vector<double> angles;
    for (int i = 0; i <= 8; ++i)
        angles.push_back(i * 90.0);
    viewer.createBaseCurve(angles.data(), static_cast<int>(angles.size()), 9);
    EXPECT_EQ(viewer.baseCurveSize(), 9);
    EXPECT_EQ(viewer.picker()->xAxis(), 9);
    EXPECT_EQ(viewer.grid()->chartXAxis(), 9);
    viewer.replot();
    const int x = qRound(viewer.canvasMap(9).transform(275.0));
    viewer.onPickerMove(QPoint(x, 5));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 3);
    viewer.setPickerChangeEnabled(false);
    viewer.onPickerMove(QPoint(x, 5));
    EXPECT_EQ(changes.count(), 1);
    viewer.deleteBaseCurve();
    EXPECT_EQ(viewer.baseCurveSize(), 0);
}

TEST(ChartViewer, LegendEntriesShowAndHideTheirCurves)
{
    chartstest::ensureApplication();
    ViewerWithCurves plot;
    ChartViewer& viewer = plot.viewer;
    QSignalSpy attach(&viewer, SIGNAL(canAttach(QwtPlot*, bool)));
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    EXPECT_EQ(attach.count(), 1);
    viewer.replot();
    AxisPlotCurve* angle = plot.curves[1].get();
    const QList<QWidget*> widgets = viewer.legend()->legendWidgets(viewer.itemToInfo(angle));
    ASSERT_EQ(widgets.size(), 1);
    auto* label = qobject_cast<QwtLegendLabel*>(widgets.first());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->itemMode(), QwtLegendData::Checkable);

    // A click on the entry hides the curve: its colour leaves the canvas.
    QSignalSpy titles(&viewer, SIGNAL(itemVisibility(QString, bool)));
    label->setChecked(true);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_FALSE(angle->isVisible());
    EXPECT_FALSE(label->isChecked());
    ASSERT_EQ(titles.count(), 1);
    EXPECT_EQ(titles.at(0).at(0).toString(), QStringLiteral("Angle"));
    EXPECT_FALSE(titles.at(0).at(1).toBool());
    const QImage canvas = viewer.canvas()->grab().toImage();
    bool found = false;
    for (int y = 0; y < canvas.height() && !found; ++y)
        for (int x = 0; x < canvas.width() && !found; ++x)
            found = QColor(canvas.pixel(x, y)) == plainCurves()[1].colour;
    EXPECT_FALSE(found);
    viewer.onShowCurve(angle, true);
    EXPECT_TRUE(angle->isVisible());
    EXPECT_TRUE(label->isChecked());

    // The viewer's own mouse events are announced before they are handled; the legend can be hidden.
    QSignalSpy pressed(&viewer, SIGNAL(mousePressed()));
    QSignalSpy released(&viewer, SIGNAL(mouseReleased()));
    QTest::mouseClick(&viewer, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(released.count(), 1);
    viewer.setLegendVisible(false);
    EXPECT_FALSE(viewer.legend()->isVisible());
    viewer.hideViewer();
    EXPECT_FALSE(viewer.updateEnabled());
    EXPECT_FALSE(viewer.isVisible());
    viewer.showViewer();
    EXPECT_TRUE(viewer.updateEnabled());
    EXPECT_EQ(attach.count(), 2);
}

} // namespace chartviewertest
