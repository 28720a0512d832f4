#include "storage/RetrieverOldDBPset.h"

#include "database/StoredForms.h"
#include "storage/StorageObject.h"
#include "transfer/TransferContext.h"

#include <QSqlQuery>

RetrieverOldDBPset::RetrieverOldDBPset(CommunicationStack* communicationStack, TransferContext* context,
                                       StorageStack* storageStack, QObject* parent)
    : RetrieverOldDB(STORAGE_PSET_TARGET, TRANSFER_ACTION_PSETS, communicationStack, context, storageStack, parent)
{
}

void RetrieverOldDBPset::onUpdateFromUnder1006(const ControllerInfo& info, QSqlDatabase database)
{
    QSqlQuery count(database);
    count.prepare(QStringLiteral("SELECT COUNT(DISTINCT Pset_GUID) FROM PsetInfo_table JOIN Result_table ON "
                                 "res_psetGUID=Pset_GUID WHERE res_cMAC=:cMAC AND res_cSerial=:cSerial AND "
                                 "res_tuID=:TuId"));
    bindController(count, info, QStringLiteral(":TuId"));
    if (pushCount(count, info, STORAGE_PSET_TARGET))
        processPsetFromUnder1006(info, database);
    pushRetrieveFinished(m_eAction);
}

void RetrieverOldDBPset::processPsetFromUnder1006(const ControllerInfo& info, QSqlDatabase& database)
{
    QSqlQuery guids(database);
    guids.prepare(QStringLiteral("SELECT DISTINCT Pset_GUID FROM PsetInfo_table JOIN Result_table ON "
                                 "res_psetGUID=Pset_GUID WHERE res_cMAC=:cMAC AND res_cSerial=:cSerial AND "
                                 "res_tuID=:TuId"));
    bindController(guids, info, QStringLiteral(":TuId"));
    if (!guids.exec()) {
        reportError(info, sqlErrorText(guids));
        return;
    }
    QSqlQuery markup(database);
    markup.prepare(QStringLiteral("SELECT Pset_markup FROM PsetInfo_table WHERE Pset_GUID=:GUID"));
    while (guids.next() && !m_pSharedContext->isCanceled()) {
        markup.bindValue(QStringLiteral(":GUID"), guids.value(0));
        if (!markup.exec()) {
            reportError(info, sqlErrorText(markup));
            continue;
        }
        if (!markup.next())
            continue;
        // An unreadable markup goes on as an empty text, which the storage counts as a PSet it cannot read.
        pushStorage(STORAGE_PSET, uncompressMarkup(markup.value(0).toByteArray()).toUtf8());
        markup.finish();
    }
}
