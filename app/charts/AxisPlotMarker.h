// AxisPlotMarker: a Qwt plot marker on the axes of a chart viewer (ids 0 to 9): drawn with the maps of its own
// axis ids. The markers of the curve and histogram items (current point, value label, slope ends, the lines of
// the acceptance zones) and the controller and monitoring markers handed to them are of this kind.
// GUI thread only.
#pragma once

#include "charts/ChartAxisItem.h"

#include <qwt_plot_marker.h>

class AxisPlotMarker : public QwtPlotMarker, public ChartAxisItem {
public:
    explicit AxisPlotMarker(const QString& title = QString());

    // Puts a plot item on the chart axes (xAxis, yAxis): a chart item takes the ids, another item the plot
    // axis of the side when the id stands for one (0, 4, 8, 9) and keeps its axis otherwise.
    static void setItemAxes(QwtPlotItem* item, int xAxis, int yAxis);
    // The chart axis ids of a plot item: its own for a chart item, those of its plot axes otherwise.
    static int itemXAxis(const QwtPlotItem* item);
    static int itemYAxis(const QwtPlotItem* item);
};
