// AxisPlotCurve: a Qwt plot curve on the axes of a chart viewer (ids 0 to 9): drawn with the maps of its own
// axis ids. closestPoint measures in the pixels of those axes (the plot curve's own one reads the plot's four
// axes). The base curve of the chart viewer's picker and the plain curves of its tests are of this kind.
// GUI thread only.
#pragma once

#include "charts/ChartAxisItem.h"

#include <qwt_plot_curve.h>

class AxisPlotCurve : public QwtPlotCurve, public ChartAxisItem {
public:
    explicit AxisPlotCurve(const QString& title = QString(), int xAxis = ChartAxes::kBottomAxis, int yAxis = 0);

    // Index of the sample nearest to pos (canvas pixels) and, when dist is given, its distance in pixels;
    // -1 without a plot or without samples.
    int closestPoint(const QPoint& pos, double* dist = nullptr) const;
};
