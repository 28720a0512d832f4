// ChartGrid: the grid of a chart viewer, drawn along the divisions of its own x and y axis ids (the chart
// viewer hands them over before each drawing, not the plot's four axes).
// GUI thread only.
#pragma once

#include "charts/ChartAxisItem.h"

#include <qwt_plot_grid.h>

class ChartGrid : public QwtPlotGrid, public ChartAxisItem {
public:
    ChartGrid();

    void updateScaleDiv(const QwtScaleDiv& xScaleDiv, const QwtScaleDiv& yScaleDiv) override;
    bool wantsChartScaleDivs() const override { return true; }
    void setChartScaleDivs(const QwtScaleDiv& xDiv, const QwtScaleDiv& yDiv) override;
};
