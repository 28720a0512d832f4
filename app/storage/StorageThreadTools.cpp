// StorageThread: the tools seen on a controller (tightening unit, spindle and serial number), and the records of a
// battery tool that are not read yet.
#include "storage/StorageThread.h"

#include "database/StatementRun.h"
#include "database/StorageStatements.h"

#include <QMap>
#include <QSqlError>
#include <QSqlQuery>

namespace {
const char* const kStorageThreadToolsUnit = "StorageThread";
} // namespace

void StorageThread::storeControllerTools()
{
    APP_DEBUG(kStorageThreadToolsUnit, QString());
    if (m_controllerTools.isEmpty() || !m_pQuery || stopped())
        return;
    m_bDirty = true;
    QSqlQuery& query = *m_pQuery;
    if (!StatementRun::run(query, StorageStatements::controllerTools(), {{":cidentifier", m_loadInfo.iControllerId}},
                           STATEMENT_LOG(Loggable::CRITICAL, kStorageThreadToolsUnit))) {
        m_controllerTools.clear();
        return;
    }
    QMap<int, QMap<int, QStringList>> stored;
    while (query.next())
        stored[query.value(0).toInt()][query.value(1).toInt()] << query.value(2).toString();
    query.finish();

    if (!query.prepare(StorageStatements::insertControllerTool())) {
        StatementRun::logFailure(query, STATEMENT_LOG(Loggable::CRITICAL, kStorageThreadToolsUnit));
        m_controllerTools.clear();
        return;
    }
    query.bindValue(QStringLiteral(":cidentifier"), m_loadInfo.iControllerId);
    for (const ControllerTool& tool : m_controllerTools) {
        if (stored.value(tool.iTuId).value(tool.iSpindleId).contains(tool.sSerial))
            continue;
        query.bindValue(QStringLiteral(":TUId"), tool.iTuId);
        query.bindValue(QStringLiteral(":ToolId"), tool.iSpindleId);
        query.bindValue(QStringLiteral(":tSerial"), tool.sSerial);
        if (!query.exec()) {
            StatementRun::logFailure(query, STATEMENT_LOG(Loggable::CRITICAL, kStorageThreadToolsUnit));
            if (stopsStorage(query.lastError()))
                break;
        }
    }
    query.finish();
    m_controllerTools.clear();
}

void StorageThread::storeUnreadRecords(const StorageObject& object)
{
    if (!m_pQuery || object.iId < 0 || stopped())
        return;
    // The results read before are written first, in this transaction or an earlier one: a record is never
    // forgotten before its result is in the file.
    submitToolResult(true);
    submitTighteningResults(true);
    // Results refused with their transaction leave the records kept as they were: they are read again.
    if (stopped())
        return;
    m_bDirty = true;
    const QString name = StorageStatements::unreadRecordsName(object.iId);
    // Offsets follow the separator: without one, nothing is left to ask again.
    const QString value = QString::fromLatin1(object.baData);
    const bool forget = value.section(QLatin1Char(';'), 1).isEmpty();
    const bool written = forget
                             ? StatementRun::run(*m_pQuery, StorageStatements::forgetUnreadRecords(), {{":name", name}},
                                                 STATEMENT_LOG(Loggable::CRITICAL, kStorageThreadToolsUnit))
                             : StatementRun::run(*m_pQuery, StorageStatements::storeUnreadRecords(),
                                                 {{":name", name}, {":value", value}},
                                                 STATEMENT_LOG(Loggable::CRITICAL, kStorageThreadToolsUnit));
    if (!written)
        stopsStorage(m_pQuery->lastError());
    m_pQuery->finish();
}
