#include "resultmodels/TimeWindowChoice.h"

#include "resultmodels/ResultToolRowHybridFilterFactory.h"

#include <QSqlDatabase>
#include <QRegularExpression>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>

qint64 TimeWindowChoice::bound(qint64 results, int pageSize)
{
    const double page = std::max(1, pageSize);
    const double rows = static_cast<double>(std::max<qint64>(0, results));
    return std::max<qint64>(static_cast<qint64>(page), static_cast<qint64>(std::sqrt(page * rows)));
}

qint64 TimeWindowChoice::fileBound(QSqlDatabase& db, int pageSize)
{
    if (!db.isOpen())
        return -1;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The largest row id stands for the number of results (deleted ones only make it larger): one step down the
    // table's tree.
    if (!query.exec(QStringLiteral("SELECT MAX(rowid) FROM Result_table")) || !query.next())
        return -1;
    return bound(query.value(0).toLongLong(), pageSize);
}

QString TimeWindowChoice::forwardStatementFor(QSqlDatabase& db, const QString& statement,
                                              const QMap<QString, QVariant>& binds, int pageSize)
{
    const QString walked = ResultToolRowHybridFilterFactory::dateWindowWalked(statement);
    const qint64 most = walked.isEmpty() ? -1 : fileBound(db, pageSize);
    if (most >= 0) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (query.prepare(ResultToolRowHybridFilterFactory::dateWindowNewer())) {
            query.bindValue(QStringLiteral(":EndDate"), binds.value(QStringLiteral(":EndDate")));
            query.bindValue(QStringLiteral(":timeWindowBound"), most + 1);
            if (query.exec() && query.next() && query.value(0).toLongLong() <= most)
                return walked;
        }
    }
    return statementFor(db, statement, binds, pageSize);
}

QString TimeWindowChoice::statementFor(QSqlDatabase& db, const QString& statement, const QMap<QString, QVariant>& binds,
                                       int pageSize)
{
    using Factory = ResultToolRowHybridFilterFactory;
    // A date-and-time window first: it is the narrower one where both are set (a window of days and hours).
    struct Road {
        QString searched;
        QString count;
    };
    const Road roads[] = {{Factory::dateTimeWindowSearched(statement), Factory::dateTimeWindowCount()},
                          {Factory::timeWindowSearched(statement), Factory::timeWindowCount()}};
    if (!db.isOpen()
        || (roads[0].searched.isEmpty() && roads[1].searched.isEmpty()
            && Factory::dateWindowSearched(statement).isEmpty()))
        return statement;
    const qint64 most = fileBound(db, pageSize);
    if (most < 0)
        return statement;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The count of a statement with its values, at most limit: -1 when it fails.
    const auto counted = [&query, &binds](const QString& text, qint64 limit) {
        qint64 rows = -1;
        if (query.prepare(text)) {
            // Each placeholder of the text once, with the statement's value (none: NULL, which counts no row).
            static const QRegularExpression placeholder(QStringLiteral(":[A-Za-z_][A-Za-z0-9_]*"));
            auto found = placeholder.globalMatch(text);
            while (found.hasNext()) {
                const QString name = found.next().captured();
                if (name != QLatin1String(":timeWindowBound"))
                    query.bindValue(name, binds.value(name));
            }
            query.bindValue(QStringLiteral(":timeWindowBound"), limit);
            if (query.exec() && query.next())
                rows = query.value(0).toLongLong();
        }
        query.finish();
        return rows;
    };
    for (const Road& road : roads) {
        if (road.searched.isEmpty())
            continue;
        const qint64 rows = counted(road.count, most + 1);
        if (rows >= 0 && rows <= most)
            return road.searched;
    }
    // A window of days of a spindle or a tool: searched when it holds fewer results than the tool rows its walk
    // would read to the window (the spindle's rows, at most a hundred bounds of them counted).
    const QString days = Factory::dateWindowSearched(statement);
    const QString toolRows = Factory::toolRowsCount(statement);
    if (days.isEmpty() || toolRows.isEmpty())
        return statement;
    const qint64 walked = counted(toolRows, 100 * most);
    const qint64 window = walked >= 0 ? counted(Factory::dateWindowCount(), walked + 1) : -1;
    return window >= 0 && window <= walked ? days : statement;
}
