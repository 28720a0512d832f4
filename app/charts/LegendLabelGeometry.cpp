/*
 * Splits an entry's size into fill, square and text rectangles, built from inclusive corner
 * points.
 */
#include "charts/LegendLabelGeometry.h"

#include <QPoint>

QRect LegendLabelGeometry::selectionRect(const QSize& size)
{
    return QRect(QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1));
}

QRect LegendLabelGeometry::squareRect(const QSize& size)
{
    // For an entry of 100 by 20, h is 19: the square covers pixels 1 to 18 and the text starts at
    // 22.
    const int h = size.height() - 1;
    return QRect(QPoint(1, 1), QPoint(h - 1, h - 1));
}

QRect LegendLabelGeometry::textRect(const QSize& size)
{
    const int w = size.width() - 1;
    const int h = size.height() - 1;
    return QRect(QPoint(h + 3, 0), QPoint(w, h));
}
