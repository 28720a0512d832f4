// OptnDbArchiveRemoval: the deletion half of an archive's move, on a connection and a thread of its own, beside
// the copy of the next batch on the move's connection. The move hands it each batch once the batch is committed in
// the archive (hand()); it deletes the batch from the results database in transactions (told part by part) whose
// size is what the pace of the deletions before makes about kRemoveAimMs of work with a commit of at most
// kCommitAimMs (batchSize(): also the size of the copy's next batch in a move sized by count), while other connections write the results
// file; while none does, larger ones (see kQuietAfterMs). The order of the commits, whatever a kill interrupts: the deletion of batch N runs
// beside the copy of batch N + 1, and the copy of batch N + 2 begins only after the deletion's last commit; so at most
// the archive's last two batches are in both files. The copy reads the results file in short statements only and
// writes the archive in a transaction that holds no lock of the results file: another writer of the file waits for
// a deletion at most (its write lock) or one of those reads, and after each deletion the file is left to other writers for kOtherWritersTurnMs (a waiting writer tries again every 100 ms at
// the longest, and a lock taken again at once would be taken before each of its tries). Nothing of the deletion's
// transaction reads the archive (what the archive holds is read before it begins). The fewer the deletions, the
// fewer times the randomly ordered pages of the results database's indexes (the key's, the tool rows' result
// key's, the time of day's) are written and synced; their parts tell the progress meanwhile. At its end it deletes the assembly-process results that the
// deleted results named and no result left names (its connection notes them), waiting for the file as the deletions do.
// Thread-safe: hand(), batchSize(), waitForRoom(), removed() and finish() are for the move's thread; the deletions
// run on the removal's thread, which finish() ends.
#pragma once

#include "database/HeldFileWait.h"
#include "maintenance/OptnDbArchivePace.h"
#include "maintenance/OptnDbArchiveSlices.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>

class OptnDbArchiveRemoval {
public:
    // A deletion aims at kRemoveAimMs, and its commit, which the results database's readers wait for, at most at
    // kCommitAimMs; its next part is done only when that part and the commit the parts up to it need (at the
    // slowest commit pace of the last deletions) end within kRemoveAimMs, whatever its size (the rest is the next
    // deletion's), so that another writer, whose own commit follows, waits about that long at most also where the
    // file's pages or its disk come slowly.
    static constexpr qint64 kRemoveAimMs = 300;
    static constexpr qint64 kCommitAimMs = 150;
    // How long the file is left to other writers after each deletion at most: the turn ends once another
    // connection's commit came.
    static constexpr int kOtherWritersTurnMs = 150;
    // After a deletion whose commit took more than twice kCommitAimMs (the disk is slow now), the turn lasts as long
    // as the commit ran past its aim (kDiskGapMostMs at most), whether or not another connection's commit came
    // meanwhile: neither the next deletion nor the archive's commit queues its writes and syncs on the disk behind
    // what it still has to write, and the writers beside commit while it catches up.
    static constexpr qint64 kDiskGapMostMs = 1000;
    // Another connection's commit into the results file is seen by the file's data version, looked at after each
    // deletion and each turn (and a deletion that waited for another program's lock counts as one). Once none has
    // been seen for kQuietAfterMs (longer than a writer's wait beside short deletions), nobody else writes: the deletions aim at kQuietRemoveAimMs with commits of at
    // most kQuietCommitAimMs (the file's readers wait for one of them at most) and leave no turn. A writer that
    // comes then takes the write lock while the next batch is copied (the copy only reads the results file), after
    // one deletion at most, and its commit brings the short deletions and their turns back at once. A run begins as
    // though another connection wrote, until a turn in which no other connection commits: a writer that waited for
    // the deletion before it would have committed meanwhile (it tries again every 100 ms at the longest), so a run
    // that nobody writes beside leaves one turn.
    static constexpr qint64 kQuietAfterMs = 3000;
    static constexpr qint64 kQuietRemoveAimMs = 2000;
    static constexpr qint64 kQuietCommitAimMs = 500;
    // The first batch's size (before any deletion is measured) and the least one.
    static constexpr int kFirstBatchResults = 250;
    static constexpr int kLeastBatchResults = 100;

    // The deletions from resultsFile of what the archive (written, attached under schema) holds, on a connection
    // whose page caches are of cacheKiB and spill beyond spillPages (see OptnDbArchiveSlices::setCacheSpill).
    OptnDbArchiveRemoval(const QString& resultsFile, const QString& written, const QString& schema, int cacheKiB,
                         qint64 spillPages);
    ~OptnDbArchiveRemoval();
    OptnDbArchiveRemoval(const OptnDbArchiveRemoval&) = delete;
    OptnDbArchiveRemoval& operator=(const OptnDbArchiveRemoval&) = delete;

    // Whether the move is to end now: a deletion that waits for another program's lock ends its wait, and no
    // deletion begins after it: what is handed and not deleted then is left (finish()) (before start()).
    void setStopped(std::function<bool()> stopped) { m_stopped = std::move(stopped); }
    // Called on the removal's thread each time a deletion begins to wait for the archive's commit, with the
    // removal's mutex held (it must not call the removal) (before start()).
    void setWaitingForArchive(std::function<void()> waiting) { m_waitingForArchive = std::move(waiting); }
    // Opens the connection on the removal's thread; false when it could not.
    bool start();
    // Told, on the removal's thread, when a deletion begins to wait for the results file that another program holds
    // (true) and when it no longer waits (false) (before start()). A deletion's first try waits for the file up to the
    // busy time-out, its transaction kept: the wait is told once it has lasted about HeldFileWait::kTellWithinMs
    // (counted from the end of the move's own read that it may wait for, see setOwnRead()); a stop ends it at once.
    // Past the busy time-out the deletion is rolled back and done again (HeldFileWait) until it commits, the file
    // left to the others between the tries, so that the file's other readers are kept out by one try's commit at
    // most. A wait for the file's write lock (another program's write), the first try's or that of the tries after
    // one refused before it held that lock, is told over as soon as a try holds it, whatever the deletion's length;
    // a wait of a commit (another program's read) ends with the try that passes or fails by itself, and a try whose
    // wait was told over and whose commit is then refused is told waiting again. A try that holds the lock goes on to
    // its end whatever stop comes then (as the wait's end is told): a failure of its own is the move's end
    // (failedBeforeStop()).
    void setTold(std::function<void(bool held)> told) { m_told = std::move(told); }
    // A wait for the results file lasts OptnDbArchiveMove::kHeldFileBusyTimeouts busy time-outs at most: past them
    // the deletion fails (what it did not take is left). After finish(), the file such a wait was given up for
    // (empty: none was).
    const QString& heldFileGivenUp() const { return m_sHeldFileGivenUp; }
    // After finish(): whether a deletion, or the removal of the assembly processes at the end, failed before any stop
    // was seen (a wait given up included), or a deletion failed by itself in a try that held the results file's lock
    // before any stop: the failure is the move's end, whatever stop came after it.
    bool failedBeforeStop() const { return m_bFailedBeforeStop || !m_sHeldFileGivenUp.isEmpty(); }
    bool held() const { return m_bHeld; }
    // The move's own reads of the results file beside the deletions (its tally, the copy's reads), called by the
    // move's thread as each begins (true) and ends (false): a deletion's commit waits for one of them that began
    // before its wait, and such a wait is no other program's. A read that waits for a lock holds none: the move
    // tells it again as beginning (true) at each look of its wait.
    void setOwnRead(bool reading);
    // The move's commit of a batch into the archive begins (true) and ends (false). The two connections' commits
    // take turns (the syncs of the one would slow the other's, which the file's readers and writers wait for):
    // while others write the results file, no deletion's transaction begins meanwhile, and the archive's commit
    // waits for the deletion in progress and the others' turn after it (the writer that waited for the deletion
    // commits then, its sync not behind the archive's); otherwise a deletion's commit waits for the archive's, and
    // the archive's for it. What a deletion reads of the archive comes before either wait. waiting, when given, is
    // called about every 200 ms while the archive's commit waits for a deletion. False when a deletion has failed
    // (also one the archive's commit waited for): the batch is then not to be committed.
    bool setArchiveWriting(bool writing, const std::function<void()>& waiting = {});
    // The archive's commit of a batch waits for another connection's lock of the archive (another program's long
    // read of it), called by the move's thread at its looks during that wait. Until that commit ends no deletion
    // begins, and none waits for it with the results file locked: one that reaches its commit meanwhile gives way
    // (rolled back, it is done again once the archive's commit has ended; gaveWay()).
    void setArchiveWaits();
    // The deletions that gave way so.
    int gaveWay() const { return m_iGaveWay; }
    // How long the deletions waited for the archive's commits.
    qint64 apartMs() const { return m_iApartMs; }
    // The size of the next deletion: what takes about the aimed time (a move sized by count copies batches of it).
    int batchSize();
    // Waits until all but the last batch handed are deleted, calling waiting about every 200 ms meanwhile; false
    // when a deletion failed or a stop ended the deletions.
    bool waitForRoom(const std::function<void()>& waiting);
    // Whether a deletion failed (or the connection could not be opened): the copy ends at its next step, its batch
    // in progress not written (looked at without waiting).
    bool failed();
    // For the checks: called on the removal's thread when a deletion has failed, once failed() tells it and before
    // an archive's commit that waits for the deletion goes on.
    static void setFailureHook(std::function<void()> hook);
    // A batch committed in the archive, to delete.
    void hand(OptnDbArchiveSlices::SliceRows rows);
    // The results deleted and told so far (each part of a deletion counts once deleted; a deletion that fails
    // takes its parts back).
    qint64 removed() const { return m_removed; }
    // How long no other connection's commit is to be seen before the deletions are the larger ones (kQuietAfterMs
    // unless set, before start()).
    void setQuietAfterMs(qint64 ms) { m_iQuietAfterMs = ms; }
    // Whether another connection was seen writing into the results file within the last kQuietAfterMs.
    bool othersWrite() const { return m_bOthersWrite; }
    // The turns left to other writers so far; the deletions committed, the time they took, their commits' and the
    // longest commit's.
    int turnsLeft() const { return m_iTurns; }
    // The turns made longer after a commit that ran far past its aim.
    int diskGaps() const { return m_iDiskGaps; }
    int deletions() const { return m_iDeletions; }
    qint64 deletionMs() const { return m_iDeletionMs; }
    qint64 commitMs() const { return m_iCommitMs; }
    qint64 longestCommitMs() const { return m_iLongestCommitMs; }
    // The pages the committed deletions wrote into the results file, and into its journal (its records).
    qint64 commitPages() const { return m_iCommitPages; }
    qint64 journalPages() const { return m_iJournalPages; }
    // The deletions whose statements ended at their aim before their size (the file's pages came slowly).
    int cutDeletions() const { return m_iCutDeletions; }
    // The longest deletion: its time and its commit's (ms), its results, when it began (ms from start()), and the
    // pages its commit wrote.
    struct Deletion {
        qint64 ms = 0;
        qint64 commitMs = 0;
        int results = 0;
        qint64 atMs = 0;
        qint64 commitPages = 0;
    };
    Deletion longestDeletion();
    // The longest wait for the next batch after the first one (ms).
    qint64 longestIdleMs() const { return m_iLongestIdleMs; }
    // The results whose deletion committed.
    qint64 committed() const { return m_committed; }
    // Whether, after a failed deletion, what it left could not be read: then some of the handed results may be in
    // both files, and none of them is to leave the archive again (the finishing takes them out of the results file).
    bool leftUnknown() const { return m_bLeftUnknown; }
    // Deletes what was handed and ends the thread, calling waiting meanwhile; true when everything handed was
    // deleted, otherwise left holds what was not (nothing is deleted after the first failure, nor after the
    // deletion in progress at a stop).
    bool finish(OptnDbArchiveSlices::SliceRows& left, const std::function<void()>& waiting);
    // After finish(): whether the assembly-process results that the deleted results named and no result left names
    // have left the results database (at the end of the deletions, on the removal's connection, which holds them).
    bool assemblyProcessesRemoved() const { return m_bAssemblyRemoved; }

private:
    using Clock = std::chrono::steady_clock;

    void run();
    // Whether the move is to end now (setStopped()).
    bool stopSeen() const;
    // A deletion's watch of another program's hold of the results file.
    HeldFileWait::Watch heldWatch();
    // At each look of a first try's wait for a lock that began at since: the wait is told once another program
    // has held the file for about HeldFileWait::kTellWithinMs.
    void lookAtLockWait(Clock::time_point since);
    // Tells a change of m_bWaitTold || m_bRefusalTold.
    void tellHeld();
    // Waits on the lock for done, calling waiting about every 200 ms without the lock.
    void waitFor(std::unique_lock<std::mutex>& lock, const std::function<bool()>& done,
                 const std::function<void()>& waiting);

    QString m_resultsFile;
    QString m_written;
    QString m_schema;
    int m_iCacheKiB;
    qint64 m_iSpillPages;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<OptnDbArchiveSlices::SliceRows> m_queue;
    OptnDbArchiveSlices::SliceRows m_left;
    OptnDbArchivePace m_pace;
    int m_iHanded = 0;
    int m_iDeleted = 0;
    bool m_bOpened = false;
    bool m_bStarted = false;
    bool m_bEnding = false;
    bool m_bFailed = false;
    // Stopped before all that was handed was deleted.
    bool m_bCut = false;
    bool m_bEnded = false;
    bool m_bAssemblyRemoved = false;
    bool m_bLeftUnknown = false;
    bool m_bFailedBeforeStop = false; // the removal's thread's, read after its end
    std::atomic<qint64> m_removed{0};
    std::atomic<qint64> m_committed{0};
    std::atomic<bool> m_bHeld{false};
    std::atomic<bool> m_bOthersWrite{true};
    qint64 m_iQuietAfterMs = kQuietAfterMs;
    std::atomic<int> m_iTurns{0};
    std::atomic<int> m_iDiskGaps{0};
    std::atomic<int> m_iDeletions{0};
    std::atomic<qint64> m_iDeletionMs{0};
    std::atomic<qint64> m_iCommitMs{0};
    std::atomic<qint64> m_iLongestCommitMs{0};
    std::atomic<qint64> m_iCommitPages{0};
    std::atomic<qint64> m_iJournalPages{0};
    std::atomic<int> m_iCutDeletions{0};
    std::atomic<qint64> m_iLongestIdleMs{0};
    std::atomic<qint64> m_iApartMs{0};
    std::atomic<int> m_iGaveWay{0};
    // Under the mutex: a deletion's transaction runs (while others write) or commits (otherwise); the archive
    // commits a batch, and that commit waits for another connection's lock.
    bool m_bDeleting = false;
    // Under the mutex: the other writers' turn after a careful deletion, which the archive's commit waits for.
    bool m_bOthersTurn = false;
    bool m_bArchiveWriting = false;
    bool m_bArchiveWaits = false;
    // Written on the removal's thread, read under the mutex.
    Deletion m_longest;
    std::function<bool()> m_stopped;
    std::function<void()> m_waitingForArchive;
    std::function<void(bool)> m_told;
    QString m_sHeldFileGivenUp; // the removal's thread's, read after its end
    // On the removal's thread: a first try's wait told, a refused try's wait told (HeldFileWait).
    bool m_bWaitTold = false;
    bool m_bRefusalTold = false;
    // Since when the move's own read runs (kNoOwnRead: none), and when the last one ended (the clock's ticks).
    static constexpr Clock::rep kNoOwnRead = std::numeric_limits<Clock::rep>::min();
    std::atomic<Clock::rep> m_ownReadSince{kNoOwnRead};
    std::atomic<Clock::rep> m_ownReadEnded{kNoOwnRead};
};
