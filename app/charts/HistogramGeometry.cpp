/*
 * Computes the pixel positions of a bar chart from plain numbers. The height gives the base line,
 * the base line and the scale ends give the factor, and both go into barTop and barRect. The bar's
 * top then decides where its title goes.
 */
#include "charts/HistogramGeometry.h"

#include <QPoint>

#include <algorithm>
#include <cmath>

namespace {

// Cut toward zero, held to a range a pixel coordinate can take without overflow.
int histogramPixel(double value)
{
    // barRect adds two held values; their sum stays within 2.0e9 and so still fits an int.
    constexpr double kLimit = 1.0e9;
    // NaN would pass through std::clamp unchanged, and casting it to int is undefined.
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

} // namespace

float HistogramGeometry::baseLine(int height)
{
    return static_cast<float>(height - kTitleBandHeight);
}

float HistogramGeometry::scaleFactor(float baseLine, int startScale, int endScale)
{
    if (startScale == endScale) {
        return baseLine / 1.0f;
    }
    // Widened before subtracting, because the difference of two ints can exceed the int range.
    const float range = static_cast<float>(static_cast<qint64>(endScale) - static_cast<qint64>(startScale));
    return baseLine / range;
}

int HistogramGeometry::barWidth(int width, int barCount)
{
    return (width - kRightGap) / (barCount == 0 ? 1 : barCount);
}

int HistogramGeometry::barTop(int value, float scaleFactor, float baseLine)
{
    return histogramPixel(static_cast<double>(baseLine - static_cast<float>(value) * scaleFactor));
}

QRect HistogramGeometry::barRect(int index, int barWidth, int value, float scaleFactor, float baseLine)
{
    const int top = barTop(value, scaleFactor, baseLine);
    const int bottom = histogramPixel(static_cast<double>(static_cast<float>(value) * scaleFactor)) + top - 1;
    const int left = index * barWidth;
    return QRect(QPoint(left, top), QPoint(left + barWidth - 1, bottom));
}

HistogramGeometry::TitlePlacement HistogramGeometry::titlePlacement(int index, int barWidth, int titleWidth, int barTop)
{
    const double rise = titleWidth * kSin15;
    TitlePlacement placement;
    // A title 100 wide rises about 25.9. With the bar's top at 60 there is room for 40, so it
    // starts at y 40; with the top at 40 there is room for only 20, so it starts at about 85.9.
    if (rise > barTop - kBarTitleHeight) {
        placement.origin = QPointF(index * barWidth, rise + barTop + kBarTitleHeight);
        placement.insideBar = true;
    } else {
        placement.origin = QPointF(index * barWidth, barTop - kBarTitleHeight);
    }
    return placement;
}

QRect HistogramGeometry::titleBand(const QSize& size)
{
    return QRect(QPoint(0, size.height() - kTitleBandHeight), QPoint(size.width() - 1, size.height() - 1));
}

bool HistogramGeometry::overBars(int y, int height)
{
    return y < height - kTitleBandHeight;
}
