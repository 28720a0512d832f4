// TransferContext: the shared state of one transfer run: the cancel and finish flags, the user's answer to the
// question whether a stored controller is to be updated, the controller being transferred, and the two lists of
// error records shown at the end (problems with the devices or sources, problems with the results database).
// Thread-safe: the flags are atomic, each error list, the controller texts and the count of the waits for the
// results file have their own mutex. The object lives in the GUI thread; its signals reach other threads queued.
#pragma once

#include "utils/AppLog.h"

#include "database/HeldFileWait.h"
#include "transferbase/ContextError.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <mutex>

class TransferContext : public QObject {
    Q_OBJECT

public:
    explicit TransferContext(QObject* parent = nullptr);
    ~TransferContext() override;

    bool isCanceled() const { return m_bCanceled; }
    bool isTransferFinished() const { return m_bTransferFinished; }
    bool isRetrieveFinished() const { return m_bRetrieveFinished; }
    bool isUpdateAnswered() const { return m_bUpdateAnswered; }
    bool isUpdateAccepted() const { return m_bUpdateAccepted; }
    // Before the update question is asked.
    void clearUpdateAnswered() { m_bUpdateAnswered = false; }

    void setCurrentController(const QString& name, const QString& address);
    QString getCurrentControllerName() const;
    QString getCurrentControllerAddress() const;

    // The transfer's own writes (the rows of its controllers and units) wait for the storage thread's write
    // lock: while one waits, the storage thread commits what it holds and opens no new transaction until the
    // wait ends (sg_transferWriteWaiting / sg_transferWriteDone).
    void setTransferWriteWaiting(bool waiting);
    bool isTransferWriteWaiting() const { return m_bTransferWriteWaiting; }
    // Counts the waits begun, so that the storage thread gives way once to each.
    int transferWriteTurn() const { return m_iTransferWriteTurn; }

    // A statement of the run (the transfer's or the storage thread's) waits for the results file that another
    // program holds: sg_resultsFileHeld(true) when the first such wait begins, sg_resultsFileHeld(false) when the
    // last one ends. The signal is sent under the count's mutex: a slot called directly must not call back.
    void setResultsFileHeld(bool held);
    bool isResultsFileHeld() const;
    // The watch of such a wait: stopped by a cancel, told through setResultsFileHeld, and given up once it has
    // lasted HeldFileWait::kHeldFileBusyTimeouts busy time-outs. A wait given up fails its statement and ends the
    // run (failRun): TRANSFER_ERROR_RESULTS_NOT_STORED of the current controller, with heldFileCause(), and a cancel,
    // so that no later statement waits again and nothing is read above what was not stored (the next update reads
    // it).
    HeldFileWait::Watch resultsFileWatch();
    // What is told of a wait for file given up past HeldFileWait::kHeldFileBusyTimeouts busy time-outs.
    static QString heldFileCause(const QString& file);
    // After a wait of waitedMs (none when 0): the wait logged, and the notice TRANSFER_WARNING_RESULTS_FILE_HELD of
    // the controller and unit, with the seconds waited (rounded up).
    void addResultsFileWait(qint64 waitedMs, int tighteningUnit, const QString& name, const QString& address);

    // The errors of the run, in the order told; TRANSFER_ERROR_RESULTS_NOT_STORED once a run for each controller
    // address (a later one for the same address is dropped), until clearErrors().
    void addTransferError(const ContextError& error);
    // Ends the run on a failure: the error told (as addTransferError) and the run canceled in one step, so that a
    // stop asked meanwhile finds the run already ended (stopFirst is false) and the failure stays what ended it.
    void failRun(const ContextError& error);
    // Called on the thread that ends the run in failRun, once the run has ended, before sg_canceled; tests act
    // there. Set before the run starts.
    void setFailRunHook(std::function<void()> hook) { m_failRunHook = std::move(hook); }
    void addStorageError(const ContextError& error);
    QList<ContextError> getTransferErrors() const;
    QList<ContextError> getStorageErrors() const;
    void clearErrors();

public slots:
    // Each stores its flag and emits its signal only when the flag is true.
    void setCanceled(bool canceled);
    // The user's stop: cancels the run when nothing has yet (a failure that ended it, an earlier stop); whether it
    // did, the stop being then what ends the run.
    bool stopFirst();
    void setTransferFinished(bool finished);
    void setRetrievedFinished(bool finished);
    // Records the user's answer; sg_updateControllerAnswer() only when the answer comes from a signal of the
    // application object, so that a direct reset of the flags wakes nobody.
    void setUpdateAccepted(bool accepted);

signals:
    void sg_transferFinished();
    void sg_retrieveFinished();
    void sg_canceled();
    void sg_updateControllerAnswer();
    void sg_transferWriteWaiting();
    void sg_transferWriteDone();
    void sg_resultsFileHeld(bool held);

private:
    // m_transferErrorsMutex held.
    void appendTransferError(const ContextError& error);

    std::atomic<bool> m_bUpdateAnswered{false};
    std::atomic<bool> m_bUpdateAccepted{false};
    std::atomic<bool> m_bRetrieveFinished{false};
    std::atomic<bool> m_bTransferFinished{false};
    std::atomic<bool> m_bCanceled{false};
    std::atomic<bool> m_bTransferWriteWaiting{false};
    std::atomic<int> m_iTransferWriteTurn{0};
    mutable std::mutex m_resultsFileWaitsMutex;
    int m_iResultsFileWaits = 0;

    mutable std::mutex m_controllerMutex;
    QString m_sCurrentControllerName;
    QString m_sCurrentControllerAddress;

    // Also held by the cancels that tell who ended the run first (failRun, stopFirst).
    mutable std::mutex m_transferErrorsMutex;
    QList<ContextError> m_transferErrors;
    std::function<void()> m_failRunHook;
    mutable std::mutex m_storageErrorsMutex;
    QList<ContextError> m_storageErrors;
};
