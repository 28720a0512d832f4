// OptnDbDeleteControllers: deletes a factory, an assembly line, a working area or a controller with everything
// below it, or every result of the database (the purge), on the calling thread's own connection taken from Datas:
// a count of the rows, then the deletion child-first, committed one controller at a time (the purge, after a check
// that the disk has room for it: what stays written over the file in one short write, PurgeSwap, once the rows
// counted beside it are all counted (those counted so far told meanwhile), and told once written; a file that
// cannot be purged so, whose image would take more than its bytes, or whose read of what stays other programs'
// commits keep overtaking for kSwapTriesMs, every table at once in one transaction, steps from another thread
// telling how far SQLite's clearing of a whole table went, from the rows counted beside it, the file's cached pages
// dropped before the commit), then the sweep of controllers left without
// a working area, the file cut to its pages after the last commit in steps that keep no reader out, and an
// optional VACUUM. A stopped deletion keeps the controllers already committed, rolls back the rest, reports
// failure and does not VACUUM; a stop that comes after a step failed leaves the failure told (wasAborted() false,
// its reason kept). The purge's statements that another program's hold of the file refuses (its count
// and the counts beside it, beside another program's commit that waits for a long read; its first deletion and the
// steps of the file's cut beside a write transaction, its write of what stays beside either, its commit and the
// VACUUM beside a read) wait until the file is free, and say so within about a second; a stop ends the wait (during
// the cut's or the VACUUM's, the purge stays done and the rest is left out). Each waits so for
// kWriteWaitBusyTimeouts busy time-outs at most, each one told in the log: past them the purge fails, says the file
// is held, and keeps what it had not committed (held at the VACUUM, the results are deleted and the file is as the
// commit left it; at a step of the cut, the purge is done and the file keeps its tail for a later commit). A
// deletion of a factory, a line, an area or a controller counts its rows first, in reads outside its transactions
// that other programs' writes pass, then takes the file's write lock at the start of each of its transactions (one
// controller after the other) and waits for it, and its commits for other programs' reads: each wait, the count's
// too, told within about a second, ended by a stop, given up after kWriteWaitBusyTimeouts busy time-outs (it fails,
// says the file is held, and the transaction that waited deletes nothing).
// Thread-safe: onStopRequest() may be called from any thread; everything else runs on the job's thread.
#pragma once

#include "database/sSelectionItem.h"
#include "database/ConcurrentRowCounts.h"
#include "database/DeferredShrink.h"
#include "database/Enum_DeleteType.h"
#include "database/HeldFileWait.h"
#include "database/PurgeSwap.h"

#include <QByteArray>
#include <QObject>
#include <QVariantList>

#include <atomic>
#include <functional>
#include <mutex>

class CtxtOptnDbDeleteTable;
class QSqlDatabase;

class OptnDbDeleteControllers : public QObject {
    Q_OBJECT

public:
    explicit OptnDbDeleteControllers(QObject* parent = nullptr);
    ~OptnDbDeleteControllers() override;

    void init(const Enum_DeleteType& type, const sSelectionItem& item, const bool& vacuum);
    void initFullDelete(const bool& vacuum);
    // The purge deletes only from the file at these versions (FileVersions, those of the commit a backup copied):
    // another commit since has rows that no copy holds, and the purge fails, deleting nothing, told.
    void expectVersions(const QByteArray& versions)
    {
        m_expected = versions;
        m_bExpects = true;
    }

    bool deleteAllControllerWithoutWorkingArea();
    static bool factoryCount(const QSqlDatabase& database, int& count);
    // Whether the last run was stopped: a stop asked for before any of its steps failed and before it ended (a stop
    // after a failure leaves the failure told, with its reason).
    bool wasAborted() const { return m_endCause.load() == kStopAsked; }
    // Whether the last run committed a deletion: also one stopped or failed after it had committed a controller
    // (what was committed stays deleted).
    bool deletedAny() const { return m_bDeletedAny; }
    // The free disk the last purge asked for, in bytes, and why it did not start or failed (empty when it ran
    // through or was stopped).
    qint64 neededBytes() const { return m_iNeededBytes; }
    const QString& failureReason() const { return m_sFailure; }
    // The longest that the last purge held the file's write lock at once (its write of what stays, a step of the
    // file's cut), in milliseconds; 0 when it deleted in one transaction.
    qint64 longestWriteHoldMs() const { return m_iLongestHoldMs; }
    // How long its write of what stays held the file's write lock, in milliseconds.
    qint64 purgeWriteHoldMs() const { return m_iWriteHoldMs; }
    // How often the purge's count and its clearing of a table tell how far they went (ms).
    void setUnderwayPeriodMs(int periodMs) { m_iUnderwayPeriodMs = periodMs; }
    // The most bytes of a step of the file's cut after the last commit.
    void setShrinkStepBytes(qint64 bytes) { m_iShrinkStepBytes = bytes; }
    // Called by the purge right before each try of its write (tests write beside there).
    void setBeforePurgeWrite(std::function<void()> hook) { m_beforeSwap = std::move(hook); }
    // Called on the thread of the purge's count beside its deletion at each step of it (tests hold the count there).
    void setCountHook(ConcurrentRowCounts::RowsHook hook) { m_countHook = std::move(hook); }
    // Called on the job's thread once its run has ended, before its end is settled (tests stop the job there).
    void setRunEndHook(std::function<void()> hook) { m_runEndHook = std::move(hook); }
    // The most bytes of the image of what stays that the purge writes over the file (PurgeSwap); beyond them it
    // deletes in one transaction.
    void setPurgeImageBytes(qint64 bytes) { m_iImageBytes = bytes; }
    // How long other programs' commits may keep overtaking the purge's read of what stays before it deletes in one
    // transaction instead (ms).
    static constexpr int kSwapTriesMs = 3000;
    // The busy time-outs of the connections that each wait of the purge and of a deletion from the tree lasts at most
    // for another program's hold of the file (its write transaction, its read) before it fails, keeping what it had
    // not committed.
    static constexpr int kWriteWaitBusyTimeouts = 3;

signals:
    void sg_recordCount(int);
    // On the job's thread: the rows of the purged tables counted so far, while the purge waits for their whole count
    // before it writes what stays (its count reads every row: seconds at ten million results); told as they grow,
    // every setUnderwayPeriodMs() at most. Exact so far: never more than the purge deletes.
    void sg_countUnderway(int counted);
    // On the job's thread, but while the purge clears a table, on another: a receiver on the job's thread is
    // connected directly, or its steps come after the end.
    void sg_recordDeleted(int);
    // The file's size while it is cut to its pages after the last commit: before the first step, then after
    // each (the last at the size of its pages). On the job's thread.
    void sg_fileCut(qint64 fileBytes);
    void sg_deleteTerminated(bool success);
    // On the job's thread: a wait of the purge (its count, first deletion, write, commit, a step of its cut, the VACUUM
    // after it) or of a deletion (its count, write lock or commit) for the results file that another program holds
    // begins (true), or ends (false).
    void sg_resultsFileHeld(bool held);

public slots:
    bool processDelete();
    void onDeleteDone(int p_nNbRecordDeleted);
    // The rows that the node in progress has deleted so far: the sum with them is told. Called on another thread
    // while the job's waits in the node's statement.
    void onDeleteUnderway(int p_nNbRecordDeleted);
    void onStopRequest();

private:
    // Runs the count, the deletion and the sweep on the open database; the result before the VACUUM.
    bool runDelete(QSqlDatabase* database, CtxtOptnDbDeleteTable& context);
    // The purge as one short write of what stays over the file (PurgeSwap); the result before the VACUUM, unless
    // deleteBecause is given: nothing was written, and the purge is to delete in one transaction, for that reason.
    bool swapPurge(QSqlDatabase* database, CtxtOptnDbDeleteTable& context, const QStringList& tables,
                   ConcurrentRowCounts* rowCounts, QString& deleteBecause);
    // Waits for the counts beside the purge to end, telling the rows counted so far and a wait of theirs for another
    // program's lock; false when stopped.
    bool awaitRowCounts(CtxtOptnDbDeleteTable& context, ConcurrentRowCounts* rowCounts);
    // Tells that the purge waits for another program (true) or no longer (false), once for waits that overlap.
    void tellHeld(bool held);
    // After the run's last commit (or its failure): the rows told, the file cut to its pages in steps.
    void afterCommit(QSqlDatabase* database, DeferredShrink& shrink, bool committed);
    // Whether the disk of the results file has room for what the purge writes there (its journal, and the
    // VACUUM's when it follows); keeps the bytes of the kept tables' pages, when they could be read.
    bool checkPurgeDisk(QSqlDatabase* database);
    // The bytes of the file's pages in use but the kept tables': what the purge's clearing of whole tables reads.
    // 0 when not known.
    qint64 bytesToClear(QSqlDatabase* database) const;
    // The wait of a statement for a file that another program holds: told by sg_resultsFileHeld, ended by a stop.
    HeldFileWait::Watch heldFileWatch();
    // Whether the run is to stop: a stop asked for, or the end of the job's thread asked for (the program quits),
    // which stops the run as onStopRequest() does. Asked only while the run waits for another program: a quit
    // waits for a run that does not. Job's thread.
    bool stopHeard();
    // Settles the run's end as a failure unless a stop came first and ended the step (its wait for a held file, its
    // commit left out); whether the run failed first (the failure is then told as one, whatever stop comes after: a
    // step that failed on its own is told so, however soon after its failure the stop came). Job's thread.
    bool failedFirst();
    // Sizes the connection's cache for the run; the size it had, to be given back, or null when unchanged.
    static QVariant enlargeCache(QSqlDatabase* database);
    qint64 m_iNeededBytes = 0;
    qint64 m_iLongestHoldMs = 0;
    qint64 m_iWriteHoldMs = 0;
    qint64 m_iKeptBytes = -1;
    int m_iUnderwayPeriodMs = 100;
    qint64 m_iShrinkStepBytes = DeferredShrink::kStepBytes;
    qint64 m_iImageBytes = PurgeSwap::kImageBytes;
    // The waits told as held and not yet as ended (job's thread).
    int m_iHeldTold = 0;
    QString m_sFailure;

    Enum_DeleteType m_type = Enum_DeleteType(-1);
    int m_iLevel = -1;
    QVariantList m_values;
    bool m_bVacuum = false;
    int m_iTotal = 0;
    int m_iDeleted = 0;
    std::mutex m_contextMutex;
    CtxtOptnDbDeleteTable* m_pRunningContext = nullptr;
    // Which came first in a run: a stop asked for (kStopAsked), a failed step (kRunFailed) or the run's end
    // (kRunEnded); kRunning before any. Settled once by whichever comes first.
    enum EndCause : int { kRunning, kStopAsked, kRunFailed, kRunEnded };
    std::atomic<int> m_endCause{kRunning};
    // A stop asked for during the run, also after its deletion (it ends the cut's and the VACUUM's wait for a held
    // file, and leaves the VACUUM out); whether the run's last transaction was committed (job's thread).
    std::atomic<bool> m_bStopRequested{false};
    bool m_bCommitted = false;
    // Whether the run committed any of its transactions (job's thread).
    bool m_bDeletedAny = false;
    // Whether the job has run before (job's thread).
    bool m_bHasRun = false;
    // Whether a stop ended a wait of the run's own (stopHeard(); job's thread).
    bool m_bStopEnded = false;
    QSqlDatabase* m_pDatabase = nullptr;
    QByteArray m_expected;
    bool m_bExpects = false;
    std::function<void()> m_beforeSwap;
    ConcurrentRowCounts::RowsHook m_countHook;
    std::function<void()> m_runEndHook;
};
