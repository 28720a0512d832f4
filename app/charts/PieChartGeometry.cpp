/*
 * Turns item values and a widget size into angles, boxes and indexes, each function working from
 * its arguments alone. slices and labelRects walk the values in the same order with a running
 * angle, so entry i of either result belongs to value i; slices counts in sixteenths of a degree,
 * labelRects in degrees.
 */
#include "charts/PieChartGeometry.h"

#include <QtMath>

#include <cmath>

QRectF PieChartGeometry::pieRect(const QSize& widgetSize)
{
    return QRectF(0, 0, widgetSize.width() - 2, widgetSize.height() - 2);
}

QVector<PieChartGeometry::Slice> PieChartGeometry::slices(const QVector<double>& values, double total)
{
    QVector<Slice> result;
    if (total == 0.0) {
        return result;
    }
    const double perUnit = kFullTurn / total;
    double start = 0.0;
    result.reserve(values.size());
    for (double value : values) {
        const double span = perUnit * value;
        // Only the stored numbers are cut; the running sum keeps its fraction, so rounding does
        // not pile up. Values 1 and 6 with total 7 give spans 822 and 4937, the second starting at
        // 822.
        result.append(Slice{static_cast<int>(start), static_cast<int>(span)});
        start += span;
    }
    return result;
}

QVector<QRect> PieChartGeometry::labelRects(const QVector<double>& values, double total, const QSize& widgetSize)
{
    QVector<QRect> result(values.size());
    if (total == 0.0) {
        return result;
    }
    const int width = widgetSize.width() - 2;
    const int height = widgetSize.height() - 2;
    const int radius = width / 4;
    const int centreX = width / 2;
    const int centreY = height / 2;
    double from = 0.0;
    for (int i = 0; i < values.size(); ++i) {
        const double to = from + values[i] * 360.0 / total;
        const double middle = qDegreesToRadians((from + to) / 2.0);
        // In a 202 by 202 widget the first of two equal values has its middle at 90 degrees: x = 0
        // + 100 - 50 = 50 and y = -50 + 100 = 50. The sine is negated because widget y grows
        // downwards.
        const int x = static_cast<int>(std::cos(middle) * radius + centreX - kLabelWidth / 2);
        const int y = static_cast<int>(-std::sin(middle) * radius + centreY);
        if (values[i] > 0) {
            result[i] = QRect(x, y, kLabelWidth, kLabelHeight);
        }
        from = to;
    }
    return result;
}

QRect PieChartGeometry::squareFit(const QRect& given)
{
    const int w = given.width();
    const int h = given.height();
    if (h < w) {
        return QRect(given.x() + (w - h) / 2, given.y(), h, h);
    }
    if (w < h) {
        return QRect(given.x(), given.y() + (h - w) / 2, w, w);
    }
    return given;
}

std::optional<int> PieChartGeometry::indexAt(const QColor& pixel, const QColor& selectionColor,
                                             const QVector<QColor>& sliceColors)
{
    // Tested before the search, so a slice whose own colour equals the selection colour also gives
    // no index.
    if (pixel == selectionColor) {
        return std::nullopt;
    }
    return sliceColors.indexOf(pixel);
}
