#include "storage/RetrieverOldDBAPResult.h"

#include "assembly/AssemblyProcess.h"
#include "database/StoredForms.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "storage/StorageObject.h"
#include "transfer/TransferContext.h"

#include <QSqlQuery>

namespace {
// The distinct processes named by the unit's results; each is read once per unit.
const char* const kNamedProcesses = "SELECT DISTINCT res_apGUID, res_apNum FROM Result_table WHERE res_cMAC=:cMAC AND "
                                    "res_cSerial=:cSerial AND res_tuID=:tuId";
} // namespace

RetrieverOldDBAPResult::RetrieverOldDBAPResult(CommunicationStack* communicationStack, TransferContext* context,
                                               StorageStack* storageStack, QObject* parent)
    : RetrieverOldDB(STORAGE_AP_RESULT_TARGET, TRANSFER_ACTION_AP_RESULTS, communicationStack, context, storageStack,
                     parent)
{
}

void RetrieverOldDBAPResult::onUpdateFromUnder1006(const ControllerInfo& info, QSqlDatabase database)
{
    QSqlQuery count(database);
    count.prepare(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT ap_GUID, ap_num FROM "
                                 "AssemblyProcessResults_table JOIN Result_table ON ap_GUID=res_apGUID AND "
                                 "ap_num=res_apNum WHERE res_cMAC=:cMAC AND res_cSerial=:cSerial AND res_tuID=:tuId)"));
    bindController(count, info, QStringLiteral(":tuId"));
    if (pushCount(count, info, STORAGE_AP_RESULT_TARGET))
        processAPResultFromUnder1006(info, database);
    pushRetrieveFinished(m_eAction);
}

void RetrieverOldDBAPResult::processAPResultFromUnder1006(const ControllerInfo& info, QSqlDatabase& database)
{
    QSqlQuery named(database);
    named.prepare(QLatin1String(kNamedProcesses));
    bindController(named, info, QStringLiteral(":tuId"));
    if (!named.exec()) {
        reportError(info, sqlErrorText(named));
        return;
    }
    QSqlQuery markup(database);
    markup.prepare(QStringLiteral("SELECT ap_markup FROM AssemblyProcessResults_table WHERE ap_GUID=:GUID AND "
                                  "ap_num=:NUM"));
    while (named.next() && !m_pSharedContext->isCanceled()) {
        markup.bindValue(QStringLiteral(":GUID"), named.value(0));
        markup.bindValue(QStringLiteral(":NUM"), named.value(1));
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
        AssemblyProcess process;
        if (process.Load(&buffer, 0) != 0) {
            reportError(info, QStringLiteral("Persistence error"));
            continue;
        }
        pushBinary(process, STORAGE_AP_RESULT, info, QStringLiteral("Can't serialize result"));
    }
}
