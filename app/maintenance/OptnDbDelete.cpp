#include "maintenance/OptnDbDelete.h"

#include "database/Datas.h"
#include "database/TransactionGuard.h"
#include "utils/AppLog.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {
const char* const kOptnDbDeleteUnit = "OptnDbDelete";
const QString kToolsTable = QStringLiteral("Tools_table");
const QString kResultTable = QStringLiteral("Result_table");
const QString kCurvesTable = QStringLiteral("CurvesResults_table");
const QString kAssemblyProcessTable = QStringLiteral("AssemblyProcessResults_table");

// The old results of the current controller, and every other result (one without a date is not old), as the
// clauses below name them.
const QString kOldResult = QStringLiteral("res_cUniqueIdentifier = :ctrl AND res_date < :limit");
const QString kKeptResult = QStringLiteral(
    "(res_cUniqueIdentifier IS NOT :ctrl OR res_date IS NULL OR res_date >= :limit)");

// res_date holds "yyyy-MM-ddThh:mm:ss" text and is compared as text: the limit is bound in the same form, since
// a bound date-time would carry its milliseconds and let a result of the limit's own second fall before it.
QString dateText(const QDateTime& dateTime)
{
    return dateTime.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss"));
}
} // namespace

OptnDbDelete::OptnDbDelete() : QObject(nullptr) {}

OptnDbDelete::~OptnDbDelete()
{
    APP_WARNING(kOptnDbDeleteUnit, QStringLiteral("OptnDbDelete"));
}

void OptnDbDelete::onStopRequest()
{
    m_bStopRequested = true;
}

bool OptnDbDelete::deleteAllRecord(QSqlDatabase& db, const QString& table, const QString& clause,
                                   std::initializer_list<Binding> bindings)
{
    if (table != kToolsTable && table != kResultTable && table != kCurvesTable && table != kAssemblyProcessTable) {
        APP_CRITICAL(kOptnDbDeleteUnit, QStringLiteral("SQL Error : no deletion from ") + table);
        return false;
    }
    QSqlQuery query(db);
    bool ok = query.prepare(QStringLiteral("DELETE ") + QStringLiteral("FROM ") + table + clause);
    if (ok) {
        for (const Binding& binding : bindings)
            query.bindValue(QLatin1String(binding.name), binding.value);
        ok = query.exec();
    }
    if (!ok)
        APP_CRITICAL(kOptnDbDeleteUnit, QStringLiteral("SQL Error : ") + query.lastError().text());
    return ok;
}

bool OptnDbDelete::deleteControllerResults(QSqlDatabase& db, const QString& listed)
{
    const QString limit = dateText(m_limitDate);
    // The archive copies the listed controllers' curves and assembly-process results whole: those that belong
    // only to old results leave with them, those that a kept result refers to, or none, stay. They go first,
    // while the results that name them are still there. A curve's result is found through its primary key; the
    // assembly processes that kept results name are read in one pass. A curve or assembly process that old
    // results of several listed controllers name stays until the last of them goes (the old results of the
    // controllers done before are gone by then, so what is left beside the current one's is kept), whichever
    // listed controller it belongs to.
    return deleteAllRecord(db, kCurvesTable,
                           QStringLiteral(" WHERE curve_cUniqueIdentifier IN (") + listed
                               + QStringLiteral(") AND (curve_resGUIDFirstPart, curve_resGUIDecondPart) IN "
                                                "(SELECT res_GUIDFirstPart, res_GUIDSecondPart FROM Result_table "
                                                "WHERE ")
                               + kOldResult
                               + QStringLiteral(") AND NOT EXISTS (SELECT * FROM Result_table WHERE "
                                                "res_GUIDFirstPart = curve_resGUIDFirstPart AND "
                                                "res_GUIDSecondPart = curve_resGUIDecondPart AND ")
                               + kKeptResult + QStringLiteral(")"),
                           {{":ctrl", m_iCurrentController}, {":limit", limit}})
           && deleteAllRecord(db, kAssemblyProcessTable,
                              QStringLiteral(" WHERE ap_cUniqueIdentifier IN (") + listed
                                  + QStringLiteral(") AND (ap_GUIDFirstPart, ap_GUIDSecondPart, ap_num) IN "
                                                   "(SELECT res_apGUIDFirstPart, res_apGUIDSecondPart, res_apNum "
                                                   "FROM Result_table WHERE ")
                                  + kOldResult
                                  + QStringLiteral(" EXCEPT SELECT res_apGUIDFirstPart, res_apGUIDSecondPart, "
                                                   "res_apNum FROM Result_table WHERE res_apGUIDFirstPart IS NOT "
                                                   "NULL AND ")
                                  + kKeptResult + QStringLiteral(")"),
                              {{":ctrl", m_iCurrentController}, {":limit", limit}})
           && deleteAllRecord(db, kToolsTable,
                              QStringLiteral(" WHERE EXISTS ( SELECT * FROM Result_table WHERE "
                                             "tools_resGUIDFirstPart=res_GUIDFirstPart AND "
                                             "tools_resGUIDSecondPart=res_GUIDSecondPart AND tools_resNum=res_resNum "
                                             "AND tools_cUniqueIdentifier = :ctrl AND res_date < :limit)"),
                              {{":ctrl", m_iCurrentController}, {":limit", limit}})
           && deleteAllRecord(db, kResultTable, QStringLiteral(" WHERE ") + kOldResult,
                              {{":ctrl", m_iCurrentController}, {":limit", limit}});
}

bool OptnDbDelete::deleteOldResults(const QList<int>& controllers)
{
    bool success = true;
    if (controllers.isEmpty() || m_bStopRequested)
        return success;
    QSqlDatabase* db = Datas::getInstance()->getDataBase();
    // The identifiers are numbers, written as such.
    QStringList listed;
    for (int controller : controllers)
        listed << QString::number(controller);
    for (int controller : controllers) {
        m_iCurrentController = controller;
        if (!deleteControllerResults(*db, listed.join(QLatin1Char(',')))) {
            APP_CRITICAL(kOptnDbDeleteUnit, QStringLiteral("Error during delete - Rollback"));
            success = false;
        }
        if (m_bStopRequested)
            break;
    }
    return success;
}

void OptnDbDelete::onDeleteResults(ListInt p_ctrlList)
{
    bool success = true;
    if (!p_ctrlList.isEmpty() && !m_bStopRequested) {
        // The worker's own connection, so that the transaction stays on this thread.
        TransactionGuard transaction(
            *Datas::getInstance()->getDataBase(),
            TRANSACTION_LOG(Loggable::CRITICAL, kOptnDbDeleteUnit, QStringLiteral("SQL Error : ")));
        success = transaction.began() && deleteOldResults(p_ctrlList) && transaction.commit();
    }
    emit sg_deleteTerminated(success);
}

#include "moc_OptnDbDelete.cpp"
