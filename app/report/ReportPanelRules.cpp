/*
 * Turns codes, counts and percentages into the colours, texts and sizes that the report's figures
 * show, in functions that keep no state and touch no widget. Monitoring codes are split into type
 * and status and looked up in one table; stop-source codes index another directly. A code without
 * a colour gives an invalid QColor, which a caller can test with isValid(). Texts for counts and
 * shares are built from the same few formatting functions, so they look alike in each figure.
 */
#include "report/ReportPanelRules.h"

#include <QLatin1Char>
#include <QLatin1String>

#include <algorithm>
#include <cmath>

namespace ReportPanelRules {

namespace {

// Signed parts, so that the table row without colours can hold -1.
struct Rgb {
    int red;
    int green;
    int blue;
};

// Statuses 1 (low), 2 (OK), 3 (high) and 4 (abort) of the monitoring types 0 to 16; type 4 has no colours.
constexpr int kColouredTypeCount = 17;
// The row is the type and the column is the status minus 1, so the order of the rows matters. With
// four columns, kStatusesPerType must not exceed 5.
constexpr Rgb kMonitoringColours[kColouredTypeCount][4] = {
    {{240, 195, 0}, {127, 221, 76}, {255, 111, 125}, {237, 237, 237}},
    {{239, 210, 66}, {130, 196, 108}, {252, 93, 93}, {206, 206, 206}},
    {{255, 228, 54}, {1, 215, 88}, {158, 14, 64}, {121, 128, 129}},
    {{209, 182, 6}, {159, 232, 85}, {199, 44, 72}, {204, 204, 204}},
    {{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}},
    {{255, 203, 96}, {24, 57, 30}, {233, 56, 63}, {199, 208, 204}},
    {{240, 227, 107}, {86, 130, 3}, {191, 48, 48}, {175, 175, 175}},
    {{232, 214, 48}, {9, 106, 9}, {189, 74, 79}, {158, 158, 158}},
    {{205, 205, 13}, {176, 242, 182}, {164, 36, 36}, {127, 127, 127}},
    {{255, 255, 33}, {0, 86, 27}, {150, 0, 24}, {103, 113, 121}},
    {{255, 222, 117}, {23, 87, 50}, {109, 7, 26}, {90, 94, 107}},
    {{238, 209, 83}, {58, 157, 35}, {107, 13, 13}, {96, 96, 96}},
    {{254, 248, 108}, {27, 79, 8}, {237, 0, 0}, {48, 48, 48}},
    {{199, 207, 0}, {135, 233, 144}, {254, 27, 0}, {70, 63, 50}},
    {{210, 203, 15}, {158, 253, 56}, {255, 9, 33}, {118, 111, 100}},
    {{239, 216, 7}, {103, 159, 90}, {207, 10, 29}, {0, 0, 0}},
    {{254, 227, 71}, {112, 141, 35}, {169, 17, 1}, {18, 13, 22}},
};
// Its row only keeps the later types at their own index; monitoringColor turns this type away
// before the lookup.
constexpr int kTypeWithoutColours = 4;
constexpr Rgb kUnknownStatusColour = {150, 150, 150};

// The position in the table is the stop-source code: code 2 gives (252, 93, 93). Inserting a
// colour in the middle shifts those after it.
constexpr int kStopSourceColourCount = 28;
constexpr Rgb kStopSourceColours[kStopSourceColourCount] = {
    {255, 111, 125}, {136, 6, 206},  {252, 93, 93},   {233, 56, 63},  {199, 44, 72},   {127, 127, 127}, {191, 48, 48},
    {86, 115, 154},  {127, 221, 76}, {254, 227, 71},  {231, 168, 84}, {130, 196, 108}, {254, 163, 71},  {250, 164, 1},
    {43, 250, 250},  {34, 66, 124},  {66, 91, 138},   {24, 57, 30},   {237, 237, 237}, {84, 114, 174},  {133, 83, 15},
    {167, 103, 38},  {189, 74, 79},  {206, 206, 206}, {157, 62, 12},  {126, 51, 0},    {91, 60, 17},    {88, 41, 0},
};
constexpr int kUnknownStopSource = -1;

QColor colourOf(const Rgb& rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

} // namespace

// Division truncates towards zero, so a small negative code gives type 0 with a negative status.
// For a negative type the status is the code itself. Callers must check both parts.
MonitoringCode splitMonitoringCode(int code)
{
    MonitoringCode split;
    split.typeIndex = code / kStatusesPerType;
    split.status = split.typeIndex > 0 ? code - kStatusesPerType * split.typeIndex : code;
    return split;
}

// Both parts are checked before they index the table. Example: the code 2 * kStatusesPerType + 1
// has type 2 and status 1, hence (255, 228, 54).
QColor monitoringColor(int code)
{
    const MonitoringCode split = splitMonitoringCode(code);
    if (split.typeIndex < 0 || split.typeIndex >= kColouredTypeCount || split.typeIndex == kTypeWithoutColours)
        return QColor();
    if (split.status < 0 || split.status >= kStatusesPerType)
        return QColor();
    // Status 0 has no column, and status - 1 would point before the row; it gets one grey for all
    // coloured types.
    if (split.status == 0)
        return colourOf(kUnknownStatusColour);
    return colourOf(kMonitoringColours[split.typeIndex][split.status - 1]);
}

// -1 is black and 0 to 27 come from the table; anything else is invalid.
QColor stopSourceColor(int code)
{
    if (code == kUnknownStopSource)
        return QColor(0, 0, 0);
    if (code < 0 || code >= kStopSourceColourCount)
        return QColor();
    return colourOf(kStopSourceColours[code]);
}

QString noCountText()
{
    return QStringLiteral("---");
}

QString countText(double count)
{
    // A count is drawn whole at every size: six significant digits would round a million and more into exponent
    // form ("5.76424e+06").
    return QString::number(count, 'f', 0);
}

// Takes a value already in percent: 12.5 gives "12.50%". The overload with two arguments takes
// counts instead.
QString percentText(double percent)
{
    return QString::number(percent, 'f', 2) + QLatin1Char('%');
}

ShareBar shareBar(double percent)
{
    // Not above 0 (NaN included) is no share at all.
    const double share = percent > 0.0 ? std::min(percent, 100.0) : 0.0;
    ShareBar bar;
    // The size is in hundredths of a percent, and the title is made from the rounded size so that
    // both agree: 33.333 gives 3333 and "33.33%", 150 gives 10000 and "100.00%".
    bar.size = static_cast<int>(std::llround(share * 100.0));
    bar.title = percentText(bar.size / 100.0);
    return bar;
}

QString percentText(double part, double total)
{
    // Written as a negation so that a NaN total is caught along with 0 and negative ones. 1 of 8
    // gives "12.50%".
    if (!(total > 0.0))
        return QString();
    return percentText(part / total * 100.0);
}

CountLabels countLabels(double okCount, double nokCount)
{
    CountLabels labels;
    const double total = okCount + nokCount;
    // Without results both counts read "---" and the slice texts are left unset. With 3 OK and 1
    // NOK the labels are "3", "1", "75.00%" and "25.00%".
    if (!(total > 0.0)) {
        labels.okCount = noCountText();
        labels.nokCount = noCountText();
        return labels;
    }
    labels.okCount = countText(okCount);
    labels.nokCount = countText(nokCount);
    labels.okSlice = percentText(okCount, total);
    labels.nokSlice = percentText(nokCount, total);
    return labels;
}

// Wide enough for the title and its margin, but never below the given minimum.
int histogramWidth(int titleWidth, int minimum)
{
    return std::max(minimum, titleWidth + kHistogramTitleMargin);
}

int legendRowMinimumWidth(int textWidth)
{
    return textWidth + kLegendTextMargin;
}

} // namespace ReportPanelRules
