// RetrieverOldDB: what the four readers of a results database of an older program version share. Each reader
// asks the old-database transfer for the database with a request of its kind; the transfer answers with the
// current controller and the open old database, the reader counts its items there, pushes the count and then
// each item, and always ends with its retrieve-finished notice. Controllers are found in the old rows by their
// MAC address text as it was stored there and their serial number; every value is bound, never written into
// the statements.
// Loop thread only: created without parent and moved to its manager's worker thread.
#pragma once

#include "utils/AppLog.h"

#include "storage/ItemRetriever.h"
#include "transferbase/ControllerInfo.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

class SerializableCompatiblePersistentItem;
class QSqlQuery;
class RhpBinary;
class Serializable;

class RetrieverOldDB : public ItemRetriever {
    Q_OBJECT

public:
    // requestKind: the request that makes the transfer answer; action: this reader's ETransferAction.
    RetrieverOldDB(int requestKind, ETransferAction action, CommunicationStack* communicationStack,
                   TransferContext* context, StorageStack* storageStack, QObject* parent = nullptr);

    // Asks the transfer for the old database; without a storage queue the unit's action ends at once.
    void start() override;

protected:
    // Counts the unit's items with the statement and pushes the count as the target, then runs process; the
    // retrieve-finished notice follows in every case. The statement binds ":cMAC", ":cSerial" and ":tuId".
    void countThenProcess(QSqlDatabase database, const ControllerInfo& info, const QString& countStatement,
                          int targetKind, const std::function<void()>& process);
    // For each row of keysStatement (bound like the count) while the run is not canceled: binds its columns to
    // the markup statement's keyParameters in order and hands the first column of the markup row found to
    // handle. With bindControllerToMarkup the markup statement binds the controller and the unit too.
    void forEachStoredMarkup(QSqlDatabase& database, const ControllerInfo& info, const QString& keysStatement,
                             const QString& markupStatement, const QStringList& keyParameters,
                             bool bindControllerToMarkup, const std::function<void(const QByteArray&)>& handle);
    // Emits sg_Error for this reader and logs the text critically.
    void reportError(const ControllerInfo& info, const QString& text);
    // Pushes the object in its binary form with the kind; false (reported with failureText) when it cannot.
    bool pushBinary(const Serializable& object, int kind, const ControllerInfo& info, const QString& failureText);
    // Loads the object from the markup text of a stored blob; false (reported as a persistence error) when not.
    bool loadStoredMarkup(const QByteArray& blob, SerializableCompatiblePersistentItem& object,
                          const ControllerInfo& info);
    static void ensureSerializers();

    ETransferAction m_eAction;

private:
    // Binds ":cMAC", ":cSerial" and ":tuId" to the controller and the unit.
    void bindController(QSqlQuery& query, const ControllerInfo& info) const;

    int m_iRequestKind;
};
