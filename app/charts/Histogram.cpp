/*
 * Stores the bars as three parallel lists of titles, values and colours, and paints them directly
 * on the widget. Each change to the scale, the title or a bar calls repaint(), which on a visible
 * widget runs paintEvent() at once, so the lists must already agree when it is called, and no such
 * setter may be called from within painting. paintEvent() recomputes the whole layout from the
 * current size and scale through HistogramGeometry and keeps nothing between paints.
 */
#include "charts/Histogram.h"

#include "charts/HistogramGeometry.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

// The title starts with the widget's font as it is at construction; a later setFont() does not
// change it.
Histogram::Histogram(QWidget* parent) : QWidget(parent), m_titleFont(font())
{
    // Without tracking, move events arrive only while a button is held, and the tool tip would not
    // follow the pointer.
    setMouseTracking(true);
}

int Histogram::barValue(int index) const
{
    return m_barValues.value(index, 0);
}

QString Histogram::barTitle(int index) const
{
    return m_barTitles.value(index);
}

QColor Histogram::barColor(int index) const
{
    return m_barColors.value(index);
}

void Histogram::setStartScale(int scale)
{
    m_startScale = scale;
    repaint();
}

void Histogram::setEndScale(int scale)
{
    m_endScale = scale;
    repaint();
}

void Histogram::setTitle(QString title)
{
    m_title = title;
    setToolTip(title);
    repaint();
}

void Histogram::setBarTitle(int index, QString title)
{
    if (index >= 0 && index < m_barTitles.size()) {
        m_barTitles[index] = title;
    }
    repaint();
}

void Histogram::setBaseSize(int index, int size)
{
    if (index >= 0 && index < m_barValues.size()) {
        m_barValues[index] = size;
    }
    repaint();
}

void Histogram::setBarColor(int index, QColor color)
{
    if (index >= 0 && index < m_barColors.size()) {
        m_barColors[index] = color;
    }
    repaint();
}

void Histogram::addBar(QString title, int value, QColor color)
{
    // All three lists grow together before the repaint, so one index means the same bar in each.
    m_barTitles.append(title);
    m_barValues.append(value);
    m_barColors.append(color);
    repaint();
}

void Histogram::rmBar(int index)
{
    if (index >= 0) {
        // Each list is checked against its own size, so an index beyond the end removes nothing,
        // though the widget is still repainted.
        if (index < m_barTitles.size()) {
            m_barTitles.removeAt(index);
        }
        if (index < m_barValues.size()) {
            m_barValues.removeAt(index);
        }
        if (index < m_barColors.size()) {
            m_barColors.removeAt(index);
        }
    }
    repaint();
}

void Histogram::setTitleFont(QFont font)
{
    m_titleFont = font;
}

void Histogram::mouseMoveEvent(QMouseEvent* event)
{
    setToolTip(HistogramGeometry::overBars(event->pos().y(), height()) ? m_title : QString());
    QWidget::mouseMoveEvent(event);
}

void Histogram::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const float baseLine = HistogramGeometry::baseLine(height());
    const float scaleFactor = HistogramGeometry::scaleFactor(baseLine, m_startScale, m_endScale);
    // The colours set the number of bars painted, so at(i) below is in range; values and titles
    // are read with a fallback of 0 or an empty text.
    const int barCount = m_barColors.size();
    const int barWidth = HistogramGeometry::barWidth(width(), barCount);

    QFont barFont;
    barFont.setWeight(QFont::Bold);
    barFont.setPixelSize(14);
    painter.setFont(barFont);
    // The metrics must come from the same font the painter uses, or the measured title widths
    // would not fit the drawn text.
    const QFontMetrics barMetrics(barFont);

    for (int i = 0; i < barCount; ++i) {
        const int value = barValue(i);
        const QRect bar = HistogramGeometry::barRect(i, barWidth, value, scaleFactor, baseLine);
        if (!bar.isEmpty()) {
            // A stroked rectangle covers its size plus the pen's pixel: one pixel less each way covers the bar.
            painter.setBrush(QBrush(m_barColors.at(i), Qt::SolidPattern));
            painter.drawRect(bar.adjusted(0, 0, -1, -1));
        }
        // Outside the size check: a bar with an empty rectangle still gets its title, placed from
        // the rectangle's top.
        const QString title = barTitle(i);
        const int titleWidth = barMetrics.horizontalAdvance(title);
        const HistogramGeometry::TitlePlacement placement = HistogramGeometry::titlePlacement(i, barWidth, titleWidth,
                                                                                              bar.top());
        painter.save();
        // The order matters: moving the origin first makes the rotation turn the title about its
        // own corner rather than the widget's. save() and restore() keep both from adding up from
        // bar to bar.
        painter.translate(placement.origin);
        painter.rotate(HistogramGeometry::kTitleAngle);
        if (placement.insideBar) {
            painter.setPen(QColor(255, 255, 255, 255));
        }
        painter.drawText(QRect(0, 0, titleWidth, HistogramGeometry::kBarTitleHeight), Qt::AlignLeft, title);
        if (placement.insideBar) {
            painter.setPen(QColor(0, 0, 0, 255));
        }
        painter.restore();
    }

    painter.setFont(m_titleFont);
    // Elided to the widget's width in the title's own font, so a long title ends in dots instead
    // of being cut off at both sides by the centring.
    const QString elided = QFontMetrics(m_titleFont).elidedText(m_title, Qt::ElideRight, width());
    painter.drawText(HistogramGeometry::titleBand(size()), Qt::AlignHCenter, elided);
}

#include "moc_Histogram.cpp"
