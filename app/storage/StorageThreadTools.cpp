// StorageThread: the tools seen on a controller (tightening unit, spindle and serial number).
#include "storage/StorageThread.h"

#include "database/SqlQueryHelpers.h"

#include <QMap>
#include <QSqlError>
#include <QSqlQuery>

namespace {
const char* const kStorageThreadToolsUnit = "StorageThread";
const QString kSelectTools = QStringLiteral(
    "SELECT ctools_tuID, ctools_spindleID, ctools_spindleSerial FROM ControllerTool_table WHERE "
    "ctools_cUniqueIdentifier=:cidentifier order by ctools_tuID");
const QString kInsertTool = QStringLiteral(
    "INSERT INTO ControllerTool_table values(:cidentifier,:TUId,:ToolId,:tSerial)");
} // namespace

void StorageThread::storeControllerTools()
{
    APP_DEBUG(kStorageThreadToolsUnit, QString());
    if (m_controllerTools.isEmpty() || !m_pQuery)
        return;
    m_bDirty = true;
    QSqlQuery& query = *m_pQuery;
    query.prepare(kSelectTools);
    query.bindValue(QStringLiteral(":cidentifier"), m_loadInfo.iControllerId);
    if (!query.exec()) {
        APP_CRITICAL(kStorageThreadToolsUnit, QStringLiteral("SQL Error ") + query.lastError().text() + QLatin1Char(' ')
                                                  + getLastExecutedQuery(query));
        m_controllerTools.clear();
        return;
    }
    QMap<int, QMap<int, QStringList>> stored;
    while (query.next())
        stored[query.value(0).toInt()][query.value(1).toInt()] << query.value(2).toString();
    query.finish();

    query.prepare(kInsertTool);
    query.bindValue(QStringLiteral(":cidentifier"), m_loadInfo.iControllerId);
    for (const ControllerTool& tool : m_controllerTools) {
        if (stored.value(tool.iTuId).value(tool.iSpindleId).contains(tool.sSerial))
            continue;
        query.bindValue(QStringLiteral(":TUId"), tool.iTuId);
        query.bindValue(QStringLiteral(":ToolId"), tool.iSpindleId);
        query.bindValue(QStringLiteral(":tSerial"), tool.sSerial);
        if (!query.exec())
            APP_CRITICAL(kStorageThreadToolsUnit, QStringLiteral("SQL Error ") + query.lastError().text()
                                                      + QLatin1Char(' ') + getLastExecutedQuery(query));
    }
    query.finish();
    m_controllerTools.clear();
}
