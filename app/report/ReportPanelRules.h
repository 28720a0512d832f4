// ReportPanelRules: what the report panel shows, as plain values: the count labels and slice percentages of the
// results figure, the splitting of a monitoring code into its type and status, the slice colour of a code, the
// bar colour, size, title and width of a stop source and the width of a legend row.
// Thread-safe: pure functions.
#pragma once

#include <QColor>
#include <QString>

namespace ReportPanelRules {

// The number of monitoring types (indexes 0 to 19) and of statuses (0 to 4) in a monitoring code.
constexpr int kMonitoringTypeCount = 20;
constexpr int kStatusesPerType = 5;

// A monitoring code split: type index = code / 5 (truncated toward zero); status = code - 5 x type index when
// the type index is above 0, otherwise the code itself (so -1 is type 0, status -1).
struct MonitoringCode {
    int typeIndex = 0;
    int status = 0;

    bool operator==(const MonitoringCode& other) const
    {
        return typeIndex == other.typeIndex && status == other.status;
    }
};
MonitoringCode splitMonitoringCode(int code);

// The slice colour of a monitoring code: grey (150, 150, 150) for status 0 and a colour of its own for statuses
// 1 to 4 of the types 0 to 3 and 5 to 16; invalid for any other code.
QColor monitoringColor(int code);

// The bar colour of a stop source: a colour of its own for codes 0 to 27, black for -1, invalid otherwise.
QColor stopSourceColor(int code);

// The text shown when the selection holds no result.
QString noCountText();
// A count as a whole number at every size: 1234567 gives "1234567".
QString countText(double count);
// The share of part in total as a percentage with two decimals and "%" ("75.00%"); empty when total is not
// above 0 (no division by zero).
QString percentText(double part, double total);
// A stop-source percentage with two decimals and "%".
QString percentText(double percent);

// The bar of a share (a stop source's, or a PSet's OK or Not OK share on the statistics page): its size in
// hundredths of a percent (on a scale of 0 to kShareScaleEnd) and its title, both from the one share rounded to
// the hundredth (half away from zero; held to 0 to 100 %), so that the bar never stands a step off its title:
// 4.9999 gives 500 under "5.00%". Each share is rounded on its own, so the titles of a figure may add up to a
// hundredth more or less than 100 %.
constexpr int kShareScaleEnd = 10000;
struct ShareBar {
    int size = 0;
    QString title;

    bool operator==(const ShareBar& other) const { return size == other.size && title == other.title; }
};
ShareBar shareBar(double percent);

// The labels of the results figure: the two counts and the two slice labels. With no result (total 0) both
// counts read "---" and both slice labels are empty.
struct CountLabels {
    QString okCount;
    QString nokCount;
    QString okSlice;
    QString nokSlice;

    bool operator==(const CountLabels& other) const
    {
        return okCount == other.okCount && nokCount == other.nokCount && okSlice == other.okSlice
               && nokSlice == other.nokSlice;
    }
};
CountLabels countLabels(double okCount, double nokCount);

// The room a legend row leaves beside its text.
constexpr int kLegendTextMargin = 100;
// The minimum width of a legend row: its text's width in the row's font plus 100 pixels.
int legendRowMinimumWidth(int textWidth);

// The fixed width of a stop-source bar chart and the point size of its title.
constexpr int kHistogramWidth = 100;
constexpr int kHistogramTitlePointSize = 10;
// The room a stop-source chart leaves beside its title.
constexpr int kHistogramTitleMargin = 10;
// The width of a bar chart: minimum (100 pixels, a stop-source chart's), wider when its title (that width in the
// title font) needs more, so that the whole title shows.
int histogramWidth(int titleWidth, int minimum = kHistogramWidth);
// The room left of the bar charts for the percentage scale's labels, and above them for the top label.
constexpr int kScaleLabelsWidth = 44;
constexpr int kHistogramsTopMargin = 8;
// The bottom margin of the percentage background behind the bar charts.
constexpr int kHistogramsBottomMargin = 20;

} // namespace ReportPanelRules
