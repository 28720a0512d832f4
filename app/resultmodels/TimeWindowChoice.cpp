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

QString TimeWindowChoice::statementFor(QSqlDatabase& db, const QString& statement, const QMap<QString, QVariant>& binds,
                                       int pageSize)
{
    using Factory = ResultToolRowHybridFilterFactory;
    // A date-and-time window first: it is the narrower one where both are set (a window of days and hours).
    struct Road {
        QString searched;
        QString count;
        const char* begin;
        const char* end;
    };
    const Road roads[] = {
        {Factory::dateTimeWindowSearched(statement), Factory::dateTimeWindowCount(), ":BeginDateTime", ":EndDateTime"},
        {Factory::timeWindowSearched(statement), Factory::timeWindowCount(), ":BeginTime", ":EndTime"}};
    if (!db.isOpen() || (roads[0].searched.isEmpty() && roads[1].searched.isEmpty()))
        return statement;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The largest row id stands for the number of results (deleted ones only make it larger): one step down the
    // table's tree.
    if (!query.exec(QStringLiteral("SELECT MAX(rowid) FROM Result_table")) || !query.next())
        return statement;
    const qint64 most = bound(query.value(0).toLongLong(), pageSize);
    query.finish();
    for (const Road& road : roads) {
        if (road.searched.isEmpty() || !query.prepare(road.count))
            continue;
        for (const char* name : {road.begin, road.end})
            query.bindValue(QLatin1String(name), binds.value(QLatin1String(name)));
        query.bindValue(QStringLiteral(":timeWindowBound"), most + 1);
        const bool within = query.exec() && query.next() && query.value(0).toLongLong() <= most;
        query.finish();
        if (within)
            return road.searched;
    }
    return statement;
}
