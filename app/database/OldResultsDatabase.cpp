/*
 * Reads the version record of an older results database, derives from its number the columns that
 * each checked table must have, and compares them with what the connection reports. The number
 * that readVersion yields and the list that tableNames returns are the inputs of
 * hasRequiredColumns, which takes its columns from requiredColumns. A separate step changes the
 * schema and the version record together, in one transaction. Nothing is kept between calls except
 * a constant list of names.
 */
#include "database/OldResultsDatabase.h"

#include "database/DatabaseStructureQueries.h"

#include "database/GenericDataBase.h"
#include "database/StatementRun.h"
#include "database/TransactionGuard.h"
#include "utils/AppLog.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>

namespace {

const char* const kOldResultsDatabaseUnit = "TransferOldDB";

// The checked tables and their columns, below 1.0.0.5 and from 1.0.0.5 on.
struct CheckedTable {
    const char* name;
    QStringList before;
    QStringList from;
};

// Built at the first call and kept until the program ends, so the reference stays valid for
// callers.
const QList<CheckedTable>& checkedTables()
{
    // One list serves both version ranges. It leaves out ctrl_displayOrder, so files with and
    // without that column pass the check alike.
    static const QStringList controllers = {
        QStringLiteral("ctrl_factory"), QStringLiteral("ctrl_assemblyLine"), QStringLiteral("ctrl_workingArea"),
        QStringLiteral("ctrl_MAC"),     QStringLiteral("ctrl_serial"),       QStringLiteral("ctrl_name"),
        QStringLiteral("ctrl_IP"),      QStringLiteral("ctrl_type"),         QStringLiteral("ctrl_softVers")};
    // The names are looked up in the table's record as they are spelled here, "tUnint_" included;
    // one that does not match makes its whole table fail. Their order within a list has no effect.
    static const QList<CheckedTable> tables = {
        {"Controllers_table", controllers, controllers},
        {"TighteningUnits_table",
         {QStringLiteral("tUnint_ID"), QStringLiteral("tUnint_name"), QStringLiteral("tUnint_cSerial"),
          QStringLiteral("tUnint_cMAC")},
         {QStringLiteral("tUnint_ID"), QStringLiteral("tUnint_cUniqueIdentifier"), QStringLiteral("tUnint_name")}},
        {"CurvesResults_table",
         {QStringLiteral("curve_markup"), QStringLiteral("curve_cMAC"), QStringLiteral("curve_cSerial"),
          QStringLiteral("curve_tuID")},
         {QStringLiteral("curve_markup"), QStringLiteral("curve_cUniqueIdentifier"), QStringLiteral("curve_tuID")}},
        {"Result_table",
         {QStringLiteral("res_markup"), QStringLiteral("res_cMAC"), QStringLiteral("res_cSerial"),
          QStringLiteral("res_tuID")},
         {QStringLiteral("res_markup"), QStringLiteral("res_tuID"), QStringLiteral("res_cUniqueIdentifier")}},
        {"PsetInfo_table",
         {QStringLiteral("Pset_markup"), QStringLiteral("Pset_GUID")},
         {QStringLiteral("Pset_markup"), QStringLiteral("Pset_GUIDFirstPart"), QStringLiteral("Pset_GUIDSecondPart")}},
    };
    return tables;
}

} // namespace

bool OldResultsDatabase::readVersion(const QSqlDatabase& database, Version& version)
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT vers_firstDigit, vers_secondDigit, vers_thirdDigit, vers_fourthDigit FROM "
                                   "BDDVersion_table"))) {
        APP_CRITICAL(kOldResultsDatabaseUnit, StatementRun::errorText(query));
        return false;
    }
    if (!query.next()) {
        APP_CRITICAL(kOldResultsDatabaseUnit, QStringLiteral("No version found for this database"));
        return false;
    }
    // The digits must be read before number() packs them, hence the order of the two tests: 1, 0,
    // 0, 5 gives 1005.
    if (!StoredVersion::digits(query, version.digits) || version.number() == StoredVersion::kNotAVersion) {
        APP_CRITICAL(kOldResultsDatabaseUnit, QStringLiteral("unable to decode version"));
        return false;
    }
    return true;
}

QStringList OldResultsDatabase::tableNames(const QSqlDatabase& database, bool& ok)
{
    QStringList names;
    QSqlQuery query(database);
    ok = query.exec(DatabaseStructureQueries::tableList());
    if (!ok) {
        APP_CRITICAL(kOldResultsDatabaseUnit, StatementRun::errorText(query));
        return names;
    }
    // An empty list with ok true means that the statement ran and listed nothing.
    while (query.next())
        names << query.value(0).toString();
    return names;
}

QStringList OldResultsDatabase::requiredColumns(const QString& table, int version)
{
    // The boundary belongs to the newer layout: for CurvesResults_table, 1004 requires curve_cMAC
    // and curve_cSerial, 1005 requires curve_cUniqueIdentifier instead.
    for (const CheckedTable& checked : checkedTables())
        if (table == QLatin1String(checked.name))
            return version < kUniqueIdentifierVersion ? checked.before : checked.from;
    // With no column to look for, hasRequiredColumns accepts such a table as soon as it is listed.
    return QStringList();
}

bool OldResultsDatabase::hasRequiredColumns(const QSqlDatabase& database, const QStringList& tables,
                                            const QString& table, int version)
{
    if (!tables.contains(table))
        return false;
    // A record that comes back empty fails a checked table at its first column, since indexOf
    // gives -1.
    const QSqlRecord record = database.record(table);
    for (const QString& column : requiredColumns(table, version))
        if (record.indexOf(column) < 0)
            return false;
    return true;
}

bool OldResultsDatabase::update1005To1006(GenericDataBase& database)
{
    // The query is owned here and declared before the transaction guard, so on an early return the
    // guard is destroyed first.
    std::unique_ptr<QSqlQuery> query(database.createQuery(false));
    if (!query) {
        APP_CRITICAL(kOldResultsDatabaseUnit, QStringLiteral("database not open"));
        return false;
    }
    // Both statements or neither: a column added without the new version would make every later step fail at
    // the ALTER.
    TransactionGuard transaction(*database.getDataBase(),
                                 TRANSACTION_LOG(Loggable::CRITICAL, kOldResultsDatabaseUnit, QString()));
    if (!transaction.began())
        return false;
    const auto fail = [](const QSqlQuery& failed) {
        APP_CRITICAL(kOldResultsDatabaseUnit, StatementRun::errorText(failed));
        return false;
    };
    // The default gives the controllers already stored a display order of 0.
    if (!query->prepare(QStringLiteral("ALTER TABLE Controllers_table ADD ctrl_displayOrder INTEGER DEFAULT 0"))
        || !query->exec())
        return fail(*query);
    // Prepared only after the ALTER has run, on the same query object. The condition looks at the
    // fourth digit alone, so the other three must be known to be 1.0.0 before the call.
    query->prepare(QStringLiteral("UPDATE BDDVersion_table SET vers_fourthDigit=:newDigit  WHERE "
                                  "vers_fourthDigit=:oldDigit"));
    query->bindValue(QStringLiteral(":newDigit"), 6);
    query->bindValue(QStringLiteral(":oldDigit"), 5);
    if (!query->exec())
        return fail(*query);
    // Resets the statement so that it is no longer active on the connection when the transaction
    // commits.
    query->finish();
    // A commit that fails makes the whole step return false, even though both statements ran.
    return transaction.commit();
}
