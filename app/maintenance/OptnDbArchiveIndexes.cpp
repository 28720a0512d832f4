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
#include <limits>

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

// The rows of table in schema that where takes (all of them when empty); 0 when they cannot be read. A whole
// table's are the span of its row ids, read by two seeks: the copy numbers an archive's rows in their order, so that
// the span is their count (more where rows left gaps, never fewer), while count(*) reads a whole index in one step
// of SQLite's that no stop can end. The rows of a WHERE clause are counted, a loop that the connection's progress
// handler is asked through.
qint64 rowsOf(QSqlDatabase& db, const QString& schema, const QString& table, const QString& where)
{
    if (table.isEmpty())
        return 0;
    const QString from = schema + QLatin1Char('.') + table;
    QSqlQuery query(db);
    if (!where.isEmpty()) {
        if (!query.exec(QStringLiteral("SELECT count(*) FROM ") + from + QStringLiteral(" WHERE ") + where)
            || !query.next())
            return 0;
        return query.value(0).toLongLong();
    }
    if (!query.exec(QStringLiteral("SELECT (SELECT max(rowid) FROM ") + from
                    + QStringLiteral("), (SELECT min(rowid) FROM ") + from + QLatin1Char(')'))
        || !query.next() || query.value(0).isNull() || query.value(1).isNull())
        return 0;
    // Row ids at both ends of 64 bits span more than a qint64 holds.
    const quint64 span = static_cast<quint64>(query.value(0).toLongLong())
                         - static_cast<quint64>(query.value(1).toLongLong());
    const qint64 most = std::numeric_limits<qint64>::max();
    return span >= static_cast<quint64>(most) ? most : static_cast<qint64>(span) + 1;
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
            // Asked again: a stop during the count of a WHERE clause's rows gave that count up.
            if (stopped && stopped())
                return Made::STOPPED;
            const qint64 perRow = stepsPerRow(db, statement);
            const qint64 counted = rows.value(taken);
            steps = perRow > 0 && counted > std::numeric_limits<qint64>::max() / perRow
                        ? std::numeric_limits<qint64>::max()
                        : counted * perRow;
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
