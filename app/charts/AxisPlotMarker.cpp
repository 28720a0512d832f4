/*
 * Writes and reads the chart axis ids of plot items. A dynamic_cast finds the items that hold such
 * ids themselves; for others, plotAxisOf translates on writing and ChartAxes::fromPlotAxis on
 * reading.
 */
#include "charts/AxisPlotMarker.h"

#include <qwt_plot.h>

namespace {

// The plot axis an id stands for, -1 for the ids the plot has no axis of.
int plotAxisOf(int axisId)
{
    switch (axisId) {
    case 0:
        return QwtPlot::yLeft;
    case ChartAxes::kFirstRightAxis:
        return QwtPlot::yRight;
    case ChartAxes::kBottomAxis:
        return QwtPlot::xBottom;
    case ChartAxes::kTopAxis:
        return QwtPlot::xTop;
    default:
        return -1;
    }
}

} // namespace

AxisPlotMarker::AxisPlotMarker(const QString& title) : QwtPlotMarker(title) {}

void AxisPlotMarker::setItemAxes(QwtPlotItem* item, int xAxis, int yAxis)
{
    if (!item)
        return;
    if (auto* chartItem = dynamic_cast<ChartAxisItem*>(item)) {
        chartItem->setChartAxes(xAxis, yAxis);
        // Lets the attached plot refresh itself if its auto-replot is on.
        item->itemChanged();
        return;
    }
    const int plotX = plotAxisOf(xAxis);
    const int plotY = plotAxisOf(yAxis);
    // Each direction is checked separately: an xAxis of 0 gives yLeft, which is no x axis, and a
    // yAxis of 2 gives -1, so either leaves its own direction unchanged.
    if (plotX == QwtPlot::xBottom || plotX == QwtPlot::xTop)
        item->setXAxis(plotX);
    if (plotY == QwtPlot::yLeft || plotY == QwtPlot::yRight)
        item->setYAxis(plotY);
}

int AxisPlotMarker::itemXAxis(const QwtPlotItem* item)
{
    if (const auto* chartItem = dynamic_cast<const ChartAxisItem*>(item))
        return chartItem->chartXAxis();
    return ChartAxes::fromPlotAxis(item->xAxis());
}

int AxisPlotMarker::itemYAxis(const QwtPlotItem* item)
{
    if (const auto* chartItem = dynamic_cast<const ChartAxisItem*>(item))
        return chartItem->chartYAxis();
    return ChartAxes::fromPlotAxis(item->yAxis());
}
