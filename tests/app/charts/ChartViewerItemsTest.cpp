// Curve and histogram items in a chart viewer: adding and removing them with their titles and axes, the picker
// and mouse reaching their markers, legend clicks, title and unit changes; the acceptance zone and the slope
// line drawn at their axes' pixels.
#include "charts/ChartViewer.h"
#include "charts/CurveItem.h"
#include "charts/HistogramItem.h"
#include "charts/RectZone.h"
#include "charts/SlopeMarker.h"

#include "ChartsTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_plot_picker.h>
#include <qwt_scale_widget.h>

#include <memory>

namespace chartviewleritemstest {

// Builds an item whose 101 samples lie on y = 50 x, with x from 0 to 1 in steps of 0.01. The
// sample index is therefore 100 times x: index 40 is (0.4, 20) and index 90 is (0.9, 45), numbers
// the tests below rely on. The x unit is always s, and the caller owns the item.
std::unique_ptr<CurveItem> curveOn(int xAxis, int yAxis, const QString& yTitle, const QColor& colour,
                                   const QString& yUnit = QStringLiteral("Nm"))
{
    auto item = std::make_unique<CurveItem>(1, QStringLiteral("R1 1-") + yTitle, QStringLiteral("Time"), yTitle, colour,
                                            QwtPlotCurve::Lines, QwtPlotCurve::Fitted, xAxis, yAxis,
                                            QStringLiteral("s"), yUnit, 3, QwtPlotMarker::VLine,
                                            Qt::AlignRight | Qt::AlignTop);
    QVector<double> x;
    QVector<double> y;
    for (int i = 0; i <= 100; ++i) {
        x.append(i * 0.01);
        y.append(i * 0.5);
    }
    item->recieveSamples(x, y);
    return item;
}

// A base class rather than a member, because bases are constructed before members: the application
// has to exist before the viewer widget of the derived struct is built.
struct Application {
    Application() { chartstest::ensureApplication(); }
};

struct Viewer : Application {
    // The size is fixed so that the canvas is wide enough for pixel positions to tell neighbouring
    // samples apart.
    Viewer() { viewer.resize(800, 500); }
    ChartViewer viewer;
};

// Two items share both axes and one title, so the title has to be counted per item and the axes
// have to stay until the second item goes.
TEST(ChartViewerItems, AddingAndRemovingCountsTitlesAndColoursTheFirstScale)
{
    // Declared before the items, so it is destroyed after them; a plot item detaches itself from
    // its plot when it is destroyed.
    Viewer v;
    ChartViewer& viewer = v.viewer;
    auto first = curveOn(8, 5, QStringLiteral("Torque"), QColor(200, 0, 0));
    auto second = curveOn(8, 5, QStringLiteral("Torque"), QColor(0, 0, 200));
    QSignalSpy shown(&viewer, SIGNAL(itemVisibility(QString, bool)));
    viewer.addItem(first.get(), true, true);
    viewer.addItem(second.get(), true, true);
    EXPECT_EQ(first->plot(), &viewer);
    EXPECT_TRUE(viewer.axisEnabled(5));
    EXPECT_TRUE(viewer.axisEnabled(8));
    EXPECT_EQ(viewer.axisTitle(5).text(), QStringLiteral("Torque (Nm)"));
    // Both items carry the title Torque, and the table counts each of them, which is how removing
    // one can leave the title in use.
    EXPECT_EQ(viewer.titleTable(5).itemCount(), 2);
    // The second item is blue and joins a scale already in use, so the scale keeps the red of the
    // first.
    EXPECT_EQ(viewer.axisWidget(5)->palette().color(QPalette::WindowText), QColor(200, 0, 0));
    EXPECT_EQ(shown.size(), 2);
    EXPECT_EQ(shown.at(0).at(0).toString(), QStringLiteral("R1 1-Torque"));

    // The legend entry is checked and written in the item's colour.
    const QList<QWidget*> widgets = viewer.legend()->legendWidgets(viewer.itemToInfo(first.get()));
    // Stops the test here if the entry is absent, since the next line takes the first widget of
    // the list.
    ASSERT_EQ(widgets.size(), 1);
    auto* label = qobject_cast<QwtLegendLabel*>(widgets.first());
    ASSERT_TRUE(label);
    EXPECT_TRUE(label->isChecked());
    EXPECT_EQ(label->palette().color(QPalette::Text), QColor(200, 0, 0));

    // Built like the others but not added to the viewer: removing it has to report false rather
    // than touch the counts of axis 0 or 8.
    CurveItem stranger(QStringLiteral("s"), QStringLiteral("x"), QStringLiteral("y"), Qt::red, QwtPlotCurve::Lines,
                       QwtPlotCurve::Fitted, 8, 0, QString(), QString(), 3, QwtPlotMarker::NoLine, Qt::AlignRight);
    EXPECT_FALSE(viewer.removeItem(&stranger, true));
    // The cast gives the null pointer the curve item type, so that the call names its overload
    // plainly.
    EXPECT_FALSE(viewer.removeItem(static_cast<CurveItem*>(nullptr), true));

    EXPECT_TRUE(viewer.removeItem(first.get(), true));
    EXPECT_EQ(first->plot(), nullptr);
    // The second item still uses axis 5, so its scale stays and the title count only drops from 2
    // to 1.
    EXPECT_TRUE(viewer.axisEnabled(5));
    EXPECT_EQ(viewer.titleTable(5).itemCount(), 1);
    EXPECT_TRUE(viewer.removeItem(second.get(), true));
    EXPECT_FALSE(viewer.axisEnabled(5));
    EXPECT_FALSE(viewer.axisEnabled(8));
    EXPECT_TRUE(viewer.titleTable(5).isEmpty());
    // Removed items are no longer driven by the viewer.
    second->setSlopeMarkersActive(true);
    // The signals are emitted directly, without a real mouse. The slope markers were made active
    // first, so a connection left behind would show up as an index other than -1.
    emit viewer.pickerChange(3);
    emit viewer.mousePressed();
    EXPECT_EQ(second->currentIndex(), -1);
    EXPECT_EQ(second->slopeStartIndex(), -1);
}

TEST(ChartViewerItems, AnItemAddedAgainIsCountedOnceAndItsAxesGoWithIt)
{
    Viewer v;
    ChartViewer& viewer = v.viewer;
    auto item = curveOn(8, 5, QStringLiteral("Torque"), QColor(200, 0, 0));
    viewer.addItem(item.get(), true, false);
    // The second call repeats the item with visibility false: the count must stay at 1 while the
    // new visibility is taken over.
    viewer.addItem(item.get(), false, false);
    EXPECT_EQ(viewer.titleTable(5).itemCount(), 1);
    EXPECT_FALSE(item->isVisible());
    EXPECT_TRUE(viewer.removeItem(item.get(), false));
    // A count of 2 from the repeated call would leave the axes standing after this single removal.
    EXPECT_FALSE(viewer.axisEnabled(5));
    EXPECT_FALSE(viewer.axisEnabled(8));
    EXPECT_TRUE(viewer.titleTable(5).isEmpty());
}

// Follows one picker position through the viewer to the items: pixel to x value, x value to sample
// index, and index to the marker of each visible item.
TEST(ChartViewerItems, PickerAndMouseDriveTheAddedItems)
{
    Viewer v;
    ChartViewer& viewer = v.viewer;
    auto torque = curveOn(8, 0, QStringLiteral("Torque"), Qt::red);
    auto hidden = curveOn(8, 1, QStringLiteral("Angle"), Qt::blue, QStringLiteral("deg"));
    viewer.addItem(torque.get(), true, false);
    viewer.addItem(hidden.get(), false, false);
    EXPECT_FALSE(hidden->isCurveVisible());
    // Axis 1 is used by the hidden item alone, so it stays off until that item is shown further
    // down.
    EXPECT_FALSE(viewer.axisEnabled(1));
    QVector<double> base;
    for (int i = 0; i <= 100; ++i)
        base.append(i * 0.01);
    // The base curve carries the same x values as the items, so an index found on it is valid for
    // their samples too.
    viewer.createBaseCurve(base.data(), base.size(), 8);
    // Brings the scales up to date with the items before canvasMap is asked for pixels.
    viewer.replot();

    QSignalSpy picks(torque.get(), SIGNAL(sg_pickerSelect(int, int)));
    // Rounding shifts the position by half a pixel at most, less than half the distance between
    // two samples on this canvas, so the pick still lands on index 40.
    const int px = qRound(viewer.canvasMap(8).transform(0.4));
    viewer.onPickerMove(QPoint(px, 10));
    ASSERT_EQ(picks.size(), 1);
    EXPECT_EQ(picks.at(0).at(0).toInt(), 40);
    EXPECT_EQ(torque->currentMarker().value(), QPointF(0.4, 20.0));
    EXPECT_EQ(hidden->currentIndex(), -1);

    torque->setSlopeMarkersActive(true);
    // The press takes the index of the last pick, 40, as the slope's start; the move that follows
    // brings the index to 90, where the release leaves the end. The order of press, move and
    // release matters.
    emit viewer.mousePressed();
    viewer.onPickerMove(QPoint(qRound(viewer.canvasMap(8).transform(0.9)), 10));
    emit viewer.mouseReleased();
    EXPECT_EQ(torque->slopeStartIndex(), 40);
    EXPECT_EQ(torque->slopeEndIndex(), 90);
    // Sample 90 has y = 45 and sample 40 has y = 20, which leaves 25.
    EXPECT_NEAR(torque->getSlopeDeltaY(), 25.0, 1e-9);

    // A legend click: the item shown or hidden, its axis with it, and the curve visibility signalled.
    QSignalSpy changed(&viewer, SIGNAL(changeCurveVisibility(CurveItem*, bool)));
    // itemToInfo wraps the item in the variant form that the plot and its legend use to name an
    // item.
    viewer.onShowCurve(viewer.itemToInfo(hidden.get()), true);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<CurveItem*>(), hidden.get());
    EXPECT_TRUE(hidden->isCurveVisible());
    EXPECT_TRUE(viewer.axisEnabled(1));
    viewer.deleteBaseCurve();
    viewer.removeItem(torque.get(), false);
    viewer.removeItem(hidden.get(), false);
}

TEST(ChartViewerItems, PickerSelectionGoesToTheNearestCurve)
{
    Viewer v;
    ChartViewer& viewer = v.viewer;
    chartstest::MessageRecorder log;
    // With no curve in the viewer a selection ends in a log message. The recorder has to exist
    // before this call to catch it.
    viewer.onPickerSelected(QPoint());
    EXPECT_EQ(log.countContaining(QStringLiteral("No curves found")), 1);

    auto low = curveOn(8, 0, QStringLiteral("Torque"), Qt::red);
    auto high = curveOn(8, 4, QStringLiteral("Torque rate"), Qt::blue, QStringLiteral("Nm/s"));
    // The offset lifts this curve to y values from 1000 to 1050 while its samples stay those of
    // curveOn.
    high->setPositionOffset(0.0, 1000.0);
    viewer.addItem(low.get(), true, false);
    viewer.addItem(high.get(), true, false);
    // On a scale from 0 to 1050 the lifted curve runs within the top twentieth of the canvas,
    // close to its upper left corner, while the other rises from the lower left to the upper
    // right. Left to auto-scaling, the axis could fit the curve's own range and both would run
    // along the same diagonal.
    viewer.setAxisScale(4, 0.0, 1050.0);
    viewer.replot();
    QSignalSpy lowPicks(low.get(), SIGNAL(sg_pickerSelect(int, int)));
    QSignalSpy highPicks(high.get(), SIGNAL(sg_pickerSelect(int, int)));
    QSignalSpy cleaned(&viewer, SIGNAL(sg_cleanCurvePointInfo()));
    // Without a tracker position the picker reports (-1, -1): the curve passing nearest the canvas corner wins.
    viewer.onPickerSelected(QPoint());
    // The sum shows that a single curve is picked; the next line shows which one.
    EXPECT_EQ(highPicks.size() + lowPicks.size(), 1);
    EXPECT_EQ(highPicks.size(), 1);
    EXPECT_EQ(cleaned.size(), 1);
    // The recorder has been running since before the first selection, so the count covers both
    // selections, the one without curves included.
    EXPECT_EQ(log.countContaining(QStringLiteral("curveItemList count=")), 2);
    viewer.removeItem(low.get(), false);
    viewer.removeItem(high.get(), false);
}

// The item's changes after it was added have to reach the axis titles and the title tables, as
// both are keyed by title text.
TEST(ChartViewerItems, TitleAndUnitChangesOfAnItemRetitleItsAxes)
{
    Viewer v;
    ChartViewer& viewer = v.viewer;
    auto item = curveOn(9, 2, QStringLiteral("Torque"), Qt::red);
    viewer.addItem(item.get(), true, false);
    item->setMarkerTitles(QStringLiteral("Angle"), QStringLiteral("Couple"));
    // The x unit is still the s given by curveOn; only the title part has changed.
    EXPECT_EQ(viewer.axisTitle(9).text(), QStringLiteral("Angle (s)"));
    EXPECT_EQ(viewer.axisTitle(2).text(), QStringLiteral("Couple (Nm)"));
    EXPECT_TRUE(viewer.titleTable(2).contains(QStringLiteral("Couple")));
    item->setMarkerUnits(QStringLiteral("deg"), QString());
    EXPECT_EQ(viewer.axisTitle(9).text(), QStringLiteral("Angle (deg)"));
    // An axis whose unit is empty shows the bare title, without brackets.
    EXPECT_EQ(viewer.axisTitle(2).text(), QStringLiteral("Couple"));
    // From anything but a curve item only the tables change.
    viewer.changeAxisTitles(QStringList{QStringLiteral("Couple")}, QStringList{QStringLiteral("Moment")});
    // The direct call has no curve item behind it, so the title on the axis stays while the table
    // entry moves from Couple to Moment.
    EXPECT_EQ(viewer.axisTitle(2).text(), QStringLiteral("Couple"));
    EXPECT_TRUE(viewer.titleTable(2).contains(QStringLiteral("Moment")));
    viewer.removeItem(item.get(), false);
}

TEST(ChartViewerItems, HistogramItemsPickTheirBars)
{
    Viewer v;
    ChartViewer& viewer = v.viewer;
    HistogramItem bars(QStringLiteral("Stops"), QStringLiteral("Code"), QStringLiteral("Count"), QColor(0, 120, 0),
                       Qt::Vertical, 8, 0, QStringLiteral("#"), QStringLiteral("x"), 3, QwtPlotMarker::NoLine,
                       Qt::AlignRight);
    // Lower and upper bounds alternate in one flat array, so 6 numbers describe 3 bars: 0 to 1, 1
    // to 2 and 2 to 3. The two counts passed to setData are the lengths of the arrays, not both
    // the number of bars.
    double intervals[] = {0.0, 1.0, 1.0, 2.0, 2.0, 3.0};
    double values[] = {5.0, 8.0, 2.0};
    QSignalSpy updates(&bars, SIGNAL(update(DisplayItem*)));
    bars.setData(intervals, values, 6, 3);
    EXPECT_EQ(bars.intervals().size(), 3);
    EXPECT_EQ(bars.intervals().at(1), QwtInterval(1.0, 2.0));
    EXPECT_EQ(bars.values(), (QVector<double>{5.0, 8.0, 2.0}));
    EXPECT_EQ(updates.size(), 1);
    viewer.addItem(&bars, true, true);
    // Fixed scales tie the bars to known places: x 0 to 3 spans the canvas width and 10 is its
    // top, above the highest bar of 8.
    viewer.setAxisScale(8, 0.0, 3.0);
    viewer.setAxisScale(0, 0.0, 10.0);
    viewer.replot();
    EXPECT_EQ(viewer.axisTitle(8).text(), QStringLiteral("Code"));

    const struct {
        double x;
        QPointF point;
        const char* label;
    } cases[] = {{1.5, QPointF(1.5, 8.0), "1.5 #, 8 x"}, {2.5, QPointF(2.5, 2.0), "2.5 #, 2 x"}};
    for (const auto& c : cases) {
        // The plot picker declares a moved signal of its own in plot coordinates, which hides the
        // pixel one of its base class; the cast reaches the pixel signal.
        emit static_cast<QwtPicker*>(viewer.picker())->moved(QPoint(qRound(viewer.canvasMap(8).transform(c.x)), 40));
        // The x value comes back from a rounded pixel, so it is only near the one asked for, while
        // y is the bar's own value and must be exact.
        EXPECT_NEAR(bars.currentMarker().xValue(), c.point.x(), 0.01);
        EXPECT_DOUBLE_EQ(bars.currentMarker().yValue(), c.point.y());
        // Skipping three characters drops the x number, which depends on that rounding: from "1.5
        // #, 8 x" the part " #, 8 x" is compared.
        EXPECT_TRUE(bars.currentMarker().label().text().endsWith(QString::fromLatin1(c.label).mid(3)))
            << bars.currentMarker().label().text().toStdString();
    }
    // Outside every bar the point goes to (0, 0).
    emit static_cast<QwtPicker*>(viewer.picker())->moved(QPoint(viewer.canvas()->width() + 50, 40));
    EXPECT_EQ(bars.currentMarker().value(), QPointF(0.0, 0.0));

    // The bars drawn in their colour from the value down to the bottom.
    const QImage canvas = viewer.canvas()->grab().toImage();
    // The middle of the bar from 1 to 2, whose value is 8: its colour is expected at height 8 and
    // must be absent at 9.
    const int x = qRound(viewer.canvasMap(8).transform(1.5));
    EXPECT_EQ(QColor(canvas.pixel(x, qRound(viewer.canvasMap(0).transform(8.0)))), QColor(0, 120, 0));
    EXPECT_NE(QColor(canvas.pixel(x, qRound(viewer.canvasMap(0).transform(9.0)))), QColor(0, 120, 0));
    QSignalSpy hidden(&viewer, SIGNAL(changeHistogramVisibility(HistogramItem*, bool)));
    viewer.onShowCurve(&bars, false);
    EXPECT_EQ(hidden.size(), 1);
    viewer.removeItem(&bars);
    EXPECT_EQ(bars.plot(), nullptr);
    // The same position hit the second bar while the item was attached, so a marker that stays at
    // (0, 0) shows the picker no longer reaches it.
    emit static_cast<QwtPicker*>(viewer.picker())->moved(QPoint(qRound(viewer.canvasMap(8).transform(1.5)), 40));
    EXPECT_EQ(bars.currentMarker().value(), QPointF(0.0, 0.0));
}

// The colour of the canvas pixel at plot value (x, y) of the axes (xAxis, yAxis).
QColor pixelAt(ChartViewer& viewer, const QImage& canvas, int xAxis, int yAxis, double x, double y)
{
    // Each coordinate goes through the map of its own axis. The image has to be grabbed after the
    // replot that set the scales, and the point has to lie within them, or the pixel read is not
    // the one meant.
    return QColor(
        canvas.pixel(qRound(viewer.canvasMap(xAxis).transform(x)), qRound(viewer.canvasMap(yAxis).transform(y))));
}

TEST(ChartViewerItems, AcceptanceZonesDrawDashedLinesAndTheirFill)
{
    Viewer v;
    ChartViewer& viewer = v.viewer;
    // Clears the canvas's style sheet so that the plain white background set next is what the
    // colour checks compare with.
    viewer.canvas()->setStyleSheet(QString());
    viewer.setCanvasBackground(Qt::white);
    auto item = curveOn(9, 5, QStringLiteral("Torque"), Qt::black);
    auto* zone = new RectZone(QColor(0, 0, 255, 255), QColor(255, 0, 0), QColor(0, 160, 0), false);
    QSignalSpy zoneUpdates(zone, SIGNAL(update()));
    zone->onSetRectangle(QPointF(0.2, 10.0), QPointF(0.6, 30.0));
    EXPECT_EQ(zoneUpdates.size(), 1);
    EXPECT_EQ(zone->line(0).value(), QPointF(0.2, 10.0));
    EXPECT_EQ(zone->line(1).value(), QPointF(0.6, 30.0));
    // The colour was given with alpha 255; the zone keeps its red, green and blue but uses an
    // alpha of its own.
    EXPECT_EQ(zone->backgroundColor().alpha(), 50);
    EXPECT_EQ(zone->line(0).linePen().style(), Qt::DashLine);
    EXPECT_DOUBLE_EQ(zone->line(3).linePen().widthF(), 3.0);
    item->addMarker(QStringLiteral("RectZoneAcceptance"), zone);
    viewer.addItem(item.get(), true, false);
    viewer.setAxisScale(9, 0.0, 1.0);
    viewer.setAxisScale(5, 0.0, 50.0);
    emit viewer.canAttach(&viewer, true);
    EXPECT_EQ(zone->plot(), &viewer);
    // Changes to scales and zone show in a grabbed image only after a replot.
    viewer.replot();

    QImage canvas = viewer.canvas()->grab().toImage();
    // Lines at the bounds on the item's axes (9, 5), the inside not filled.
    EXPECT_EQ(pixelAt(viewer, canvas, 9, 5, 0.2, 40.0), QColor(255, 0, 0));
    // Height 45 lies above the rectangle's top of 30, so the bound is drawn across the canvas and
    // not just along the rectangle. As the lines are dashed, a probe has to fall on a dash;
    // another viewer size can put a gap there.
    EXPECT_EQ(pixelAt(viewer, canvas, 9, 5, 0.6, 45.0), QColor(255, 0, 0));
    EXPECT_EQ(pixelAt(viewer, canvas, 9, 5, 0.9, 10.0), QColor(0, 160, 0));
    // The curve passes at y = 22.5 for this x, just above the probe, so a slightly higher point
    // would read black.
    const QColor inside = pixelAt(viewer, canvas, 9, 5, 0.45, 22.0);
    EXPECT_EQ(inside, QColor(Qt::white));

    // Filled: blue at alpha 50 over the white canvas, whatever alpha the colour had; the fill changes at replot.
    zone->setColor(QColor(0, 0, 255, 200), QColor(255, 0, 0), QColor(0, 160, 0));
    // Neither the new colour nor the fill switch emits update, so the count stays at 2 and the
    // caller has to replot to see the change.
    zone->showZone(true);
    EXPECT_EQ(zoneUpdates.size(), 2); // the attachment only
    viewer.replot();
    canvas = viewer.canvas()->grab().toImage();
    const QColor filled = pixelAt(viewer, canvas, 9, 5, 0.45, 22.0);
    // Blue at alpha 50 of 255 over white leaves red at 255 x (1 - 50 / 255) = 205. The alpha of
    // 200 passed in would have given 55. The tolerance of 2 allows for rounding in the blending.
    EXPECT_NEAR(filled.red(), 255 - 50, 2);
    EXPECT_EQ(filled.blue(), 255);
    EXPECT_EQ(pixelAt(viewer, canvas, 9, 5, 0.7, 25.0), QColor(Qt::white));

    // Off the plot: still shown and signalled.
    zone->setVisible(false);
    // Detaching emits update once more, and the line reads as visible afterwards although the zone
    // was hidden just before.
    zone->attachZone(nullptr);
    EXPECT_TRUE(zone->line(0).isVisible());
    EXPECT_EQ(zone->line(0).plot(), nullptr);
    EXPECT_EQ(zoneUpdates.size(), 3);
    viewer.removeItem(item.get(), false);
}

// Draws straight into an image with hand-made maps, so the legs can be checked without a plot or a
// viewer.
TEST(SlopeMarker, DrawsTheTwoLegsOfTheSlopeTriangle)
{
    chartstest::ensureApplication();
    QwtScaleMap xMap;
    xMap.setScaleInterval(0.0, 100.0);
    xMap.setPaintInterval(0.0, 100.0);
    QwtScaleMap yMap;
    yMap.setScaleInterval(0.0, 100.0);
    // The paint interval is reversed because pixel rows count downwards: value y lands on row 100
    // - y, while x maps to itself.
    yMap.setPaintInterval(100.0, 0.0);
    const struct {
        QPointF start;
        QPointF end;
    } cases[] = {
        {QPointF(10, 20), QPointF(70, 80)}, {QPointF(70, 80), QPointF(20, 30)}, {QPointF(20, 50), QPointF(60, 50)}};
    // The three cases are a rising slope, one whose end lies left of and below its start, and a
    // flat one without a vertical leg.
    for (const auto& c : cases) {
        QwtPlotMarker start;
        QwtPlotMarker end;
        start.setValue(c.start);
        end.setValue(c.end);
        SlopeMarker line;
        // One pixel more than the scale's 100 steps, so that value 100 still has a column and a
        // row.
        QImage image(101, 101, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            // The inner block ends the painter before the pixels are read.
            line.draw(&painter, xMap, yMap, QRectF()); // no markers: nothing
        }
        // In the flat case this pixel lies on the leg itself, row 50 between columns 20 and 60, so
        // it would show a line drawn without markers.
        EXPECT_EQ(image.pixel(50, 50), QColor(Qt::white).rgb());
        line.setMarkers(&start, &end);
        line.setColor(QColor(0, 0, 200));
        {
            QPainter painter(&image);
            line.draw(&painter, xMap, yMap, QRectF());
        }
        // For the first case the start is at column 10, row 80, and the end at column 70, row 20:
        // the legs are row 80 from 10 to 70 and column 70 from 20 to 80.
        const int ys = 100 - qRound(c.start.y());
        const int xe = qRound(c.end.x());
        const int ye = 100 - qRound(c.end.y());
        // The horizontal leg at the start's height, the vertical one at the end's x (dashes: look at a few).
        int horizontal = 0;
        // The end points are left out, as the legs meet or stop there; minimum and maximum let the
        // end lie on either side of the start.
        for (int x = qMin(qRound(c.start.x()), xe) + 1; x < qMax(qRound(c.start.x()), xe); ++x)
            horizontal += QColor(image.pixel(x, ys)) == QColor(0, 0, 200);
        int vertical = 0;
        for (int y = qMin(ys, ye) + 1; y < qMax(ys, ye); ++y)
            vertical += QColor(image.pixel(xe, y)) == QColor(0, 0, 200);
        EXPECT_GT(horizontal, qAbs(xe - qRound(c.start.x())) / 3) << c.start.x();
        // At least, not more than, because the flat slope has a vertical leg of length 0: no
        // pixels counted against a bound of 0.
        EXPECT_GE(vertical, qAbs(ye - ys) / 3) << c.start.x();
        // The fourth corner of the rectangle, above or below the start at the end's height, must
        // stay white, so no leg runs the other way round. In the flat case that corner is the
        // start itself, so row 5 is looked at instead.
        EXPECT_EQ(QColor(image.pixel(qRound(c.start.x()), ye == ys ? 5 : ye)), QColor(Qt::white)) << c.start.x();
    }
}

} // namespace chartviewleritemstest
