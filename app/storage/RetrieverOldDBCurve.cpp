#include "storage/RetrieverOldDBCurve.h"

#include "database/StoredForms.h"
#include "results/Curve.h"
#include "storage/StorageObject.h"
#include "transfer/TransferContext.h"

#include <QSqlQuery>

RetrieverOldDBCurve::RetrieverOldDBCurve(CommunicationStack* communicationStack, TransferContext* context,
                                         StorageStack* storageStack, QObject* parent)
    : RetrieverOldDB(STORAGE_CURVE_TARGET, TRANSFER_ACTION_CURVES, communicationStack, context, storageStack, parent)
{
}

void RetrieverOldDBCurve::onUpdateFromUnder1006(const ControllerInfo& info, QSqlDatabase database)
{
    QSqlQuery count(database);
    count.prepare(QStringLiteral("SELECT COUNT(curve_GUID) FROM CurvesResults_table WHERE curve_cMAC=:cMAC AND "
                                 "curve_cSerial=:cSerial AND curve_tuID=:tuId"));
    bindController(count, info, QStringLiteral(":tuId"));
    if (pushCount(count, info, STORAGE_CURVE_TARGET))
        processCurveFromUnder1006(info, database);
    pushRetrieveFinished(m_eAction);
}

void RetrieverOldDBCurve::processCurveFromUnder1006(const ControllerInfo& info, QSqlDatabase& database)
{
    QSqlQuery guids(database);
    guids.prepare(QStringLiteral("SELECT curve_GUID FROM CurvesResults_table WHERE curve_cMAC=:cMAC AND "
                                 "curve_cSerial=:cSerial AND curve_tuID=:tuId"));
    bindController(guids, info, QStringLiteral(":tuId"));
    if (!guids.exec()) {
        reportError(info, sqlErrorText(guids));
        return;
    }
    QSqlQuery markup(database);
    markup.prepare(QStringLiteral("SELECT curve_markup FROM CurvesResults_table WHERE curve_GUID=:GUID"));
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
        Curve curve;
        Enum_SerializationType type = SERIALIZATION_AUTODETECTION;
        if (text.isEmpty() || !curve.unserialize(text.constData(), text.size(), type)) {
            reportError(info, QStringLiteral("Can't unserialize curve"));
            continue;
        }
        pushBinary(curve, STORAGE_CURVE, info, QStringLiteral("Can't serialize curve"));
    }
}
