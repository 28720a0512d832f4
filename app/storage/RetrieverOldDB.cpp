#include "storage/RetrieverOldDB.h"

#include "base/RhpBinary.h"
#include "database/SqlQueryHelpers.h"
#include "serialization/ISerializerFactory.h"
#include "serialization/Serializable.h"
#include "serialization/factory/SerializerFactory.h"
#include "transfer/TransferPayload.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
const char* const kUnit = "RetrieverOldDB";
}

RetrieverOldDB::RetrieverOldDB(int requestKind, ETransferAction action, CommunicationStack* communicationStack,
                               TransferContext* context, StorageStack* storageStack, QObject* parent)
    : ItemRetriever(communicationStack, context, storageStack, parent), m_eAction(action), m_iRequestKind(requestKind)
{
    ensureSerializers();
}

void RetrieverOldDB::ensureSerializers()
{
    if (ISerializerFactory::GetInstance() == nullptr) {
        static SerializerFactory serializers;
    }
}

void RetrieverOldDB::start()
{
    if (!m_pStorageStack) {
        APP_CRITICAL(kUnit, QStringLiteral("Stack shared is null"));
        pushRetrieveFinished(m_eAction);
        return;
    }
    pushRequest(m_iRequestKind, m_storageObject.iTuId);
}

void RetrieverOldDB::bindController(QSqlQuery& query, const ControllerInfo& info, const QString& unitParameter) const
{
    // The record may keep a shortened MAC text; the old rows carry the text as it was stored.
    const QString mac = info.m_previousMacAddress.isEmpty() ? info.m_macAddress : info.m_previousMacAddress;
    query.bindValue(QStringLiteral(":cMAC"), mac);
    query.bindValue(QStringLiteral(":cSerial"), info.m_serialNumber);
    if (!unitParameter.isEmpty())
        query.bindValue(unitParameter, m_storageObject.iTuId);
}

void RetrieverOldDB::reportError(const ControllerInfo& info, const QString& text)
{
    emit sg_Error(info.m_address, info.m_controllerName, m_storageObject.iTuId, m_eAction);
    APP_CRITICAL(kUnit, text);
}

QString RetrieverOldDB::sqlErrorText(const QSqlQuery& query)
{
    return QStringLiteral("SQL Error ") + getLastExecutedQuery(query) + QLatin1Char(' ') + query.lastError().text();
}

bool RetrieverOldDB::pushCount(QSqlQuery& query, const ControllerInfo& info, int targetKind)
{
    if (!query.exec() || !query.next()) {
        reportError(info, sqlErrorText(query));
        return false;
    }
    QByteArray count;
    intToPayload(query.value(0).toInt(), count);
    query.finish();
    pushStorage(targetKind, count);
    return true;
}

bool RetrieverOldDB::pushBinary(const Serializable& object, int kind, const ControllerInfo& info,
                                const QString& failureText)
{
    RhpBinary bytes;
    if (!object.serialize(bytes, SERIALIZATION_BINARY, OMString(), OMString())) {
        reportError(info, failureText);
        return false;
    }
    pushStorage(kind, QByteArray(reinterpret_cast<const char*>(bytes.getData()), static_cast<int>(bytes.getLength())));
    return true;
}
