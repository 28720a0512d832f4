/*
 * Keeps an item's two axis ids valid: a setter changes its id only when the new one fits its
 * direction.
 */
#include "charts/ChartAxisItem.h"

// Valid ids come first because setChartAxes leaves an id alone when it refuses the argument.
ChartAxisItem::ChartAxisItem(int xAxis, int yAxis) : m_iXAxis(ChartAxes::kBottomAxis), m_iYAxis(0)
{
    setChartAxes(xAxis, yAxis);
}

ChartAxisItem::~ChartAxisItem() = default;

void ChartAxisItem::setChartAxes(int xAxis, int yAxis)
{
    setChartXAxis(xAxis);
    setChartYAxis(yAxis);
}

void ChartAxisItem::setChartXAxis(int xAxis)
{
    if (xAxis == ChartAxes::kBottomAxis || xAxis == ChartAxes::kTopAxis)
        m_iXAxis = xAxis;
}

void ChartAxisItem::setChartYAxis(int yAxis)
{
    if (ChartAxes::isVertical(yAxis))
        m_iYAxis = yAxis;
}

void ChartAxisItem::setChartScaleDivs(const QwtScaleDiv&, const QwtScaleDiv&) {}
