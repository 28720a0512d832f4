/*
 * Turns a percentage step into line positions, label texts and label boxes. Both list builders
 * take their length from stepCount, so entry i of the heights belongs to entry i of the labels.
 */
#include "charts/HistogramBackgroundGeometry.h"

#include <QLatin1Char>

#include <algorithm>
#include <cmath>

int HistogramBackgroundGeometry::stepCount(float percentageScale)
{
    // Written as a negated test so that NaN, which compares false, also gives 0.
    if (!(percentageScale > 0.0f)) {
        return 0;
    }
    const float steps = 100.0f / percentageScale;
    // Tested before the cast, since converting a float beyond the int range is undefined; a tiny
    // scale can even make the quotient infinite.
    if (!std::isfinite(steps) || steps >= static_cast<float>(kMaxLines)) {
        return kMaxLines;
    }
    return static_cast<int>(steps);
}

QVector<int> HistogramBackgroundGeometry::lineHeights(int height, int topMargin, int bottomMargin,
                                                      float percentageScale)
{
    QVector<int> heights;
    const int count = stepCount(percentageScale);
    if (count == 0) {
        return heights;
    }
    // Height 230 with margins 10 and 20 leaves 200; a scale of 25 then gives four steps of 50 and
    // the heights 210, 160, 110, 60 and 10.
    const int usable = height - topMargin - bottomMargin;
    const float step = static_cast<float>(usable) / static_cast<float>(count);
    heights.reserve(count + 1);
    for (int i = 0; i <= count; ++i) {
        heights.append(static_cast<int>(static_cast<float>(height) - static_cast<float>(i) * step
                                        - static_cast<float>(bottomMargin)));
    }
    return heights;
}

QStringList HistogramBackgroundGeometry::lineLabels(float percentageScale)
{
    QStringList labels;
    const int count = stepCount(percentageScale);
    if (count == 0) {
        return labels;
    }
    labels.reserve(count + 1);
    for (int i = 0; i <= count; ++i) {
        labels.append(QString::number(i * 100.0 / count, 'g', 3) + QLatin1Char('%'));
    }
    return labels;
}

QRect HistogramBackgroundGeometry::labelRect(int lineHeight, int leftMargin, int textHeight)
{
    return QRect(0, lineHeight - textHeight / 2, std::max(0, leftMargin - kLabelGap), textHeight);
}
