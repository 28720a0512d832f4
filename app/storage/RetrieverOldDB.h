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
#include "transfer/ControllerInfo.h"

#include <QSqlDatabase>
#include <QString>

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
    // Binds ":cMAC" and ":cSerial" to the controller and, when the name is given, the unit to it.
    void bindController(QSqlQuery& query, const ControllerInfo& info, const QString& unitParameter = QString()) const;
    // Emits sg_Error for this reader and logs the text critically.
    void reportError(const ControllerInfo& info, const QString& text);
    // "SQL Error", the statement and the error text.
    static QString sqlErrorText(const QSqlQuery& query);
    // Runs the prepared count statement and pushes its value as the target; false (reported) when it fails.
    bool pushCount(QSqlQuery& query, const ControllerInfo& info, int targetKind);
    // Pushes the object in its binary form with the kind; false (reported with failureText) when it cannot.
    bool pushBinary(const Serializable& object, int kind, const ControllerInfo& info, const QString& failureText);
    static void ensureSerializers();

    ETransferAction m_eAction;

private:
    int m_iRequestKind;
};
