#include "charts/HistogramBackground.h"

#include "charts/HistogramBackgroundGeometry.h"

#include <QPainter>

HistogramBackground::HistogramBackground(QWidget* parent) : QWidget(parent) {}

void HistogramBackground::setTopMargin(int margin)
{
    m_topMargin = margin;
}

void HistogramBackground::setBottomMargin(int margin)
{
    m_bottomMargin = margin;
}

void HistogramBackground::setLeftMargin(int margin)
{
    m_leftMargin = margin;
}

void HistogramBackground::setRightMargin(int margin)
{
    m_rightMargin = margin;
}

void HistogramBackground::setPercentageScale(float percentage)
{
    m_percentageScale = percentage;
}

void HistogramBackground::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QRect area = rect();
    const int right = area.width() - m_rightMargin;
    for (int y : HistogramBackgroundGeometry::lineHeights(area.height(), m_topMargin, m_bottomMargin,
                                                          m_percentageScale)) {
        painter.drawLine(m_leftMargin, y, right, y);
    }
}
