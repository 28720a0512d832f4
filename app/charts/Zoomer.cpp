/*
 * Keeps a stack of zoom rectangles in axis values and turns mouse gestures into moves on it. Drag,
 * wheel and double click end in zoom(), after which the plot zoomer calls rescale() to put the
 * current rectangle onto the viewer's two axes. chartScaleRect() is the way back, from axes to
 * rectangle, and is used to start the stack and to see whether a rescale has work to do. Off a
 * chart viewer, rescale() does nothing.
 */
#include "charts/Zoomer.h"

#include "charts/ChartViewer.h"

#include <QMouseEvent>
#include <QStack>
#include <QWheelEvent>

#include <cmath>

// The plot zoomer starts on the plot's own bottom and left axes, whose scales it may read while it is built;
// the chart axes are taken right after.
Zoomer::Zoomer(int xAxis, int yAxis, QWidget* canvas, bool doReplot)
    : QwtPlotZoomer(QwtPlot::xBottom, QwtPlot::yLeft, canvas, false)
{
    // The qualified call sets the axis ids without rebuilding the stack, which the next line does
    // with the caller's replot choice.
    QwtPlotPicker::setAxis(xAxis, yAxis);
    setZoomBase(doReplot);
    setRubberBand(QwtPicker::RectRubberBand);
    setTrackerMode(QwtPicker::AlwaysOff);
    setMousePattern(QwtEventPattern::MouseSelect2, Qt::RightButton, Qt::ControlModifier);
    setMousePattern(QwtEventPattern::MouseSelect3, Qt::RightButton);
}

QRectF Zoomer::chartScaleRect() const
{
    const auto* viewer = qobject_cast<const ChartViewer*>(plot());
    if (!viewer)
        return QRectF();
    const QwtScaleDiv& xs = viewer->axisScaleDiv(xAxis());
    const QwtScaleDiv& ys = viewer->axisScaleDiv(yAxis());
    // An inverted axis, say from 100 down to 0, has a range of -100; normalized() turns it into 0
    // to 100. The direction is lost here, and rescale() restores it from the axis.
    return QRectF(xs.lowerBound(), ys.lowerBound(), xs.range(), ys.range()).normalized();
}

void Zoomer::setZoomBase(bool doReplot)
{
    QwtPlot* viewer = plot();
    if (!viewer)
        return;
    // The replot comes first so that autoscaled axes have their new bounds when the base is read
    // from them.
    if (doReplot)
        viewer->replot();
    QStack<QRectF> stack;
    stack.push(chartScaleRect());
    setZoomStack(stack, 0);
    rescale();
}

void Zoomer::setZoomBase(const QRectF& base)
{
    if (!plot())
        return;
    const QRectF scaleRect = chartScaleRect();
    QStack<QRectF> stack;
    // The union keeps the current view inside the base: base 0 to 100 with a view of 50 to 150
    // gives a base of 0 to 150. A view that differs from the given base goes on top as the current
    // entry, so stepping back from it reaches the base.
    stack.push(base | scaleRect);
    if (base != scaleRect)
        stack.push(scaleRect);
    setZoomStack(stack, stack.size() - 1);
    rescale();
}

void Zoomer::setAxis(int xAxis, int yAxis)
{
    if (xAxis == QwtPlotPicker::xAxis() && yAxis == QwtPlotPicker::yAxis())
        return;
    QwtPlotPicker::setAxis(xAxis, yAxis);
    // The old rectangles hold values of the old axes, so the history is dropped: base and view are
    // equal here and the stack gets one entry.
    setZoomBase(chartScaleRect());
}

void Zoomer::rescale()
{
    auto* viewer = qobject_cast<ChartViewer*>(plot());
    if (!viewer)
        return;
    const QRectF rect = zoomRect();
    if (rect == chartScaleRect())
        return;
    const bool doReplot = viewer->autoReplot();
    // Held off so that the two axis changes cause one replot, the explicit one at the end, and no
    // drawing with just one axis changed.
    viewer->setAutoReplot(false);
    double x1 = rect.left();
    double x2 = rect.right();
    // The rectangle runs from low to high; on a decreasing axis 0 to 100 must be set as 100 to 0,
    // or the zoom would flip the axis.
    if (!viewer->axisScaleDiv(xAxis()).isIncreasing())
        std::swap(x1, x2);
    viewer->setAxisScale(xAxis(), x1, x2);
    double y1 = rect.top();
    double y2 = rect.bottom();
    if (!viewer->axisScaleDiv(yAxis()).isIncreasing())
        std::swap(y1, y2);
    viewer->setAxisScale(yAxis(), y1, y2);
    viewer->setAutoReplot(doReplot);
    viewer->replot();
}

void Zoomer::begin()
{
    QwtPlotZoomer::begin();
    if (!isActive() || !plot())
        return;
    // Reached only when the plot zoomer has really started a selection; end() reads these maps.
    m_xMapAtBegin = plot()->canvasMap(xAxis());
    m_yMapAtBegin = plot()->canvasMap(yAxis());
}

bool Zoomer::end(bool ok)
{
    // The plot zoomer's end, with the maps of the drag's start.
    if (!QwtPlotPicker::end(ok) || !plot())
        return false;
    const QPolygon& points = selection();
    if (points.count() < 2)
        return false;
    const QRect rect = QRect(points.first(), points.last()).normalized();
    // Pixel y grows downwards while values usually grow upwards, so the corners can come out
    // swapped until normalized.
    QRectF zoomRect = QRectF(
                          QPointF(m_xMapAtBegin.invTransform(rect.left()), m_yMapAtBegin.invTransform(rect.top())),
                          QPointF(m_xMapAtBegin.invTransform(rect.right()), m_yMapAtBegin.invTransform(rect.bottom())))
                          .normalized();
    const QSizeF minSize = minZoomSize();
    if (minSize.isValid()) {
        // setSize() keeps the corner, not the centre, hence the move back: a side from 9 to 11
        // with a minimum of 6 becomes 7 to 13.
        const QPointF center = zoomRect.center();
        zoomRect.setSize(zoomRect.size().expandedTo(minSize));
        zoomRect.moveCenter(center);
    }
    zoom(zoomRect);
    return true;
}

void Zoomer::widgetMouseDoubleClickEvent(QMouseEvent*)
{
    // An offset of 0 means the zoom base, not a move by no steps.
    zoom(0);
}

void Zoomer::widgetWheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta > 0) {
        const QRectF r = zoomRect();
        const QPoint p = event->position().toPoint();
        // The maps of the zoomer's own rectangle: the axes as they were before this turn of the wheel.
        const QRectF contents(canvas()->contentsRect());
        const double cx = std::trunc(
            ChartAxes::canvasMap(xAxis(), QwtScaleDiv(r.left(), r.right()), contents).invTransform(p.x()));
        const double cy = std::trunc(
            ChartAxes::canvasMap(yAxis(), QwtScaleDiv(r.top(), r.bottom()), contents).invTransform(p.y()));
        // The pointer's value, cut to a whole number, becomes the low end and not the centre: with
        // 0 to 100 and the pointer at 20.7 the new side runs from 20 to 70. If either half is
        // 0.001 or less, neither axis zooms.
        const double halfWidth = r.width() * 0.5;
        const double halfHeight = r.height() * 0.5;
        if (halfWidth > 0.001 && halfHeight > 0.001)
            zoom(QRectF(cx, cy, halfWidth, halfHeight));
    } else if (delta < 0 && zoomRectIndex() != 0) {
        zoom(-1);
    }
    QwtPicker::widgetWheelEvent(event);
}

#include "moc_Zoomer.cpp"
