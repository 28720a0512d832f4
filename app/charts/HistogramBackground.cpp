/*
 * Paints evenly spaced scale lines behind its child widgets and keeps a label strip aligned with
 * them. The margins and the percentage feed lineHeights at each paint, and the strip reads the
 * same values back through the getters. While labels are shown, a new left margin, a move or a
 * resize makes the strip follow, and a newly added child makes it rise again.
 */
#include "charts/HistogramBackground.h"

#include "charts/HistogramBackgroundGeometry.h"
#include "charts/HistogramScaleStrip.h"

#include <QChildEvent>
#include <QPainter>

HistogramBackground::HistogramBackground(QWidget* parent) : QWidget(parent)
{
    // Creating this child already reaches childEvent while m_pScaleStrip is still null; the shown
    // flag, false until set, keeps that call from using the pointer.
    m_pScaleStrip = new HistogramScaleStrip(this);
    m_pScaleStrip->hide();
}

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
    if (m_bScaleLabelsShown)
        m_pScaleStrip->follow();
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
    // Moves and resizes pass the strip by while labels are off, so its geometry may be stale and
    // is refreshed before it appears.
    if (bShown)
        m_pScaleStrip->follow();
    m_pScaleStrip->setVisible(bShown);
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
}

void HistogramBackground::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (m_bScaleLabelsShown)
        m_pScaleStrip->follow();
}

void HistogramBackground::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_bScaleLabelsShown)
        m_pScaleStrip->follow();
}

// A histogram added later would lie above the strip.
void HistogramBackground::childEvent(QChildEvent* event)
{
    QWidget::childEvent(event);
    if (m_bScaleLabelsShown && event->added() && event->child() != m_pScaleStrip)
        m_pScaleStrip->raise();
}

#include "moc_HistogramBackground.cpp"
