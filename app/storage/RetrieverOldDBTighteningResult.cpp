#include "storage/RetrieverOldDBTighteningResult.h"

#include "database/StoredForms.h"
#include "results/Result.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "storage/StorageObject.h"
#include "transfer/TransferContext.h"

#include <QSqlQuery>

RetrieverOldDBTighteningResult::RetrieverOldDBTighteningResult(CommunicationStack* communicationStack,
                                                               TransferContext* context, StorageStack* storageStack,
                                                               QObject* parent)
    : RetrieverOldDB(STORAGE_RESULT_TARGET, TRANSFER_ACTION_TIGHTENING_RESULTS, communicationStack, context,
                     storageStack, parent)
{
}

void RetrieverOldDBTighteningResult::onUpdateFromUnder1006(const ControllerInfo& info, QSqlDatabase database)
{
    QSqlQuery count(database);
    count.prepare(QStringLiteral("SELECT COUNT(res_GUID) FROM Result_table WHERE res_cMAC=:cMAC AND "
                                 "res_cSerial=:cSerial AND res_tuID=:tuId"));
    bindController(count, info, QStringLiteral(":tuId"));
    if (pushCount(count, info, STORAGE_RESULT_TARGET))
        processResultFromUnder1006(info, database);
    pushRetrieveFinished(m_eAction);
}

void RetrieverOldDBTighteningResult::processResultFromUnder1006(const ControllerInfo& info, QSqlDatabase& database)
{
    QSqlQuery guids(database);
    guids.prepare(QStringLiteral("SELECT res_GUID FROM Result_table WHERE res_cMAC=:cMAC AND res_cSerial=:cSerial AND "
                                 "res_tuID=:tuId"));
    bindController(guids, info, QStringLiteral(":tuId"));
    if (!guids.exec()) {
        reportError(info, sqlErrorText(guids));
        return;
    }
    QSqlQuery markup(database);
    markup.prepare(QStringLiteral("SELECT res_markup FROM Result_table WHERE res_cMAC=:cMAC AND res_cSerial=:cSerial "
                                  "AND res_tuID=:tuId AND res_GUID=:GUID"));
    bindController(markup, info, QStringLiteral(":tuId"));
    while (guids.next() && !m_pSharedContext->isCanceled()) {
        markup.bindValue(QStringLiteral(":GUID"), guids.value(0));
        if (!markup.exec()) {
            reportError(info, sqlErrorText(markup));
            continue;
        }
        if (!markup.next())
            continue;
        const QByteArray text = uncompressMarkup(markup.value(0).toByteArray()).toUtf8();
        markup.finish();
        MarkUpPSBuffer buffer;
        buffer.setBuffer(OMString(text.constData(), static_cast<std::size_t>(text.size())));
        Result result;
        if (result.Load(&buffer, 0) != 0) {
            reportError(info, QStringLiteral("Persistence error"));
            continue;
        }
        pushBinary(result, STORAGE_RESULT, info, QStringLiteral("Can't serialize result"));
    }
}
