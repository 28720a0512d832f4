// ReportFilters: a filter profile (Settings::loadFilterProfile) turned into the report's query filters, keyed by
// the factory's column name: each configured column of the report's table becomes the filter its column menu's
// builder makes; the date, the time of day and the date-time intervals (columns 1, 2 and 3) merge into one
// "res_date" filter, the first of them present giving it and the others adding their two bounds with "AND".
// Columns the report does not know are left out.
// Thread-safe: functions without state.
#pragma once

#include "filters/Filter.h"
#include "filters/FilterConfiguration.h"

#include <QMap>
#include <QString>

class ReportFilters {
public:
    static QMap<QString, Filter> fromProfile(const QMap<Enum_ProfileColumn, struct_FilterConfiguration>& profile);
    // The factory's column name of a profile column, empty for a column the report leaves out.
    static QString columnKey(int profileColumn);
    // filter with the bounds of extra appended, each joined by "AND" (the merge of the date filters).
    static Filter merged(const Filter& filter, const Filter& extra);
};
