/*
 * Paints percentage labels level with the lines of its parent. follow takes position and size from
 * the background, and each paint recomputes heights and labels from the background's current
 * settings, so the strip stores no scale values of its own.
 */
#include "charts/HistogramScaleStrip.h"

#include "charts/HistogramBackground.h"
#include "charts/HistogramBackgroundGeometry.h"

#include <QFontMetrics>
#include <QPainter>

HistogramScaleStrip::HistogramScaleStrip(HistogramBackground* background)
    : QWidget(background), m_pBackground(background)
{
    setObjectName(QStringLiteral("histogramScaleStrip"));
    // Filled so that histograms sliding underneath do not show through the labels.
    setAutoFillBackground(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void HistogramScaleStrip::follow()
{
    // A scroll area moves its widget to the left of its viewport: the part in view starts that far in.
    const int inView = m_pBackground->x() < 0 ? -m_pBackground->x() : 0;
    // These are the background's coordinates: with the background at x -120 the strip goes to 120,
    // the left edge in view. Sharing the full height makes lineHeights return the same y values
    // here as for the lines.
    setGeometry(inView, 0, m_pBackground->leftMargin(), m_pBackground->height());
    raise();
}

void HistogramScaleStrip::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QVector<int> heights = HistogramBackgroundGeometry::lineHeights(
        height(), m_pBackground->topMargin(), m_pBackground->bottomMargin(), m_pBackground->percentageScale());
    const QStringList labels = HistogramBackgroundGeometry::lineLabels(m_pBackground->percentageScale());
    const int textHeight = QFontMetrics(font()).height();
    for (int i = 0; i < heights.size() && i < labels.size(); ++i)
        painter.drawText(HistogramBackgroundGeometry::labelRect(heights.at(i), width(), textHeight),
                         Qt::AlignRight | Qt::AlignVCenter, labels.at(i));
}

#include "moc_HistogramScaleStrip.cpp"
