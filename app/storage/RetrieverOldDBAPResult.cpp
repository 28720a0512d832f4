#include "storage/RetrieverOldDBAPResult.h"

#include "assembly/AssemblyProcess.h"
#include "storage/StorageObject.h"

RetrieverOldDBAPResult::RetrieverOldDBAPResult(CommunicationStack* communicationStack, TransferContext* context,
                                               StorageStack* storageStack, QObject* parent)
    : RetrieverOldDB(STORAGE_AP_RESULT_TARGET, TRANSFER_ACTION_AP_RESULTS, communicationStack, context, storageStack,
                     parent)
{
}

void RetrieverOldDBAPResult::onUpdateFromUnder1006(const ControllerInfo& info, QSqlDatabase database)
{
    // Each process named by the unit's results counts once, however many of them name it.
    countThenProcess(database, info,
                     QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT ap_GUID, ap_num FROM "
                                    "AssemblyProcessResults_table JOIN Result_table ON ap_GUID=res_apGUID AND "
                                    "ap_num=res_apNum WHERE res_cMAC=:cMAC AND res_cSerial=:cSerial AND "
                                    "res_tuID=:tuId)"),
                     STORAGE_AP_RESULT_TARGET, [&] { processAPResultFromUnder1006(info, database); });
}

void RetrieverOldDBAPResult::processAPResultFromUnder1006(const ControllerInfo& info, QSqlDatabase& database)
{
    forEachStoredMarkup(database, info,
                        QStringLiteral("SELECT DISTINCT res_apGUID, res_apNum FROM Result_table WHERE "
                                       "res_cMAC=:cMAC AND res_cSerial=:cSerial AND res_tuID=:tuId"),
                        QStringLiteral("SELECT ap_markup FROM AssemblyProcessResults_table WHERE ap_GUID=:GUID AND "
                                       "ap_num=:NUM"),
                        {QStringLiteral(":GUID"), QStringLiteral(":NUM")}, false, [&](const QByteArray& blob) {
                            AssemblyProcess process;
                            if (loadStoredMarkup(blob, process, info))
                                pushBinary(process, STORAGE_AP_RESULT, info, QStringLiteral("Can't serialize result"));
                        });
}

#include "moc_RetrieverOldDBAPResult.cpp"
