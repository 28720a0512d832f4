/*
 * Finds the sample nearest to a canvas position by mapping each one through the canvas maps of the
 * curve's own axis ids, so nearness is judged in pixels, not in axis units.
 */
#include "charts/AxisPlotCurve.h"

#include <qwt_plot.h>

#include <cmath>
#include <limits>

AxisPlotCurve::AxisPlotCurve(const QString& title, int xAxis, int yAxis)
    : QwtPlotCurve(title), ChartAxisItem(xAxis, yAxis)
{
}

int AxisPlotCurve::closestPoint(const QPoint& pos, double* dist) const
{
    const size_t count = dataSize();
    if (!plot() || count == 0)
        return -1;
    const QwtScaleMap xMap = plot()->canvasMap(chartXAxis());
    const QwtScaleMap yMap = plot()->canvasMap(chartYAxis());
    int index = -1;
    double best = std::numeric_limits<double>::max();
    for (size_t i = 0; i < count; ++i) {
        const QPointF sample = data()->sample(i);
        const double dx = xMap.transform(sample.x()) - pos.x();
        const double dy = yMap.transform(sample.y()) - pos.y();
        const double squared = dx * dx + dy * dy;
        // Squares are enough for ranking: offsets 3 and 4 give 25, reported as 5 after the loop.
        // On a tie the earlier sample stays.
        if (squared < best) {
            index = static_cast<int>(i);
            best = squared;
        }
    }
    if (dist)
        *dist = std::sqrt(best);
    return index;
}
