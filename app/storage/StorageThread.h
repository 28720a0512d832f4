// StorageThread: the single writer of a transfer. Its run() takes the storage objects of its StorageStack out
// in push order, hands each to the writer of its kind (results with their tool rows, controller tools, PSets,
// curves, assembly-process results), keeps the load summary of the current controller and tightening unit,
// drives the progress display through its signals, and reports each unit's summary and the run's error lists.
// While it runs, a CompressionStage compresses the queued results' and curves' payloads ahead of it.
// Rows are written on the thread's own connection to the results database, through prepared statements with
// named parameters, inside a transaction that is committed at the end of each tightening unit and of the run.
// The thread never keeps the database's write lock for long: when its queue runs dry it commits after a short
// delay, and a busy thread commits a few times a second and then leaves the file alone for a moment, so that the
// transfer can write its controller and unit rows on its own connection, and another program its own rows, without
// waiting more than about half a second. Another program that holds the file longer than the busy time-out (a long
// read keeps a commit out) is waited for, and the wait is told; a wait that lasts HeldFileWait::kHeldFileBusyTimeouts
// busy time-outs is given up and the storage stopped (stopStorage), what was not committed counted as not stored.
// Widgets and the application object are reached only through queued signals and queued calls.
// Thread rule: the setters before start(); run() and the writers run on the storage thread (the writers may
// also be driven directly by one thread between initModels() and releaseModels()); canceled() and
// onTransferEnded() from any thread.
#pragma once

#include "utils/AppLog.h"

#include "database/HeldFileWait.h"
#include "database/StoredCompressor.h"
#include "storage/RowBatch.h"
#include "storage/StorageObject.h"
#include "transferbase/sLoadInfo.h"
#include "transferbase/ContextError.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

class QSqlDatabase;
class QSqlQuery;
class Result;
class StorageStack;
class StorageWakeRelay;
class TransferContext;

class StorageThread : public QThread {
    Q_OBJECT

public:
    // Result rows are written once their compressed payloads pass this many bytes.
    static constexpr quint64 kResultBatchBytes = 512000;
    // Tool rows are written from this many pending rows on.
    static constexpr int kToolBatchRows = 100;
    // Assembly-process rows are written from this many pending rows on.
    static constexpr int kApBatchRows = 200;
    // How long the thread may sit without work on an open transaction before it commits it.
    static constexpr int kIdleCommitDelayMs = 200;
    // How long the thread, woken by an object after its queue ran dry, lets more objects gather before it goes on.
    static constexpr int kGatherDelayMs = 3;
    // How long a busy thread may keep the write lock (through one transaction or several, a unit's end commits
    // too) before it commits and leaves the file to other writers.
    static constexpr int kBusyCommitIntervalMs = 300;
    // How long a busy thread leaves the write lock free after such a commit before it takes it again. Another
    // connection waiting for the lock asks for it again every 100 ms at the longest (SQLite's busy wait), and a
    // lock taken again at once would be taken before every one of its tries: it would wait for the whole run.
    static constexpr int kOtherWritersTurnMs = 150;
    // The longest another writer waits for the write lock beside a busy thread, on a machine that is not loaded:
    // one interval, the commit that ends it and one try of SQLite's busy wait.
    static constexpr int kOtherWriterWaitMs = 500;
    static_assert(kBusyCommitIntervalMs + 100 < kOtherWriterWaitMs, "a writer's wait stays within its bound");
    // The page cache of the thread's connection, in KiB: large enough for what a transaction writes within
    // kBusyCommitIntervalMs, so that SQLite never spills it into the file before the commit. A spill takes the
    // exclusive lock, and the transfer's reads of the same file would wait until the commit.
    static constexpr int kWriteCacheKiB = 65536;
    // The longest this thread waits for a row of the transfer's own to be written.
    static constexpr int kTransferWriteWaitMs = 10000;
    // The free disk a run keeps beside the results file: room for what a transaction may write (its pages, within
    // the write cache, and their journal). Below it the run stops before SQLite refuses a commit.
    static constexpr qint64 kDiskMarginBytes = qint64(kWriteCacheKiB) * 1024;

    explicit StorageThread(QObject* parent = nullptr);
    ~StorageThread() override;

    void setStorageStack(StorageStack* stack) { m_pStorageStack = stack; }
    void setTransferContext(TransferContext* context) { m_pContext = context; }
    bool isReady() const { return m_pStorageStack && m_pContext; }
    // The next run imports a controller database export from a zip file; cleared when the run ends.
    void setImportFromZip() { m_bImportFromZip = true; }

    // Bookkeeping of the current controller and unit, for the information dialog and for tests.
    const sLoadInfo& loadInfo() const { return m_loadInfo; }
    bool curveWarning() const { return m_bCurveWarning; }
    // Why the storage stopped for good in the last run (the results file could not be written, the disk ran
    // short); empty when it did not.
    const QString& stopCause() const { return m_sStopCause; }
    // Called on the storage thread as the storage stops for good (stopStorage), before what it held is rolled back;
    // tests act there. Set before the start.
    void setStopHook(std::function<void()> hook) { m_stopHook = std::move(hook); }

    // ---- Batches and writers (the storage thread's own, see the thread rule) ------------------------------
    // The batches, the shared query and the statements on the calling thread's connection.
    bool initModels();
    void releaseModels();
    void resetResultTable();
    void resetToolResultTable();
    void resetApResultTable();
    // Write the pending rows when their threshold is reached or when forced. Result rows and tool rows are
    // written together, results first: a tool row never reaches the database before its result, and the tool
    // rows of a result the database refuses are dropped with it.
    void submitTighteningResults(bool force);
    void submitToolResult(bool force);
    void submitAssemblyProcessResults(bool force);

    void storeResult(const StorageObject& object);
    void storeControllerTools();
    // Keeps (or forgets) the records of the object's battery tool that are not read yet, as its payload says.
    void storeUnreadRecords(const StorageObject& object);
    void storePset(const StorageObject& object);
    void storeCurve(const StorageObject& object);
    bool storeAPResult(const StorageObject& object);

    // Handles one storage object as the run loop does (the source, then the kind).
    void handleObject(const StorageObject& object);

    // The GUID halves a PSet without GUID of its own is stored under: first half 0, second half built from
    // its controller, unit, number and date, so that such PSets are told apart and each is stored once.
    static quint64 psetKeyWithoutGuid(int controllerId, int tuId, int number, quint32 date);

public slots:
    void canceled() { m_bCanceled = true; }
    void onTransferEnded() { m_bTransferEnded = true; }

signals:
    void sg_resultRetrieveCount(int iCount);
    void sg_waitForConnection(QString sAddress);
    void sg_setControllerName(QString sName);
    void sg_connectionError();
    void sg_displayCurrentRetrieve(QString sRetrieveType);
    void sg_displayCurrentRetrieve_Aux(QString sRetrieveType);
    void sg_retrieveTarget(int iCount);
    void sg_setNextTighteningUnit(bool bIsUpdate);
    void sg_setTighteningUnitCount(int iCount);
    void sg_setResultRetrievedCount(int iCount);
    void sg_setNextController();
    void sg_DownloadFromNetWork();
    void sg_DownloadFromBerth();
    void sg_controllerType(int eType);
    void sg_controllerWorkgroup();
    void sg_warningCurveAndResultCountAreNotTheSame(QString sMessageToDisplay);
    // The summary of a finished unit, and the run's error lists at its end, for the information dialog.
    void sg_addUnitInfo(const sLoadInfo& info);
    void sg_setErrors(const QList<ContextError>& transferErrors, const QList<ContextError>& storageErrors);

protected:
    void run() override;

private:
    struct ControllerTool {
        int iTuId;
        int iSpindleId;
        QString sSerial;
        bool operator==(const ControllerTool& other) const
        {
            return iTuId == other.iTuId && iSpindleId == other.iSpindleId && sSerial == other.sSerial;
        }
    };

    // The GUID halves of a result as its row and its curves keep them.
    using ResultGuid = QPair<quint64, quint64>;
    // A curve row as it is written: held back while its result waits in the batch.
    struct CurveRow {
        int iId = 0;
        int iTuId = 0;
        uint uiSpindleId = 0;
        quint64 uiGuidFirst = 0;
        quint64 uiGuidSecond = 0;
        ResultGuid resultGuid;
        QByteArray baMarkup;
    };

    // Run loop.
    void resetLoadInfo();
    void flushUnit(bool force);
    void endOfUnit();
    // Waits for the next object (and kGatherDelayMs more); commits an open transaction once the wait passes
    // kIdleCommitDelayMs.
    void waitForWork(StorageWakeRelay& wakes);
    // Whether the transfer waits to write a row of its own, and this thread has not given way to that wait yet.
    bool transferWriteWaits() const;
    // Commits what this thread holds and waits (at most kTransferWriteWaitMs) until the transfer has written.
    void giveWayToTransferWrite(StorageWakeRelay& wakes);
    // After a busy commit: leaves the file to other writers for kOtherWritersTurnMs (a cancel cuts it short).
    void giveWayToOtherWriters(StorageWakeRelay& wakes);
    void beginTransaction();
    // Take and end the write transaction; a lock that another program holds longer than the busy time-out is
    // waited for (HeldFileWait), told on the progress dialog and in the unit's summary.
    void openTransaction();
    void commitTransaction();
    // Rows gathered and not written yet (results, tools, assembly processes, curves, the controller's tools).
    bool hasPendingRows() const;
    // Whether handling the object may write a row: an item, or a mark of the walk that writes the pending rows. The
    // other marks only count and tell, and need no write transaction.
    bool mayWriteRows(const StorageObject& object) const;
    // A wait for the results file is given up once it has lasted HeldFileWait::kHeldFileBusyTimeouts busy
    // time-outs: the statement fails, and stopsForTheHeldFile() stops the storage, naming the held file.
    HeldFileWait::Watch resultsFileWatch();
    // Whether the last wait for the results file was given up; if so the storage is stopped (stopStorage) with it.
    bool stopsForTheHeldFile();
    void noteResultsFileWait(qint64 waitedMs);
    void writeResultsAndTools();
    // Writes the curves held back for the batch just written; those of the results it refused are dropped.
    void writePendingCurves();
    // Writes one curve row, or counts it as not stored when the file refused its result.
    void writeCurve(const CurveRow& curve);

    // Result rows.
    void storeResultCommonValues(Result& result, const StorageObject& object, RowBatch::Row& row);
    void storeTighteningResult(const StorageObject& object, Result& result, const quint64& resultGuidFirst,
                               const quint64& resultGuidSecond, const quint64& apGuidFirst, const quint64& apGuidSecond,
                               RowBatch::Row& row);
    void storeLooseningResult(const StorageObject& object, Result& result, const quint64& resultGuidFirst,
                              const quint64& resultGuidSecond, RowBatch::Row& row);
    void storeBatchIncrResult(Result& result, RowBatch::Row& row);
    void storeBatchDecrResult(RowBatch::Row& row);
    void addControllerTool(int tuId, int spindleId, const QString& serial);
    // Whether a result of these GUID halves and number is stored already: pending in the batch or in the
    // database (as this thread's connection sees it, its own open transaction included).
    bool isResultStored(quint64 guidFirst, quint64 guidSecond, quint32 number);
    // The system under which that stored result is kept (waiting in the batch or in the database); -1 unknown.
    int storedResultSystem(quint64 guidFirst, quint64 guidSecond, quint32 number);
    QString spindleSerial(Result& result, int spindleId) const;

    QSqlDatabase* database() const;
    // The payload of a result or curve as its row keeps it: the form the compression stage made, or made here.
    QByteArray storedForm(const StorageObject& object);
    // The counters of the current unit as the last commit that landed left them (the rows still waiting in the
    // batches are not in the file yet).
    void noteCommitted();
    void resetUnitCounters();
    bool stopped() const { return !m_sStopCause.isEmpty(); }
    // Ends the storage of the run for good: the transfer is stopped first, so that nothing lands above what was lost
    // (the next update asks for it again) and a stop the user asks meanwhile comes after this end; then what the
    // open transaction held is rolled back and counted as not stored, the pending rows are dropped and the cause is
    // told in the unit's summary. Nothing is written after.
    void stopStorage(const QString& cause);
    // Whether error is one after which the results file cannot be written (a full disk, an I/O error, a
    // read-only file, a damaged file); if so the storage is stopped with it. A transaction that SQLite rolled back
    // (on its own, or by a trigger of the file) stops it too, error told as its cause.
    bool stopsStorage(const QSqlError& error);
    // Whether the open transaction is gone; if so the storage is stopped, told with cause (the error of the
    // statement that lost it), or with the connection's last error when none is known.
    bool transactionLost(const QSqlError& cause = QSqlError());
    // The disk of the results file has kDiskMarginBytes free; otherwise the storage is stopped with the need.
    bool checkDiskRoom();
    // The stop's cause for a write SQLite refused: "the disk is full in <folder>" when it is, else the error.
    QString writeFailure(const QSqlError& error) const;
    // The folder of the file SQLite writes the results to, its links followed: the one whose disk is judged.
    QString resultsDiskFolder() const;
    // That folder as the user is told it.
    QString resultsFolder() const;
    // Counts nothing: records one storage error listing the first and last refused number, and logs.
    void reportRefusedRows(const QList<QVariant>& numbers, int code, const QString& error, const char* what);

    std::atomic<bool> m_bCanceled{false};
    std::atomic<bool> m_bTransferEnded{false};
    QSqlQuery* m_pQuery = nullptr;
    sLoadInfo m_loadInfo;
    std::unique_ptr<RowBatch> m_pResults;
    std::unique_ptr<RowBatch> m_pTools;
    std::unique_ptr<RowBatch> m_pApResults;
    // Compresses the result and curve markups that reach the thread without their stored form.
    StoredCompressor m_compressor;
    QList<ControllerTool> m_controllerTools;
    // Existence query of results on this thread's connection, kept by the results database object.
    QSqlQuery* m_pResultExists = nullptr;
    // The curve insert, prepared once per run.
    QSqlQuery* m_pCurveInsert = nullptr;
    // The keys (GUID halves and number) of the result rows waiting in the batch, with the system of each.
    QHash<QPair<ResultGuid, quint32>, int> m_pendingResultKeys;
    // The GUIDs of those rows: a curve of one of them waits with them.
    QSet<ResultGuid> m_pendingResultGuids;
    // The curves that wait for their results in the batch (counted as handled already).
    QList<CurveRow> m_pendingCurves;
    // The GUIDs of the results the file refused or skipped in this run (and no row of the run landed with since):
    // their curves are not stored.
    QSet<ResultGuid> m_refusedResultGuids;
    quint64 m_uiPendingResultBytes = 0;
    StorageStack* m_pStorageStack = nullptr;
    TransferContext* m_pContext = nullptr;
    std::atomic<bool> m_bImportFromZip{false};
    bool m_bCurveWarning = false;
    sLoadInfo m_committedInfo;
    QString m_sStopCause;
    std::function<void()> m_stopHook;
    // The file whose wait the last statement gave up (resultsFileWatch), until the storage is stopped with it.
    QString m_sResultsFileGivenUp;
    bool m_bInTransaction = false;
    // Something was written (or read, which also holds a lock) since the last commit.
    bool m_bDirty = false;
    // Since the thread last left the file to other writers (or since the run began).
    QElapsedTimer m_sinceOthersTurn;
    int m_iLastSource = 3;
    int m_iLastControllerType = -1;
    // The transfer's write wait this thread gave way to last (TransferContext::transferWriteTurn).
    int m_iTransferWriteTurnGiven = 0;
    int m_iControllersSeen = 0;
    // A controller record (kind 1) came since the last next-controller notice: once a controller was announced,
    // only then does a flush hand a summary over, so that a controller never recorded does not send the previous
    // one's again under its own address.
    bool m_bControllerRecorded = false;
};
