#include "maintenance/OptnDbArchiveIndexes.h"

#include "database/Datas.h"
#include "database/HeldFileWait.h"
#include "database/StatementCancel.h"
#include "database/TransactionGuard.h"
#include "utils/AppLog.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {
const char* const kOptnDbArchiveIndexesUnit = "OptnDbArchiveIndexes";
const QString kCreate = QStringLiteral("CREATE INDEX ");

// The names of the indexes of schema.
bool indexesOf(QSqlDatabase& db, const QString& schema, QStringList& names)
{
    names.clear();
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT name FROM ") + schema
                    + QStringLiteral(".sqlite_master WHERE type = 'index'"))) {
        APP_CRITICAL(kOptnDbArchiveIndexesUnit, QStringLiteral("SQL Error : ") + query.lastError().text());
        return false;
    }
    while (query.next())
        names << query.value(0).toString().toLower();
    return true;
}

// The table of an index's statement ("CREATE INDEX ... name ON table (...)").
QString tableOf(const QString& statement)
{
    const QString on = QStringLiteral(" ON ");
    const int from = statement.indexOf(on);
    if (from < 0)
        return QString();
    const int start = from + on.size();
    int end = start;
    while (end < statement.size() && statement.at(end) != QLatin1Char(' ') && statement.at(end) != QLatin1Char('('))
        ++end;
    return statement.mid(start, end - start);
}

// The steps the statement takes for each row of its table: those of its loops, the read of the rows and the write
// of the sorted keys (each ends on a step back to its first). 0 when its program cannot be read.
qint64 stepsPerRow(QSqlDatabase& db, const QString& statement)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("EXPLAIN ") + statement))
        return 0;
    qint64 steps = 0;
    while (query.next()) {
        const qint64 at = query.value(0).toLongLong();
        const QString opcode = query.value(1).toString();
        const qint64 to = query.value(3).toLongLong();
        if ((opcode == QLatin1String("Next") || opcode == QLatin1String("SorterNext")) && to <= at)
            steps += at - to + 1;
    }
    return steps;
}

// The WHERE clause of a partial index's statement (the template's own: "... (columns) WHERE clause"), or nothing.
QString whereOf(const QString& statement)
{
    const QString where = QStringLiteral(") WHERE ");
    const int from = statement.lastIndexOf(where, -1, Qt::CaseInsensitive);
    if (from < 0)
        return QString();
    QString clause = statement.mid(from + where.size()).trimmed();
    if (clause.endsWith(QLatin1Char(';')))
        clause.chop(1);
    return clause;
}

// The rows of table in schema that where takes (all of them when empty); 0 when they cannot be counted.
qint64 rowsOf(QSqlDatabase& db, const QString& schema, const QString& table, const QString& where)
{
    QSqlQuery query(db);
    if (table.isEmpty()
        || !query.exec(QStringLiteral("SELECT count(*) FROM ") + schema + QLatin1Char('.') + table
                       + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where))
        || !query.next())
        return 0;
    return query.value(0).toLongLong();
}
} // namespace

bool OptnDbArchiveIndexes::drop(QSqlDatabase& db, const QString& schema)
{
    QList<QPair<QString, QString>> indexes;
    if (!Datas::templateIndexes(indexes))
        return false;
    TransactionGuard transaction(
        db, TRANSACTION_LOG(Loggable::CRITICAL, kOptnDbArchiveIndexesUnit, QStringLiteral("SQL Error : ")));
    bool ok = transaction.began();
    QSqlQuery query(db);
    for (auto index = indexes.cbegin(); ok && index != indexes.cend(); ++index) {
        ok = query.exec(QStringLiteral("DROP INDEX IF EXISTS ") + schema + QLatin1Char('.') + index->first);
        if (!ok)
            APP_CRITICAL(kOptnDbArchiveIndexesUnit, QStringLiteral("SQL Error : ") + query.lastError().text());
    }
    return ok && transaction.commit();
}

bool OptnDbArchiveIndexes::missing(QSqlDatabase& db, const QString& schema, QStringList& statements)
{
    statements.clear();
    QList<QPair<QString, QString>> indexes;
    QStringList present;
    if (!Datas::templateIndexes(indexes) || !indexesOf(db, schema, present))
        return false;
    // The index's name after the schema's: the template's statement with it ("CREATE INDEX name ON table ...").
    for (const auto& index : indexes)
        if (!present.contains(index.first.toLower()) && index.second.startsWith(kCreate))
            statements << kCreate + QStringLiteral("IF NOT EXISTS ") + schema + QLatin1Char('.')
                              + index.second.mid(kCreate.size());
    return true;
}

OptnDbArchiveIndexes::Made OptnDbArchiveIndexes::make(QSqlDatabase& db, const QString& schema,
                                                      const std::function<void(int, int)>& told,
                                                      const std::function<bool()>& stopped, bool* held,
                                                      const std::function<void(int, int, int)>& share, int shareEveryMs)
{
    if (held)
        *held = false;
    QStringList statements;
    if (!missing(db, schema, statements))
        return Made::FAILED;
    const int total = static_cast<int>(statements.size());
    if (told)
        told(0, total);
    QElapsedTimer sinceTold;
    sinceTold.start();
    // Of the statement running: its questions so far, the steps its rows take, the share last told.
    qint64 asked = 0;
    qint64 steps = 0;
    int shared = 0;
    int made = 0;
    const StatementCancel cancel(db, [&] {
        ++asked;
        if (share && steps > 0) {
            const int percent = static_cast<int>(std::min<qint64>(99, asked * StatementCancel::kSteps * 100 / steps));
            if (percent > shared && sinceTold.elapsed() >= shareEveryMs) {
                shared = percent;
                share(made, total, percent);
                sinceTold.restart();
            }
        }
        return stopped && stopped();
    });
    QHash<QPair<QString, QString>, qint64> rows; // of each table and WHERE clause, counted once
    QSqlQuery query(db);
    for (; made < total; ++made) {
        if (stopped && stopped())
            return Made::STOPPED;
        const QString& statement = statements.at(made);
        steps = 0;
        if (share) {
            // A partial index's statement takes only the rows of its WHERE clause through all its steps.
            const QPair<QString, QString> taken(tableOf(statement), whereOf(statement));
            if (!rows.contains(taken))
                rows.insert(taken, rowsOf(db, schema, taken.first, taken.second));
            steps = rows.value(taken) * stepsPerRow(db, statement);
        }
        asked = 0;
        shared = 0;
        // One statement, committed on its own: SQLite reads the table once, sorts the keys and writes the index's
        // pages in their order.
        if (!query.exec(statement)) {
            if (stopped && stopped())
                return Made::STOPPED;
            const QString text = QStringLiteral("SQL Error : ") + query.lastError().text()
                                 + QStringLiteral(" from query ") + statement;
            const bool refused = HeldFileWait::isHeld(query.lastError());
            if (held)
                *held = refused;
            if (refused)
                APP_WARNING(kOptnDbArchiveIndexesUnit, text);
            else
                APP_CRITICAL(kOptnDbArchiveIndexesUnit, text);
            return Made::FAILED;
        }
        query.finish();
        steps = 0;
        if (told)
            told(made + 1, total);
        sinceTold.restart();
    }
    return Made::ALL;
}
