#include "storage/RetrieverOldDBPset.h"

#include "database/StoredForms.h"
#include "storage/StorageObject.h"

RetrieverOldDBPset::RetrieverOldDBPset(CommunicationStack* communicationStack, TransferContext* context,
                                       StorageStack* storageStack, QObject* parent)
    : RetrieverOldDB(STORAGE_PSET_TARGET, TRANSFER_ACTION_PSETS, communicationStack, context, storageStack, parent)
{
}

void RetrieverOldDBPset::onUpdateFromUnder1006(const ControllerInfo& info, QSqlDatabase database)
{
    countThenProcess(database, info,
                     QStringLiteral("SELECT COUNT(DISTINCT Pset_GUID) FROM PsetInfo_table JOIN Result_table ON "
                                    "res_psetGUID=Pset_GUID WHERE res_cMAC=:cMAC AND res_cSerial=:cSerial AND "
                                    "res_tuID=:tuId"),
                     STORAGE_PSET_TARGET, [&] { processPsetFromUnder1006(info, database); });
}

void RetrieverOldDBPset::processPsetFromUnder1006(const ControllerInfo& info, QSqlDatabase& database)
{
    forEachStoredMarkup(database, info,
                        QStringLiteral("SELECT DISTINCT Pset_GUID FROM PsetInfo_table JOIN Result_table ON "
                                       "res_psetGUID=Pset_GUID WHERE res_cMAC=:cMAC AND res_cSerial=:cSerial AND "
                                       "res_tuID=:tuId"),
                        QStringLiteral("SELECT Pset_markup FROM PsetInfo_table WHERE Pset_GUID=:GUID"),
                        {QStringLiteral(":GUID")}, false, [&](const QByteArray& blob) {
                            // An unreadable markup goes on as an empty text, which the storage counts as a PSet
                            // it cannot read.
                            pushStorage(STORAGE_PSET, uncompressMarkup(blob).toUtf8());
                        });
}

#include "moc_RetrieverOldDBPset.cpp"
