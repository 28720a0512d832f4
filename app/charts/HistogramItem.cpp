/*
 * Draws one bar per pair of interval and value, and moves a labelled marker to the bar under the
 * picker. setData fills the two lists, which drawBars and onPickerMove read by index, both
 * stopping at the end of the shorter one. The orientation and the axes decide which scale holds
 * the intervals and which canvas edge the bars start from. New data, title or colour is announced
 * by the update signal and a new axis through itemChanged, while a new orientation is only stored.
 */
#include "charts/HistogramItem.h"

#include <QLinearGradient>

#include <algorithm>
#include <QPainter>

#include <qwt_painter.h>
#include <qwt_plot.h>
#include <qwt_scale_map.h>

HistogramItem::HistogramItem(const QString& title, const QString& xTitle, const QString& yTitle, const QColor& color,
                             int orientation, int xAxis, int yAxis, const QString& xUnit, const QString& yUnit,
                             const int& labelFlags, QwtPlotMarker::LineStyle currentMarkerLineStyle,
                             Qt::Alignment labelAlignment)
    : DisplayItem(xTitle, yTitle, xUnit, yUnit, labelFlags, currentMarkerLineStyle, labelAlignment),
      QwtPlotItem(QwtText(title)),
      ChartAxisItem(xAxis, yAxis),
      m_iOrientation(orientation),
      m_color(color)
{
    setItemAttribute(QwtPlotItem::Legend, true);
    m_valueLabelMarker.setChartAxes(chartXAxis(), chartYAxis());
    // The markers are plot items with axes of their own and must share this item's, or their
    // positions would be read on another scale. The cast gives the braced list a single pointer
    // type, without which the loop does not compile.
    for (AxisPlotMarker* marker :
         {&m_currentMarker, &m_slopeStartMarker, &m_slopeEndMarker, static_cast<AxisPlotMarker*>(&m_slopeLine)})
        marker->setChartAxes(chartXAxis(), chartYAxis());
}

void HistogramItem::setVisible(bool on)
{
    QwtPlotItem::setVisible(on);
    setMarkersVisible(on);
    // Sent last, so that a receiver finds the item and its markers already switched.
    emit isVisible(on, getXTitle(), chartXAxis(), getYTitle(), chartYAxis());
}

void HistogramItem::setData(double* intervals, double* values, int iNbIntervals, int iNbValues)
{
    m_intervals.resize(0);
    m_values.resize(0);
    for (int i = 0; values && i < iNbValues; ++i)
        m_values.append(values[i]);
    // The array holds lower and upper bounds in turn, and iNbIntervals counts the numbers, not the
    // pairs: 0, 5, 5, 10 with a count of 4 gives [0, 5] and [5, 10]. An odd last number is
    // dropped, and a null array leaves its list empty.
    for (int k = 0; intervals && k + 1 < iNbIntervals; k += 2)
        m_intervals.append(QwtInterval(intervals[k], intervals[k + 1]));
    emit update(this);
}

void HistogramItem::onPickerMove(QPoint ptPos)
{
    double x = 0.0;
    double y = 0.0;
    // The picker reports canvas pixels, which only an attached plot can turn into scale values;
    // without one the search runs at position 0.
    if (QwtPlot* pPlot = plot()) {
        x = pPlot->canvasMap(chartXAxis()).invTransform(ptPos.x());
        y = pPlot->canvasMap(chartYAxis()).invTransform(ptPos.y());
    }
    const bool bAlongX = m_iOrientation == Qt::Horizontal;
    const double position = bAlongX ? y : x;
    int found = -1;
    const int count = std::min(m_intervals.size(), m_values.size());
    // The first match wins. These intervals include both ends, so a position on a border shared by
    // two bars belongs to the earlier one.
    for (int i = 0; i < count && found < 0; ++i)
        if (m_intervals.at(i).contains(position))
            found = i;
    if (found < 0) {
        x = 0.0;
        y = 0.0;
    } else if (bAlongX) {
        // Only the value coordinate snaps to the bar; the other one keeps following the mouse. For
        // upright bars with [0, 10] holding 3, a pointer at (4, 8) puts the marker at (4, 3).
        x = m_values.at(found);
    } else {
        y = m_values.at(found);
    }
    m_currentMarker.setValue(x, y);
    const QString label = labelText(x, y, QStringLiteral(", "), false);
    // A null text leaves the marker's previous label in place.
    if (!label.isNull())
        m_currentMarker.setLabel(QwtText(label));
    emit update(this);
}

void HistogramItem::recieveTitle(QString strTitle)
{
    setTitle(strTitle);
    emit update(this);
}

void HistogramItem::recieveColor(QColor color)
{
    m_color = color;
    QColor opaque = color;
    // The bars may be translucent, but the marker lines drop the alpha to stay visible on top of
    // them.
    opaque.setAlpha(255);
    for (AxisPlotMarker* marker : {&m_currentMarker, &m_slopeStartMarker, &m_slopeEndMarker})
        marker->setLinePen(QPen(opaque));
    emit update(this);
}

void HistogramItem::recieveYAxis(int iAxis)
{
    setChartYAxis(iAxis);
    itemChanged();
}

void HistogramItem::recieveXAxis(int iAxis)
{
    setChartXAxis(iAxis);
    itemChanged();
}

void HistogramItem::setOrientation(Qt::Orientation orient)
{
    m_iOrientation = orient;
}

void HistogramItem::draw(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                         const QRectF& canvasRect) const
{
    // drawBars is virtual, so a subclass can replace the painting while the plot keeps calling
    // draw.
    drawBars(painter, xMap, yMap, canvasRect.toRect());
}

void HistogramItem::drawBars(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap, const QRect&) const
{
    const bool bAlongX = m_iOrientation == Qt::Horizontal;
    const int count = std::min(m_intervals.size(), m_values.size());
    for (int i = 0; i < count; ++i) {
        const QwtInterval& interval = m_intervals.at(i);
        const double value = m_values.at(i);
        painter->setPen(m_color);
        const QColor light = m_color.lighter(125);
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
        if (bAlongX) {
            // Pixel y grows downwards, so the upper bound of the interval gives the top edge.
            top = static_cast<int>(yMap.transform(interval.maxValue()));
            bottom = static_cast<int>(yMap.transform(interval.minValue()));
            // Bars on y axis 0 run from the start of the x map to the value; on another y axis
            // they run from the value to the end of the map.
            if (chartYAxis() == 0) {
                left = static_cast<int>(xMap.p1());
                right = static_cast<int>(xMap.transform(value));
            } else {
                left = static_cast<int>(xMap.transform(value));
                right = static_cast<int>(xMap.p2());
            }
        } else {
            left = static_cast<int>(xMap.transform(interval.minValue()));
            right = static_cast<int>(xMap.transform(interval.maxValue()));
            // On a y map p1 is the bottom pixel and p2 the top one. If 0 to 100 maps to 300 to 0,
            // a value of 50 gives a bar from 150 to 300 on the bottom axis, and from 0 to 150
            // otherwise.
            if (chartXAxis() == ChartAxes::kBottomAxis) {
                top = static_cast<int>(yMap.transform(value));
                bottom = static_cast<int>(yMap.p1());
            } else {
                top = static_cast<int>(yMap.p2());
                bottom = static_cast<int>(yMap.transform(value));
            }
        }
        const int width = right - left;
        const int height = bottom - top;
        // The colour changes along the interval axis, across the thickness of the bar, not along
        // its length.
        QLinearGradient gradient(0.0, 0.0, m_iOrientation == Qt::Vertical ? width + 1 : 0.0,
                                 m_iOrientation == Qt::Vertical ? 0.0 : height + 1);
        gradient.setColorAt(0.0, m_color);
        gradient.setColorAt(1.0, light);
        painter->setBrush(gradient);
        QwtPainter::drawRect(painter, left, top, right - left + 1, bottom - top + 1);
        QwtPainter::drawLine(painter, left, top, right, top);
        QwtPainter::drawLine(painter, right, top, right, bottom);
        QwtPainter::drawLine(painter, right, bottom, left, bottom);
        QwtPainter::drawLine(painter, left, bottom, left, top);
    }
}

#include "moc_HistogramItem.cpp"
