#include "charts/ChartGrid.h"

ChartGrid::ChartGrid() : ChartAxisItem(ChartAxes::kBottomAxis, 0) {}

// The plot hands over the divisions of its own four axes, which the chart viewer keeps hidden.
void ChartGrid::updateScaleDiv(const QwtScaleDiv&, const QwtScaleDiv&) {}

void ChartGrid::setChartScaleDivs(const QwtScaleDiv& xDiv, const QwtScaleDiv& yDiv)
{
    QwtPlotGrid::updateScaleDiv(xDiv, yDiv);
}
