/*
 * Remembers, in a table of its own, the newest result of a controller's unit once that result is
 * archived: its number, the two halves of its GUID and its date. Two functions only build SQL for
 * the caller to run: the table is created first, then filled from Result_table while the archived
 * results are still there. The others read the rows, look for one given result or delete rows.
 * These first check that the table exists, and take a file without it as one that remembers
 * nothing.
 */
#include "database/ArchivedNewest.h"

#include "database/DatabaseStructureQueries.h"
#include "utils/AppLog.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
const char* const kArchivedNewestUnit = "ArchivedNewest";

void logFailure(const QSqlQuery& query)
{
    APP_CRITICAL(kArchivedNewestUnit,
                 QStringLiteral("SQL Error : ") + query.lastQuery() + QLatin1Char(' ') + query.lastError().text());
}

// The look-up of the table in the file, prepared on query.
void prepareTableLookUp(QSqlQuery& query)
{
    query.prepare(DatabaseStructureQueries::tableExists());
    query.bindValue(DatabaseStructureQueries::tableNamePlaceholder(), ArchivedNewest::tableName());
}
} // namespace

// A schema name cannot be a bound value, so it goes into the text as it stands. The primary key
// allows one row for each unit of a controller, which is what lets the keep statement replace the
// older row.
QString ArchivedNewest::createStatement(const QString& schema)
{
    // As the template makes it.
    return QStringLiteral("CREATE TABLE IF NOT EXISTS ") + schema + QLatin1Char('.') + tableName()
           + QStringLiteral(" (arn_cUniqueIdentifier INTEGER, arn_tuID INTEGER, arn_resNum INTEGER, "
                            "arn_GUIDFirstPart TEXT, arn_GUIDSecondPart TEXT, arn_date TEXT, PRIMARY KEY "
                            "(arn_cUniqueIdentifier, arn_tuID))");
}

// Both lists are pasted right after IN; archived has to yield three columns in the order first
// half, second half, number. With results 5, 6 and 7 in a unit, archiving 5 and 6 stores nothing,
// since the maximum is 7, whereas archiving 7 stores its row. The closing NOT EXISTS keeps the
// stored number from going down: a row already at 9 is not replaced by 7.
QString ArchivedNewest::keepStatement(const QString& schema, const QString& archivedControllers,
                                      const QString& archived)
{
    const QString results = schema + QStringLiteral(".Result_table");
    const QString table = schema + QLatin1Char('.') + tableName();
    // The units are those of the archived results' controllers (a few rows), each unit's newest result is found on
    // its number index, and only then looked for among the archived results: the units come first (CROSS JOIN), or
    // the planner walks the archived results on the results' key, a look-up of each result and of its unit's newest
    // number, in the deletion's transaction.
    return QStringLiteral("INSERT OR REPLACE INTO ") + table
           + QStringLiteral(" (arn_cUniqueIdentifier, arn_tuID, arn_resNum, arn_GUIDFirstPart, arn_GUIDSecondPart, "
                            "arn_date) SELECT r.res_cUniqueIdentifier, r.res_tuID, r.res_resNum, r.res_GUIDFirstPart, "
                            "r.res_GUIDSecondPart, r.res_date FROM ")
           + schema + QStringLiteral(".TighteningUnits_table AS u CROSS JOIN ") + results
           + QStringLiteral(" AS r ON r.res_cUniqueIdentifier = u.tUnint_cUniqueIdentifier AND r.res_tuID = "
                            "u.tUnint_ID AND r.res_resNum = (SELECT MAX(m.res_resNum) FROM ")
           + results
           + QStringLiteral(" AS m WHERE m.res_cUniqueIdentifier = u.tUnint_cUniqueIdentifier AND m.res_tuID = "
                            "u.tUnint_ID) WHERE u.tUnint_cUniqueIdentifier IN ")
           + archivedControllers + QStringLiteral(" AND (r.res_GUIDFirstPart, r.res_GUIDSecondPart, r.res_resNum) IN ")
           + archived + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM ") + table
           + QStringLiteral(" AS a WHERE a.arn_cUniqueIdentifier = r.res_cUniqueIdentifier AND a.arn_tuID = "
                            "r.res_tuID AND a.arn_resNum >= r.res_resNum)");
}

// False covers both a missing table and a failed look-up. readNumbers and holds run the look-up
// themselves and so can report the failure.
bool ArchivedNewest::present(QSqlDatabase& db)
{
    QSqlQuery query(db);
    prepareTableLookUp(query);
    return query.exec() && query.next();
}

// An empty map may mean a null connection, no table, no row or a failed read; readNumbers tells
// the failure apart.
QMap<int, unsigned int> ArchivedNewest::numbers(QSqlDatabase* db, int controllerId)
{
    QMap<int, unsigned int> numbers;
    QSqlError error;
    if (db != nullptr)
        readNumbers(*db, controllerId, numbers, error);
    return numbers;
}

bool ArchivedNewest::readNumbers(QSqlDatabase& db, int controllerId, QMap<int, unsigned int>& numbers, QSqlError& error)
{
    // Both outputs are reset first, so nothing from an earlier call survives, whatever the return.
    numbers.clear();
    error = QSqlError();
    QSqlQuery exists(db);
    prepareTableLookUp(exists);
    if (!exists.exec()) {
        error = exists.lastError();
        logFailure(exists);
        return false;
    }
    // No table means nothing was remembered: a success with an empty map.
    if (!exists.next())
        return true;
    // The look-up still stands on its row; finish resets it, so that its read of the file does not
    // stay open during the next query.
    exists.finish();
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT arn_tuID, arn_resNum FROM ") + tableName()
                  + QStringLiteral(" WHERE arn_cUniqueIdentifier = :cid"));
    query.bindValue(QStringLiteral(":cid"), controllerId);
    if (!query.exec()) {
        error = query.lastError();
        logFailure(query);
        return false;
    }
    // One row per unit, by the primary key, so no insert overwrites another.
    while (query.next())
        numbers.insert(query.value(0).toInt(), query.value(1).toUInt());
    // A step refused after the first rows ends them early.
    if (query.lastError().isValid()) {
        error = query.lastError();
        logFailure(query);
        // The caller gets all the numbers or none, never a part that could pass for the whole.
        numbers.clear();
        return false;
    }
    return true;
}

// All five values must match. If the unit's row has moved on to number 9, a question about number
// 7 finds nothing. The placeholders are those that bindHeld fills.
QString ArchivedNewest::heldStatement()
{
    return QStringLiteral("SELECT 1 FROM ") + tableName()
           + QStringLiteral(" WHERE arn_cUniqueIdentifier = :cid AND arn_tuID = :tu AND arn_GUIDFirstPart = :g1 AND "
                            "arn_GUIDSecondPart = :g2 AND arn_resNum = :num");
}

void ArchivedNewest::bindHeld(QSqlQuery& query, int controllerId, int unit, quint64 first, quint64 second,
                              quint32 number)
{
    // The halves are compared as Result_table's are (bound as the driver binds an unsigned 64-bit value).
    query.bindValue(QStringLiteral(":cid"), controllerId);
    query.bindValue(QStringLiteral(":tu"), unit);
    query.bindValue(QStringLiteral(":g1"), QVariant(static_cast<qulonglong>(first)));
    query.bindValue(QStringLiteral(":g2"), QVariant(static_cast<qulonglong>(second)));
    query.bindValue(QStringLiteral(":num"), QVariant(static_cast<uint>(number)));
}

// The return value tells whether the question could be answered, and held carries the answer; held
// is meaningful only after true.
bool ArchivedNewest::holds(QSqlDatabase& db, int controllerId, int unit, quint64 first, quint64 second, quint32 number,
                           bool& held, const std::function<bool(QSqlQuery&)>& exec)
{
    held = false;
    // Both statements go through the caller's exec when one is given, so it also decides how a
    // refused run is handled; an empty function means a plain exec.
    const auto run = [&exec](QSqlQuery& query) { return exec ? exec(query) : query.exec(); };
    QSqlQuery exists(db);
    prepareTableLookUp(exists);
    if (!run(exists)) {
        logFailure(exists);
        return false;
    }
    if (!exists.next())
        return true;
    exists.finish();
    QSqlQuery query(db);
    query.prepare(heldStatement());
    bindHeld(query, controllerId, unit, first, second, number);
    if (!run(query)) {
        logFailure(query);
        return false;
    }
    held = query.next();
    return true;
}

// Without oneController the statement has no WHERE: the rows of every controller go and
// controllerId is ignored. The table itself stays.
bool ArchivedNewest::forget(QSqlDatabase& db, bool oneController, const QVariant& controllerId)
{
    // A DELETE on a missing table would be an SQL error, whereas having nothing to forget counts
    // as success.
    if (!present(db))
        return true;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("DELETE FROM ") + tableName()
                  + (oneController ? QStringLiteral(" WHERE arn_cUniqueIdentifier = :cid") : QString()));
    if (oneController)
        query.bindValue(QStringLiteral(":cid"), controllerId);
    if (query.exec())
        return true;
    logFailure(query);
    return false;
}
