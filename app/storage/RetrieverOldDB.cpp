/*
 * Runs the read of one unit's items from an old database on behalf of the derived readers. start()
 * only pushes a request; once a derived reader's slot has the open database, it calls
 * countThenProcess, which pushes the count, runs the reader's callback and sends the finished
 * notice. That callback uses forEachStoredMarkup to fetch one blob per key and hand it on to be
 * loaded and pushed. Statements take the unit from m_storageObject.iTuId, so it must be set before
 * start().
 */
#include "storage/RetrieverOldDB.h"

#include "base/RhpBinary.h"
#include "database/StatementRun.h"
#include "database/StoredForms.h"
#include "serialization/ISerializerFactory.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/factory/SerializerFactory.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "transferbase/TransferContext.h"
#include "transferbase/TransferPayload.h"

#include <QSqlQuery>

namespace {
const char* const kRetrieverOldDBUnit = "RetrieverOldDB";
}

RetrieverOldDB::RetrieverOldDB(int requestKind, ETransferAction action, CommunicationStack* communicationStack,
                               TransferContext* context, StorageStack* storageStack, QObject* parent)
    : ItemRetriever(communicationStack, context, storageStack, parent), m_eAction(action), m_iRequestKind(requestKind)
{
    // Done in the constructor, so the factory instance exists before a derived reader's slot loads
    // or serialises anything.
    ensureSerializers();
}

void RetrieverOldDB::ensureSerializers()
{
    SerializerFactory::ensureInstance();
}

void RetrieverOldDB::start()
{
    // No request is made on this path, so no later slot call would send the finished notice; it
    // has to go out here.
    if (!m_pStorageStack) {
        APP_CRITICAL(kRetrieverOldDBUnit, QStringLiteral("Stack shared is null"));
        pushRetrieveFinished(m_eAction);
        return;
    }
    pushRequest(m_iRequestKind, m_storageObject.iTuId);
}

void RetrieverOldDB::bindController(QSqlQuery& query, const ControllerInfo& info) const
{
    // The record may keep a shortened MAC text; the old rows carry the text as it was stored.
    const QString mac = info.m_previousMacAddress.isEmpty() ? info.m_macAddress : info.m_previousMacAddress;
    query.bindValue(QStringLiteral(":cMAC"), mac);
    query.bindValue(QStringLiteral(":cSerial"), info.m_serialNumber);
    query.bindValue(QStringLiteral(":tuId"), m_storageObject.iTuId);
}

void RetrieverOldDB::countThenProcess(QSqlDatabase database, const ControllerInfo& info, const QString& countStatement,
                                      int targetKind, const std::function<void()>& process)
{
    QSqlQuery count(database);
    count.prepare(countStatement);
    bindController(count, info);
    // A failed statement and a missing row are treated alike: no target is pushed and process is
    // not run, but the finished notice below still is.
    if (!count.exec() || !count.next()) {
        reportError(info, StatementRun::errorText(count));
    } else {
        QByteArray payload;
        intToPayload(count.value(0).toInt(), payload);
        // The count is already copied into the payload, so its cursor is released before process
        // runs further statements on the same connection.
        count.finish();
        pushStorage(targetKind, payload);
        process();
    }
    pushRetrieveFinished(m_eAction);
}

void RetrieverOldDB::forEachStoredMarkup(QSqlDatabase& database, const ControllerInfo& info,
                                         const QString& keysStatement, const QString& markupStatement,
                                         const QStringList& keyParameters, bool bindControllerToMarkup,
                                         const std::function<void(const QByteArray&)>& handle)
{
    QSqlQuery keys(database);
    keys.prepare(keysStatement);
    bindController(keys, info);
    // Without keys there is nothing to walk, so this failure ends the whole read, unlike a failed
    // markup statement, which costs one item.
    if (!keys.exec()) {
        reportError(info, StatementRun::errorText(keys));
        return;
    }
    QSqlQuery markup(database);
    markup.prepare(markupStatement);
    // Bound once before the loop: the values stay bound from one execution to the next, and the
    // loop replaces only the key parameters.
    if (bindControllerToMarkup)
        bindController(markup, info);
    // Cancelling is checked between rows, so an item already begun is completed. The count was
    // pushed earlier and may then exceed the items that follow. A null context never cancels.
    while (keys.next() && !(m_pSharedContext && m_pSharedContext->isCanceled())) {
        // Column order matters: with ":GUID" and ":NUM", column 0 of the key row goes to ":GUID"
        // and column 1 to ":NUM".
        for (int i = 0; i < keyParameters.size(); ++i)
            markup.bindValue(keyParameters.at(i), keys.value(i));
        if (!markup.exec()) {
            reportError(info, StatementRun::errorText(markup));
            continue;
        }
        // A key without its row (a result without GUID, a process nothing stored) is passed over silently.
        if (!markup.next())
            continue;
        // The blob is taken before finish() drops the row; the statement stays prepared for the
        // next key.
        const QByteArray blob = markup.value(0).toByteArray();
        markup.finish();
        handle(blob);
    }
}

bool RetrieverOldDB::loadStoredMarkup(const QByteArray& blob, SerializableCompatiblePersistentItem& object,
                                      const ControllerInfo& info)
{
    const QByteArray text = uncompressMarkup(blob).toUtf8();
    MarkUpPSBuffer buffer;
    buffer.setBuffer(OMString(text.constData(), static_cast<std::size_t>(text.size())));
    // Load answers 0 for success; any other value is reported and the object must not be used.
    if (object.Load(&buffer, 0) != 0) {
        reportError(info, QStringLiteral("Persistence error"));
        return false;
    }
    return true;
}

void RetrieverOldDB::reportError(const ControllerInfo& info, const QString& text)
{
    emit sg_Error(info.m_address, info.m_controllerName, m_storageObject.iTuId, m_eAction);
    APP_CRITICAL(kRetrieverOldDBUnit, text);
}

bool RetrieverOldDB::pushBinary(const Serializable& object, int kind, const ControllerInfo& info,
                                const QString& failureText)
{
    RhpBinary bytes;
    if (!object.serialize(bytes, SERIALIZATION_BINARY, OMString(), OMString())) {
        reportError(info, failureText);
        return false;
    }
    // The QByteArray constructor copies the bytes, so the payload outlives the local buffer.
    pushStorage(kind, QByteArray(reinterpret_cast<const char*>(bytes.getData()), static_cast<int>(bytes.getLength())));
    return true;
}

#include "moc_RetrieverOldDB.cpp"
