// Filter: one filter condition as a column filter menu hands it to the result models: named values, the
// comparison of each, the SQL function a value is compared through, the connectors between comparisons,
// where the condition applies and the in-memory test of loaded rows. Values stay values: the result models
// bind them and take the column names from their own tables. Meta type "Filter".
// Not thread-safe: a plain value, copied into every signal that carries it.
#pragma once

#include "filters/FilterConfiguration.h"
#include "utils/FilterConditions.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QVariant>

struct Filter {
    // "Value" for a single choice; "BeginDate"/"EndDate", "BeginTime"/"EndTime", "MIN"/"MAX" for intervals;
    // further names ("workgroup") where a kind needs them.
    QMap<QString, QVariant> values;
    // The comparison of each named value: "=", "<>", ">=", "<=", " LIKE ".
    QMap<QString, QString> operators;
    // The SQL function a named value is compared through ("date", "time"); none: the bare column.
    QMap<QString, QString> functions;
    // Element i-1 joins the comparisons i-1 and i, taken in ascending order of their names.
    QList<QString> connectors;
    Enum_FilterApplication applyType = FILTER_APPLY_RESULT;
    // The test of a loaded row's cell value; null when the condition is used in SQL only.
    FilterCondition match = nullptr;
};

Q_DECLARE_METATYPE(Filter)
