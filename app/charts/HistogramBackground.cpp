#include "charts/HistogramBackground.h"

#include "charts/HistogramBackgroundGeometry.h"

#include <QFontMetrics>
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

void HistogramBackground::setScaleLabelsShown(bool bShown)
{
    m_bScaleLabelsShown = bShown;
}

void HistogramBackground::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QRect area = rect();
    const int right = area.width() - m_rightMargin;
    const QVector<int> heights = HistogramBackgroundGeometry::lineHeights(area.height(), m_topMargin, m_bottomMargin,
                                                                          m_percentageScale);
    for (int y : heights) {
        painter.drawLine(m_leftMargin, y, right, y);
    }
    if (!m_bScaleLabelsShown) {
        return;
    }
    const QStringList labels = HistogramBackgroundGeometry::lineLabels(m_percentageScale);
    const int textHeight = QFontMetrics(font()).height();
    for (int i = 0; i < heights.size() && i < labels.size(); ++i) {
        painter.drawText(HistogramBackgroundGeometry::labelRect(heights.at(i), m_leftMargin, textHeight),
                         Qt::AlignRight | Qt::AlignVCenter, labels.at(i));
    }
}

#include "moc_HistogramBackground.cpp"
