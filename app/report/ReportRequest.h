// ReportRequest: what the report panel asks of a report thread for one refresh: the request's token (the
// panel's count of refreshes; a reply carries it back and the panel keeps only its latest), the selected tree
// item's kind and values, and the active filter profile as factory filters keyed by column name (see
// ReportFilters). Meta type "ReportRequest".
// Not thread-safe: a plain value, copied into the thread that runs it.
#pragma once

#include "filters/Filter.h"

#include <QMap>
#include <QMetaType>
#include <QString>
#include <QVariantList>

struct ReportRequest {
    quint64 token = 0;
    int selectionKind = 0;
    QVariantList selectionValues;
    QMap<QString, Filter> filters;
};

Q_DECLARE_METATYPE(ReportRequest)
