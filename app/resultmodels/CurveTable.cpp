/*
 * Loads the rows of an executed query completely, then answers lookups by scanning them from the
 * top. The query must be set before a lookup can find anything.
 */
#include "resultmodels/CurveTable.h"

#include "resultmodels/StoredGuid.h"

#include <QSqlQuery>
#include <QSqlRecord>

CurveTable::CurveTable(QObject* parent) : QSqlTableModel(parent, QSqlDatabase()) {}

CurveTable::~CurveTable() = default;

void CurveTable::setCurveQuery(const QSqlQuery& query)
{
    setQuery(query);
    // The base model may fetch rows in batches; without this loop rowCount() would cover only
    // those fetched so far, and a later curve would be missed.
    while (canFetchMore())
        fetchMore();
}

QString CurveTable::curveGuidOfSpindle(const int& spindleId) const
{
    for (int row = 0; row < rowCount(); ++row) {
        const QSqlRecord curve = record(row);
        if (curve.value(QStringLiteral("curve_spindleID")).toInt() != spindleId)
            continue;
        return StoredGuid::text(StoredGuid::half(curve.value(QStringLiteral("curve_GUIDFirstPart"))),
                                StoredGuid::half(curve.value(QStringLiteral("curve_GUIDSecondPart"))));
    }
    return QString();
}

#include "moc_CurveTable.cpp"
