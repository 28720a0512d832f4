// AnalyzerTransferManager: the base of the managers of one transfer source. It owns and assembles everything a
// run needs: the context, the communication queue, the storage queue and the storage thread, the source's
// transfer and its retrievers (one slot per action), and the worker thread on which the transfer and the
// retrievers run. It wires them to each other and to the two transfer dialogs, the progress dialog and the
// information dialog, which it reaches only through their slots by name (this layer has no widgets): the
// dialogs are given once per process with setDialogs(), before the first manager is made.
// GUI thread only: the manager, its context and the storage thread object live there; the transfer, the
// communication queue and the retrievers are moved to the worker thread.
#pragma once

#include "utils/AppLog.h"

#include "storage/StorageStack.h"
#include "storage/StorageThread.h"
#include "transferbase/CommunicationStack.h"
#include "transferbase/ETransferAction.h"
#include "transferbase/TransferContext.h"

#include <QObject>
#include <QStringList>
#include <QThread>

class ItemRetriever;
class Transfer;

class AnalyzerTransferManager : public QObject {
    Q_OBJECT

public:
    // The progress dialog (LoaderWindow) and the information dialog (LoadInfoDialog) of every manager made
    // afterwards; null leaves the managers without that dialog.
    static void setDialogs(QObject* loaderWindow, QObject* loadInfoDialog);
    static QObject* loaderWindow();
    static QObject* loadInfoDialog();

    explicit AnalyzerTransferManager(QObject* parent = nullptr);
    // Cancels a run in progress and waits for both threads, then deletes the retrievers and the transfer.
    ~AnalyzerTransferManager() override;

    virtual bool isReady() = 0;
    // Connects the manager to the dialogs; called once by the owner after construction.
    virtual void initConnections();

    bool isRunning() const { return m_bRunning; }
    void setControllerLocation(const QStringList& location);

    TransferContext* context() { return &m_context; }
    StorageThread* storageThread() { return &m_storageThread; }
    Transfer* transfer() const { return m_pTransfer; }
    ItemRetriever* retriever(ETransferAction action) const;

public slots:
    // Resets the context and both queues and starts the worker thread and the storage thread. Callers start a
    // manager only while it is idle.
    virtual void start(bool importFromZip = false);
    // While running: the run stops at the next check of the context and still ends through onRetrieveFinished;
    // the information dialog is told of the stop (onRunStopped) when nothing had ended the run before it.
    virtual void onCancel();
    virtual void onRetrieveFinished();

signals:
    // Repeated from the context: the transfer has walked every controller.
    void sg_transferFinished();
    // Repeated from the context: the storage thread has stored and committed everything; the run is over.
    void sg_retrieveFinished();

protected:
    virtual void createRetrievers() = 0;
    // The subclass's connections between transfer, retrievers, application object and dialogs.
    virtual void connectRetrievers() = 0;
    virtual void moveToWorkerThread();
    // What onCancel does: while running, the run stopped unless something had ended it already; whether this stop
    // ended it (the information dialog then told), in one step with the stop, so that a failure that ends the run
    // meanwhile makes it false.
    bool stopRun();

    // The last steps of a subclass's construction, once its retrievers are made: keeps the transfer, gives the
    // storage thread its queue and context, connects the retrievers and moves the run's objects.
    void installTransfer(Transfer* transfer);
    // A connection by name to a dialog or to the application object; nothing when the receiver is null or
    // lacks the slot (logged).
    static bool link(const QObject* sender, const char* signal, const QObject* receiver, const char* method,
                     Qt::ConnectionType type = Qt::AutoConnection);
    // The application object when it offers that slot (normalised signature, e.g. "onLowBatteryRequest(berthInfo)").
    static QObject* applicationWith(const char* slot);
    // Calls a slot (or invokable) of a dialog by name; nothing without the dialog.
    static void callDialog(QObject* dialog, const char* method);
    static void callDialog(QObject* dialog, const char* method, int value);
    // The storage thread's progress and summary connections to the two dialogs handed over last.
    void connectStorageDialogs();
    // The dialog connections of the imports from a file: the progress dialog's stop cancels, the transfer
    // gives its controller count, the information dialog is cleared at each start, before either thread runs (a
    // stop asked before the storage thread starts stays told), and shown once the storage thread has ended.
    void connectFileImportDialogs();

    TransferContext m_context;
    QThread m_workerThread;
    CommunicationStack m_communicationStack;
    StorageStack m_storageStack;
    StorageThread m_storageThread;
    Transfer* m_pTransfer = nullptr;
    ItemRetriever* m_retrievers[TRANSFER_ACTION_SLOTS] = {};
    bool m_bRunning = false;

private:
    void resetTransfer();

    // The information dialog is this manager's to clear at each start (connectFileImportDialogs); the other runs'
    // owners clear it themselves.
    bool m_bClearsSummary = false;
};
