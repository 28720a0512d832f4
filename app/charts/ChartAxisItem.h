// ChartAxisItem: what a plot item adds to be drawn by a chart viewer on its ten axes: the ids of its x axis (8
// or 9) and y axis (0 to 7). The viewer draws such an item with the maps of these ids and auto-scales these
// axes from its bounding rectangle; an item that wants the scale divisions of its axes (a grid) gets them
// through setChartScaleDivs. Plot items without it are drawn on the ids of their own plot axes
// (ChartAxes::fromPlotAxis). The curve and histogram items of the curve windows take this base beside their
// Qwt base.
// GUI thread only.
#pragma once

#include "charts/ChartAxes.h"

class QwtScaleDiv;

class ChartAxisItem {
public:
    explicit ChartAxisItem(int xAxis = ChartAxes::kBottomAxis, int yAxis = 0);
    virtual ~ChartAxisItem();

    int chartXAxis() const { return m_iXAxis; }
    int chartYAxis() const { return m_iYAxis; }
    // Ids out of place (a vertical id for x, a horizontal one for y) are refused and leave the axis as it was.
    void setChartAxes(int xAxis, int yAxis);
    void setChartXAxis(int xAxis);
    void setChartYAxis(int yAxis);

    // Whether the item wants the divisions of its axes before each drawing.
    virtual bool wantsChartScaleDivs() const { return false; }
    virtual void setChartScaleDivs(const QwtScaleDiv& xDiv, const QwtScaleDiv& yDiv);

private:
    int m_iXAxis;
    int m_iYAxis;
};
