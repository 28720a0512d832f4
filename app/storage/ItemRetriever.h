// ItemRetriever: the base of the readers of one kind of item (tightening results, PSets, assembly-process results
// or curves) from one source, one tightening unit at a time. A reader wraps each item in its working storage
// object and pushes it onto the storage queue, and drives the transfer through the communication queue: requests
// for the next item, error notices, and one retrieve-finished notice when its kind is done for the unit.
// Loop thread only: created without parent and moved to its manager's worker thread; the queues and the context
// it points to lock themselves.
#pragma once

#include "utils/AppLog.h"

#include "database/StatementRun.h"
#include "storage/StorageObject.h"
#include "transferbase/ETransferAction.h"

#include <QObject>
#include <QString>
#include <QVariant>

class CommunicationStack;
class QSqlQuery;
class StorageStack;
class TransferContext;
struct ControllerRetrieveParameterData;
struct RetrieveConfiguration;

class ItemRetriever : public QObject {
    Q_OBJECT

public:
    ItemRetriever(CommunicationStack* communicationStack, TransferContext* context, StorageStack* storageStack,
                  QObject* parent = nullptr);
    ~ItemRetriever() override;

    // Begins the action for the tightening unit of the last init.
    virtual void start() = 0;
    // Prepares one tightening unit: progress 0, the configuration kept, the working object's controller, unit and
    // source set. Readers that need more call this first.
    virtual void init(const int& iControllerId, const int& iTU, const RetrieveConfiguration* configuration,
                      const ControllerRetrieveParameterData* parameters);

    float getPercentage() const { return m_fPercentage; }
    // Finishes what the reader put off after sending its last request (an answer converted while the source
    // prepares the next one), so that its storage objects are queued before anything that follows them. The
    // transfer calls it once each request is written and before it acts on a notice or queues storage itself.
    // Nothing by default.
    virtual void finishDeferredWork() {}
    // Once its request is written: lets what the reader put off go on elsewhere while the source answers, to be
    // finished by finishDeferredWork. By default finishes it at once.
    virtual void startDeferredWork() { finishDeferredWork(); }

signals:
    void sg_Percentage(ETransferAction eType, float fPercentage);
    void sg_Finished(ETransferAction eType);
    void sg_Error(QString sAddress, QString sControllerName, int iTUId, ETransferAction errorType);

public slots:
    // Sets the working object's controller and unit, and its source from the configuration (none before init).
    void initControllerInfo(int iControllerId, int iTU);

protected:
    void pushRequest(int kind, int value, const QVariant& first = QVariant(), const QVariant& second = QVariant());
    void pushError(int errorType);
    void pushRetrieveFinished(ETransferAction action);
    // Pushes the working object with the given kind and payload.
    void pushStorage(int type, const QByteArray& data);
    // Pushes the working object with the given kind and a count as its payload.
    void pushCount(int type, int count);
    // When the source gave the unit's item ids backwards (IdPackages::wrapped: a counter that wrapped past
    // 4294967295), whose items are therefore not read: logs it under unit and tells it in the transfer's errors of
    // the unit.
    void tellWrappedCounter(const char* unit, quint32 first, quint32 last);
    // Runs the statement the query holds prepared and bound, on this thread's connection to the results database.
    // A statement refused because another program holds the file is tried again until the file is free, the run
    // is canceled, or the wait has lasted HeldFileWait::kHeldFileBusyTimeouts busy time-outs (HeldFileWait), as the
    // storage's own statements are; the wait is told on the progress dialog and recorded for the unit, and one given
    // up ends the run (TransferContext::resultsFileWatch). False when the statement failed after all (its error is
    // the query's).
    bool execWaitingForTheFile(QSqlQuery& query);
    // Binds the values to the statement the query holds prepared, runs it as execWaitingForTheFile does and finishes
    // it; found: whether it gave a row. False, logged as log says, when it failed or there is no query (no results
    // database).
    bool findWaitingForTheFile(QSqlQuery* query, StatementRun::Bindings bindings, bool& found,
                               const StatementRun::Log& log);

    float m_fPercentage = 0.0f;
    StorageObject m_storageObject;
    const RetrieveConfiguration* m_pConfiguration = nullptr;
    StorageStack* m_pStorageStack;
    TransferContext* m_pSharedContext;
    CommunicationStack* m_pCommunicationStack;
};
