/*
 * Draws a filled rectangle framed by four line markers, and keeps the drawn corners in those
 * markers: onSetRectangle writes them there and draw reads them back. The zone and its lines are
 * separate plot items, so axes, attachment and visibility are passed on to all five. update is
 * emitted after a new rectangle or an attach, but not by the colour and fill setters.
 */
#include "charts/RectZone.h"

#include <QPainter>

#include <qwt_painter.h>
#include <qwt_plot.h>
#include <qwt_scale_map.h>

namespace {

QPen zoneLinePen(const QColor& color)
{
    return QPen(QBrush(color, Qt::SolidPattern), 3.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
}

bool isVerticalLine(size_t index)
{
    return index == 0 || index == 2;
}

} // namespace

RectZone::RectZone(const QColor& backgroundColor, const QColor& verticalLineColor, const QColor& horizontalLineColor,
                   const bool& showZone)
    : QObject(nullptr), m_bShowZone(showZone), m_backgroundColor(backgroundColor)
{
    for (size_t i = 0; i < m_lines.size(); ++i) {
        AxisPlotMarker& line = m_lines[i];
        line.setLineStyle(isVerticalLine(i) ? QwtPlotMarker::VLine : QwtPlotMarker::HLine);
        line.setLinePen(zoneLinePen(isVerticalLine(i) ? verticalLineColor : horizontalLineColor));
        line.setLabelAlignment(Qt::AlignRight);
        line.setChartAxes(ChartAxes::kBottomAxis, 0);
    }
    m_backgroundColor.setAlpha(kBackgroundAlpha);
}

RectZone::~RectZone()
{
    // The lines are members and end with the zone, so they leave the plot's item list before their
    // storage goes.
    for (AxisPlotMarker& line : m_lines)
        line.detach();
}

void RectZone::showZone(bool showZone)
{
    m_bShowZone = showZone;
}

void RectZone::setColor(QColor backgroundColor, QColor verticalLineColor, QColor horizontalLineColor)
{
    for (size_t i = 0; i < m_lines.size(); ++i)
        m_lines[i].setLinePen(zoneLinePen(isVerticalLine(i) ? verticalLineColor : horizontalLineColor));
    m_backgroundColor = backgroundColor;
    // Set again after the assignment, which brings in the caller's alpha.
    m_backgroundColor.setAlpha(kBackgroundAlpha);
}

void RectZone::onSetRectangle(QPointF topLeft, QPointF bottomRight)
{
    m_lines[0].setValue(topLeft);
    m_lines[2].setValue(bottomRight);
    m_lines[1].setValue(bottomRight);
    m_lines[3].setValue(topLeft);
    emit update();
}

void RectZone::setStoredCorners(const QPointF& topLeft, const QPointF& bottomRight)
{
    m_dTopLeftY = topLeft.y();
    m_dBottomRightY = bottomRight.y();
    m_dTopLeftX = topLeft.x();
    m_dBottomRightX = bottomRight.x();
}

void RectZone::setZoneAxes(int xAxis, int yAxis)
{
    for (AxisPlotMarker& line : m_lines)
        AxisPlotMarker::setItemAxes(&line, xAxis, yAxis);
    AxisPlotMarker::setItemAxes(this, xAxis, yAxis);
}

void RectZone::attachZone(QwtPlot* plot)
{
    for (AxisPlotMarker& line : m_lines) {
        line.attach(plot);
        line.setVisible(true);
    }
    attach(plot);
    // Qualified, because the plain name would call the override here and go over the four lines a
    // second time.
    AxisPlotMarker::setVisible(true);
    emit update();
}

void RectZone::setVisible(bool on)
{
    for (AxisPlotMarker& line : m_lines)
        line.setVisible(on);
    AxisPlotMarker::setVisible(on);
}

void RectZone::draw(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap, const QRectF&) const
{
    // Mapped from plot values at each paint, so the rectangle follows a changed scale or canvas
    // size.
    const double left = xMap.transform(m_lines[0].xValue());
    const double right = xMap.transform(m_lines[1].xValue());
    const double first = yMap.transform(m_lines[1].yValue());
    const double second = yMap.transform(m_lines[0].yValue());
    painter->save();
    // The flag governs the fill alone; the lines are drawn as plot items of their own.
    if (m_bShowZone) {
        painter->setBrush(QBrush(m_backgroundColor, Qt::SolidPattern));
        painter->setPen(Qt::NoPen);
        QwtPainter::drawRect(painter, QRectF(left, first, right - left, second - first));
    }
    painter->restore();
}

#include "moc_RectZone.cpp"
