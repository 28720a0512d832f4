// StatisticsFilters: what the statistics page's controls turn into: the date interval of a preset of the
// interval combos (computed from an injected today), the pattern of the PSet-number text and the filter that
// text selects, and the date and time-of-day filter of a tab.
// Pure functions.
#pragma once

#include "filters/Filter.h"

#include <QDate>
#include <QPair>
#include <QString>
#include <QTime>
#include <QValidator>

class StatisticsFilters {
public:
    // The presets of the interval combos, in index order.
    enum Preset : int {
        Custom = 0,
        Today = 1,
        Yesterday = 2,
        ThisWeek = 3,
        LastWeek = 4,
        ThisMonth = 5,
        LastMonth = 6,
        ThisYear = 7,
        LastYear = 8
    };

    // The first and last day (both inclusive) of the preset on the day today; an invalid pair for Custom and
    // any index that names no preset.
    static QPair<QDate, QDate> presetInterval(int index, const QDate& today);

    // The pattern the PSet-number text must match: numbers from 1 joined by ";" (a blank before the last one),
    // or a range "first-last".
    static QString numberPattern();
    // What the line edit's validator of that pattern says of the text: Acceptable (a whole match), Intermediate
    // (it may still become one: kept while typing) or Invalid (refused).
    static QValidator::State validateNumberText(const QString& text);
    // The filter on the PSet number that the text selects: "a-b" from a to b, "a-" from a up, "a;b; c" each
    // of them, otherwise the one number; a part that reads as no number reads 0.
    static Filter numberFilter(const QString& text);

    // The date and time-of-day conditions of a tab: the date of the column from startDate to endDate when
    // applyDate, its time of day from startTime to endTime when applyTime, joined by AND. No condition when
    // neither applies.
    static Filter dateTimeFilter(bool applyDate, const QDate& startDate, const QDate& endDate, bool applyTime,
                                 const QTime& startTime, const QTime& endTime);
};
