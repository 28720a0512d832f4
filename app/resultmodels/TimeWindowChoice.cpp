#include "resultmodels/TimeWindowChoice.h"

#include "resultmodels/ResultToolRowHybridFilterFactory.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>

qint64 TimeWindowChoice::bound(qint64 results, int pageSize)
{
    const double page = std::max(1, pageSize);
    const double rows = static_cast<double>(std::max<qint64>(0, results));
    return std::max<qint64>(static_cast<qint64>(page), static_cast<qint64>(std::sqrt(page * rows)));
}

QString TimeWindowChoice::statementFor(QSqlDatabase& db, const QString& rowStatement,
                                       const QMap<QString, QVariant>& binds, int pageSize)
{
    const QString searched = ResultToolRowHybridFilterFactory::timeWindowSearched(rowStatement);
    if (searched.isEmpty() || !db.isOpen())
        return rowStatement;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The largest row id stands for the number of results (deleted ones only make it larger): one step down the
    // table's tree.
    if (!query.exec(QStringLiteral("SELECT MAX(rowid) FROM Result_table")) || !query.next())
        return rowStatement;
    const qint64 most = bound(query.value(0).toLongLong(), pageSize);
    query.finish();
    if (!query.prepare(ResultToolRowHybridFilterFactory::timeWindowCount()))
        return rowStatement;
    for (const char* name : {":BeginTime", ":EndTime"})
        query.bindValue(QLatin1String(name), binds.value(QLatin1String(name)));
    query.bindValue(QStringLiteral(":timeWindowBound"), most + 1);
    if (!query.exec() || !query.next())
        return rowStatement;
    return query.value(0).toLongLong() <= most ? searched : rowStatement;
}
