// HistogramBackgroundGeometry: the heights of a HistogramBackground's scale lines: one line per percentage step
// of a 0 to 100 scale, both ends included, the 0 % line on the bottom margin and the 100 % line on the top
// margin. A step that does not divide 100 gives the whole steps it holds, spread over the full height. No lines
// for a step that is not above 0 or above 100, and no more than kMaxLines for a tiny one. Each line may carry
// the percentage it stands for as a label in the left margin.
// Pure: no widget is touched.
#pragma once

#include <QRect>
#include <QStringList>
#include <QVector>

class HistogramBackgroundGeometry {
public:
    static constexpr int kMaxLines = 10000;

    // The number of steps between the 0 % and the 100 % line; 0 when no line is drawn.
    static int stepCount(float percentageScale);
    // The y of each line, from the 0 % line upwards (downwards when the margins exceed the height).
    static QVector<int> lineHeights(int height, int topMargin, int bottomMargin, float percentageScale);
    // The label of each line, from the 0 % line upwards: the percentage the line stands for ("0%", "10%", ...,
    // "100%"; "33.3%" and "66.7%" for a step of 30, whose three whole steps share the height).
    static QStringList lineLabels(float percentageScale);
    // The box of a line's label: right-aligned in the left margin (less a gap), centred on the line's y.
    static QRect labelRect(int lineHeight, int leftMargin, int textHeight);
    static constexpr int kLabelGap = 4;
};
