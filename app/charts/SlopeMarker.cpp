/*
 * Joins two borrowed markers with two lines, reading their positions at each draw, so moving a
 * marker needs no call here. The pointers are kept as given: a marker must outlive its use here or
 * be replaced through setMarkers.
 */
#include "charts/SlopeMarker.h"

#include <QPainter>

#include <qwt_painter.h>
#include <qwt_scale_map.h>

SlopeMarker::SlopeMarker() : AxisPlotMarker(QString()) {}

void SlopeMarker::setMarkers(QwtPlotMarker* start, QwtPlotMarker* end)
{
    m_pStartMarker = start;
    m_pEndMarker = end;
}

void SlopeMarker::setColor(const QColor& color)
{
    m_color = color;
}

void SlopeMarker::draw(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap, const QRectF&) const
{
    if (!m_pStartMarker || !m_pEndMarker)
        return;
    const int xs = static_cast<int>(xMap.transform(m_pStartMarker->xValue()));
    const int ys = static_cast<int>(yMap.transform(m_pStartMarker->yValue()));
    const int xe = static_cast<int>(xMap.transform(m_pEndMarker->xValue()));
    const int ye = static_cast<int>(yMap.transform(m_pEndMarker->yValue()));
    painter->save();
    painter->setBrush(QBrush(QColor(150, 0, 0), Qt::SolidPattern));
    painter->setPen(QPen(QBrush(m_color), 2.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
    // The corner takes the end's x and the start's y: pixels (10, 50) and (90, 20) give a line to
    // (90, 50), then one up to (90, 20).
    QwtPainter::drawLine(painter, xs, ys, xe, ys);
    QwtPainter::drawLine(painter, xe, ys, xe, ye);
    painter->restore();
}
