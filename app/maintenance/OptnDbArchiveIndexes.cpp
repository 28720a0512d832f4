#include "maintenance/OptnDbArchiveIndexes.h"

#include "database/Datas.h"
#include "database/HeldFileWait.h"
#include "database/StatementCancel.h"
#include "database/TransactionGuard.h"
#include "utils/AppLog.h"

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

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
                                                      const std::function<bool()>& stopped, bool* held)
{
    if (held)
        *held = false;
    QStringList statements;
    if (!missing(db, schema, statements))
        return Made::FAILED;
    const int total = static_cast<int>(statements.size());
    if (told)
        told(0, total);
    const StatementCancel cancel(db, stopped);
    QSqlQuery query(db);
    for (int made = 0; made < total; ++made) {
        if (stopped && stopped())
            return Made::STOPPED;
        // One statement, committed on its own: SQLite reads the table once, sorts the keys and writes the index's
        // pages in their order.
        if (!query.exec(statements.at(made))) {
            if (stopped && stopped())
                return Made::STOPPED;
            const QString text = QStringLiteral("SQL Error : ") + query.lastError().text()
                                 + QStringLiteral(" from query ") + statements.at(made);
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
        if (told)
            told(made + 1, total);
    }
    return Made::ALL;
}
