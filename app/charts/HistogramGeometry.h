// HistogramGeometry: what a Histogram draws, from its size, its scale and its bars: the base line 20 pixels above
// the bottom (the title band below it), the pixels per scale unit, the bar width (the width less 10 shared by
// the bars), each bar's rectangle standing on the base line, and where each bar's slanted title goes: above the
// bar when its rise fits there, else inside the bar's top (in white). Rectangles are the pixels they cover.
// Pure: no widget is touched.
#pragma once

#include <QPointF>
#include <QRect>
#include <QSize>

class HistogramGeometry {
public:
    static constexpr int kTitleBandHeight = 20;
    static constexpr int kBarTitleHeight = 20;
    static constexpr int kRightGap = 10;
    // The slant of the bar titles, in degrees (counter-clockwise), and the sine the room above a bar is
    // measured with.
    static constexpr double kTitleAngle = -30.0;
    static constexpr double kSin15 = 0.25881904510252074;

    struct TitlePlacement {
        QPointF origin; // the title's top left corner, before the painter turns by kTitleAngle
        bool insideBar = false; // no room above the bar: drawn in white from inside its top
    };

    static float baseLine(int height);
    // Pixels per scale unit: the base line over the scale range, over 1 when both ends are equal.
    static float scaleFactor(float baseLine, int startScale, int endScale);
    static int barWidth(int width, int barCount);
    static int barTop(int value, float scaleFactor, float baseLine);
    static QRect barRect(int index, int barWidth, int value, float scaleFactor, float baseLine);
    static TitlePlacement titlePlacement(int index, int barWidth, int titleWidth, int barTop);
    static QRect titleBand(const QSize& size);
    // Whether a pointer at that height is over the bars (not over the title band).
    static bool overBars(int y, int height);
};
