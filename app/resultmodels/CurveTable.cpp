#include "resultmodels/CurveTable.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// A stored GUID half: the decimal text of the unsigned half, or of the signed 64-bit number an older writer made
// of a half at or above 2^63.
quint64 curveTableHalf(const QVariant& stored)
{
    const QString text = stored.toString().trimmed();
    bool ok = false;
    const quint64 value = text.toULongLong(&ok);
    if (ok)
        return value;
    return static_cast<quint64>(text.toLongLong());
}

} // namespace

CurveTable::CurveTable(QObject* parent) : QSqlTableModel(parent, QSqlDatabase()) {}

CurveTable::~CurveTable() = default;

void CurveTable::setCurveQuery(const QSqlQuery& query)
{
    setQuery(query);
    while (canFetchMore())
        fetchMore();
}

QString CurveTable::curveGuidOfSpindle(const int& spindleId) const
{
    for (int row = 0; row < rowCount(); ++row) {
        const QSqlRecord curve = record(row);
        if (curve.value(QStringLiteral("curve_spindleID")).toInt() != spindleId)
            continue;
        const quint64 first = curveTableHalf(curve.value(QStringLiteral("curve_GUIDFirstPart")));
        const quint64 second = curveTableHalf(curve.value(QStringLiteral("curve_GUIDSecondPart")));
        if (first == 0 && second == 0)
            return QString();
        return QStringLiteral("%1%2")
            .arg(first, 16, 16, QLatin1Char('0'))
            .arg(second, 16, 16, QLatin1Char('0'))
            .toUpper();
    }
    return QString();
}
