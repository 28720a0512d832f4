/*
 * Turns a pan in pixels into new bounds for each shown axis whose direction the panner allows,
 * then redraws once.
 */
#include "charts/ChartPanner.h"

#include "charts/ChartViewer.h"

ChartPanner::ChartPanner(QWidget* canvas) : QwtPlotPanner(canvas) {}

void ChartPanner::moveCanvas(int dx, int dy)
{
    if (dx == 0 && dy == 0)
        return;
    auto* viewer = qobject_cast<ChartViewer*>(plot());
    if (!viewer)
        return;
    const bool doAutoReplot = viewer->autoReplot();
    // With auto-replot on, setAxisScale would redraw for each axis.
    viewer->setAutoReplot(false);
    for (int id = 0; id < ChartAxes::kAxisCount; ++id) {
        const bool vertical = ChartAxes::isVertical(id);
        if (!viewer->axisEnabled(id) || !(orientations() & (vertical ? Qt::Vertical : Qt::Horizontal)))
            continue;
        const QwtScaleMap map = viewer->canvasMap(id);
        const QwtScaleDiv& div = viewer->axisScaleDiv(id);
        const int d = vertical ? dy : dx;
        // On a map of 10 pixels per unit, 10 pixels to the right turn 0 to 50 into -1 to 49.
        const double p1 = map.transform(div.lowerBound()) - d;
        const double p2 = map.transform(div.upperBound()) - d;
        viewer->setAxisScale(id, map.invTransform(p1), map.invTransform(p2));
    }
    viewer->setAutoReplot(doAutoReplot);
    viewer->replot();
}

#include "moc_ChartPanner.cpp"
