#include "maintenance/OptnDbArchiveRemoval.h"

#include "database/GenericDataBase.h"
#include "database/HeldFileWait.h"
#include "database/OpenDatabaseFiles.h"
#include "maintenance/OptnDbArchiveMove.h"
#include "utils/AppLog.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {
const char* const kOptnDbArchiveRemovalUnit = "OptnDbArchiveRemoval";

const auto kWaitingStep = std::chrono::milliseconds(200);
// How often a turn left to other writers looks whether one of them has committed.
const auto kTurnLookStep = std::chrono::milliseconds(10);

// The results file's data version on db's connection: it changes with every commit of another connection.
QVariant dataVersion(QSqlDatabase& db)
{
    QSqlQuery query(db);
    return query.exec(QStringLiteral("PRAGMA main.data_version")) && query.next() ? query.value(0) : QVariant();
}

std::mutex s_failureHookMutex;
std::function<void()> s_failureHook;

void deletionFailed()
{
    std::function<void()> hook;
    {
        std::lock_guard<std::mutex> lock(s_failureHookMutex);
        hook = s_failureHook;
    }
    if (hook)
        hook();
}
} // namespace

void OptnDbArchiveRemoval::setFailureHook(std::function<void()> hook)
{
    std::lock_guard<std::mutex> lock(s_failureHookMutex);
    s_failureHook = std::move(hook);
}

OptnDbArchiveRemoval::OptnDbArchiveRemoval(const QString& resultsFile, const QString& written, const QString& schema,
                                           int cacheKiB, qint64 spillPages)
    : m_resultsFile(resultsFile),
      m_written(written),
      m_schema(schema),
      m_iCacheKiB(cacheKiB),
      m_iSpillPages(spillPages),
      m_pace(kFirstBatchResults, kLeastBatchResults, OptnDbArchiveSlices::kMaxBatchResults)
{
}

OptnDbArchiveRemoval::~OptnDbArchiveRemoval()
{
    if (m_thread.joinable()) {
        OptnDbArchiveSlices::SliceRows left;
        finish(left, {});
    }
}

bool OptnDbArchiveRemoval::start()
{
    m_thread = std::thread(&OptnDbArchiveRemoval::run, this);
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_bStarted; });
    return m_bOpened;
}

int OptnDbArchiveRemoval::batchSize()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bOthersWrite ? m_pace.next(kRemoveAimMs, kCommitAimMs) : m_pace.next(kQuietRemoveAimMs, kQuietCommitAimMs);
}

void OptnDbArchiveRemoval::waitFor(std::unique_lock<std::mutex>& lock, const std::function<bool()>& done,
                                   const std::function<void()>& waiting)
{
    while (!m_changed.wait_for(lock, kWaitingStep, done)) {
        if (waiting) {
            lock.unlock();
            waiting();
            lock.lock();
        }
    }
}

bool OptnDbArchiveRemoval::waitForRoom(const std::function<void()>& waiting)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    waitFor(
        lock, [this] { return m_bFailed || m_bCut || m_iDeleted >= m_iHanded - 1; }, waiting);
    return !m_bFailed && !m_bCut;
}

bool OptnDbArchiveRemoval::failed()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bFailed;
}

bool OptnDbArchiveRemoval::setArchiveWriting(bool writing, const std::function<void()>& waiting)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (writing)
        waitFor(
            lock, [this] { return !m_bDeleting && !m_bOthersTurn; }, waiting);
    m_bArchiveWriting = writing;
    m_bArchiveWaits = false;
    m_changed.notify_all();
    return !m_bFailed;
}

void OptnDbArchiveRemoval::setArchiveWaits()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bArchiveWriting || m_bArchiveWaits)
        return;
    m_bArchiveWaits = true;
    m_changed.notify_all();
}

OptnDbArchiveRemoval::Deletion OptnDbArchiveRemoval::longestDeletion()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_longest;
}

bool OptnDbArchiveRemoval::stopSeen() const
{
    return m_stopped && m_stopped();
}

void OptnDbArchiveRemoval::hand(OptnDbArchiveSlices::SliceRows rows)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.push_back(std::move(rows));
    ++m_iHanded;
    m_changed.notify_all();
}

bool OptnDbArchiveRemoval::finish(OptnDbArchiveSlices::SliceRows& left, const std::function<void()>& waiting)
{
    // A removal that was never started has nothing to wait for.
    if (m_thread.joinable()) {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_bEnding = true;
            m_changed.notify_all();
            waitFor(
                lock, [this] { return m_bEnded; }, waiting);
        }
        m_thread.join();
    }
    // What was handed after a failure, or after the connection failed, is left too.
    left = std::move(m_left);
    m_left.clear();
    for (OptnDbArchiveSlices::SliceRows& queued : m_queue)
        left.insert(left.end(), queued.begin(), queued.end());
    m_queue.clear();
    return !m_bFailed && !m_bCut && left.empty();
}

void OptnDbArchiveRemoval::setOwnRead(bool reading)
{
    const Clock::rep now = Clock::now().time_since_epoch().count();
    if (reading) {
        m_ownReadSince = now;
    } else {
        // The end first: a look that sees no read running sees its end.
        m_ownReadEnded = now;
        m_ownReadSince = kNoOwnRead;
    }
}

HeldFileWait::Watch OptnDbArchiveRemoval::heldWatch()
{
    HeldFileWait::Watch watch;
    watch.stopped = m_stopped;
    // A wait's end is told by the deletion once it has noted how its try ended (see m_bFailedBeforeStop): a stop
    // asked as that end is told comes after a failure of that try.
    watch.told = [this](bool held) {
        if (!held)
            return;
        m_bRefusalTold = true;
        tellHeld();
    };
    // The file left to the others between the tries. The first try keeps the connection's busy time-out, its
    // transaction kept: the commit may wait for a piece of the move's own tally, and a shorter try would redo
    // deletions that wait only for it; its wait is told meanwhile.
    watch.letGoMs = HeldFileWait::kLetGoMs;
    watch.lockWaiting = [this](Clock::time_point since) { lookAtLockWait(since); };
    watch.mostBusyTimeouts = OptnDbArchiveMove::kHeldFileBusyTimeouts;
    watch.gaveUp = [this](const QString& file) { m_sHeldFileGivenUp = file; };
    return watch;
}

void OptnDbArchiveRemoval::lookAtLockWait(Clock::time_point since)
{
    if (m_bWaitTold)
        return;
    // A read of the move's own that began before the wait may be what it waits for (one that began after cannot
    // hold the file: the waiting commit's pending lock keeps new reads out): the wait counts from its end.
    const Clock::rep reading = m_ownReadSince;
    if (reading != kNoOwnRead && reading <= since.time_since_epoch().count())
        return;
    const Clock::rep ended = m_ownReadEnded;
    const Clock::time_point from = ended != kNoOwnRead ? std::max(since, Clock::time_point(Clock::duration(ended)))
                                                       : since;
    const Clock::time_point now = Clock::now();
    if (now - from < std::chrono::milliseconds(HeldFileWait::kTellWithinMs))
        return;
    APP_WARNING(kOptnDbArchiveRemovalUnit,
                QStringLiteral("A deletion waits for another program to let go of %1 (for %2 ms)")
                    .arg(m_resultsFile)
                    .arg(std::chrono::duration_cast<std::chrono::milliseconds>(now - since).count()));
    m_bWaitTold = true;
    tellHeld();
}

void OptnDbArchiveRemoval::tellHeld()
{
    const bool held = m_bWaitTold || m_bRefusalTold;
    if (held == m_bHeld)
        return;
    m_bHeld = held;
    if (m_told)
        m_told(held);
}

void OptnDbArchiveRemoval::run()
{
    const QString connection = QStringLiteral("ArchiveRemoval-%1").arg(reinterpret_cast<quintptr>(this));
    {
        const OpenDatabaseFiles::Hold heldResults(m_resultsFile);
        const OpenDatabaseFiles::Hold heldArchive(m_written);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(m_resultsFile);
        db.setConnectOptions(GenericDataBase::connectOptions());
        bool ok = db.open();
        std::unique_ptr<OptnDbArchiveSlices> slices;
        if (ok) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("ATTACH DATABASE :file AS ") + m_schema);
            query.bindValue(QStringLiteral(":file"), m_written);
            ok = query.exec();
            if (!ok)
                APP_CRITICAL(kOptnDbArchiveRemovalUnit, QStringLiteral("SQL Error : ") + query.lastError().text());
            // The deletion's changed pages stay in the cache until its commit: a spill would take the results
            // database's exclusive lock, which its readers would wait for.
            OptnDbArchiveSlices::setDeletionCache(query, {QStringLiteral("main"), m_schema}, m_iCacheKiB,
                                                  m_iSpillPages);
            query.finish();
            slices = std::make_unique<OptnDbArchiveSlices>(db, m_schema);
            ok = ok && slices->prepareFinishing();
        } else {
            APP_CRITICAL(kOptnDbArchiveRemovalUnit, QStringLiteral("SQL Error : ") + db.lastError().text());
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bOpened = ok;
            m_bStarted = true;
            m_bFailed = !ok;
            m_bFailedBeforeStop = !ok && !stopSeen();
            m_changed.notify_all();
        }
        int batch = 0;
        QElapsedTimer runTimer;
        runTimer.start();
        // When another connection's commit was last seen (none yet). The run begins as though another connection
        // wrote, until a turn in which none commits: a writer that waited for the deletion before it would have
        // committed within that turn (it tries again every 100 ms at the longest), so nobody waits. Only a commit
        // seen keeps the turns for kQuietAfterMs, so that the deletions cost nothing more while nobody writes.
        QElapsedTimer othersSeen;
        bool othersAssumed = true;
        QVariant version = dataVersion(db);
        const auto lookForOthers = [&](bool waited) {
            const QVariant now = dataVersion(db);
            if (waited || now != version)
                othersSeen.start();
            version = now;
            m_bOthersWrite = othersAssumed || (othersSeen.isValid() && othersSeen.elapsed() < m_iQuietAfterMs);
        };
        while (ok) {
            OptnDbArchiveSlices::SliceRows rows;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                QElapsedTimer idle;
                idle.start();
                m_changed.wait(lock, [this] { return !m_queue.empty() || m_bEnding; });
                if (batch > 0)
                    m_iLongestIdleMs = std::max<qint64>(m_iLongestIdleMs, idle.elapsed());
                if (m_queue.empty())
                    break;
                rows = std::move(m_queue.front());
                m_queue.pop_front();
            }
            ++batch;
            const int count = static_cast<int>(rows.size());
            // The deletion runs beside the copy of the next batch, which reads the results file in short
            // statements only (the deletion's commit waits for one of them at most, and the copy's reads for the
            // commit) and writes the archive in a transaction that holds nothing of the results file. A move
            // sized by count alone takes the same steps in every run: its deletion begins once the copy of the
            // next batch has ended (or no batch follows), so that the two never interleave their writes.
            if (OptnDbArchivePace::fixedSize() > 0) {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_changed.wait(lock, [&] { return m_iHanded > batch || m_bEnding; });
            }
            ok = slices->putLeft(rows);
            if (!ok && !stopSeen())
                m_bFailedBeforeStop = true;
            // The batch leaves in deletions of the pace's size, each committed on its own and followed by the
            // other writers' turn: the write lock is held for one of them at a time.
            for (int left = count; ok && left > 0;) {
                // A stop deletes no more: what is copied and not deleted leaves the archive again (finish()).
                if (stopSeen()) {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_bCut = true;
                    break;
                }
                int size = 0;
                const bool careful = m_bOthersWrite;
                {
                    std::unique_lock<std::mutex> lock(m_mutex);
                    size = careful ? m_pace.next(kRemoveAimMs, kCommitAimMs)
                                   : m_pace.next(kQuietRemoveAimMs, kQuietCommitAimMs);
                }
                // A deletion's commit and the archive's commit of a batch take turns: the syncs of the one slow the
                // other's commit, which the file's readers wait for. While others write, no deletion's transaction
                // begins during the archive's commit (another writer would wait for its write lock meanwhile);
                // otherwise only its commit waits for the archive's. The archive's commit may wait long for another
                // program's read of the archive: no deletion waits for it with the results file locked. Meanwhile
                // none begins (neither its reads of the archive nor its transaction), and one that reaches its
                // commit gives way: it is rolled back and done again once the archive's commit has ended. Its reads
                // of the archive come before either wait: the archive's commit, which waits for the deletion, may
                // hold the archive.
                // then runs under the same hold of the mutex as the wait's end: the archive's commit cannot begin
                // in between.
                const auto waitForArchive = [this](const std::function<bool()>& until,
                                                   const std::function<void()>& then = {}) {
                    std::unique_lock<std::mutex> lock(m_mutex);
                    QElapsedTimer apart;
                    apart.start();
                    if (m_waitingForArchive && !until())
                        m_waitingForArchive();
                    m_changed.wait(lock, until);
                    m_iApartMs += apart.elapsed();
                    if (then)
                        then();
                };
                const auto archiveFree = [this] { return !(m_bArchiveWriting && m_bArchiveWaits); };
                const std::function<bool()> beginCarefully = [&] {
                    waitForArchive([this] { return !m_bArchiveWriting; }, [this] { m_bDeleting = true; });
                    return true;
                };
                const std::function<bool()> beginQuietly = [&] {
                    waitForArchive(archiveFree);
                    return true;
                };
                // False: the deletion gives way.
                const std::function<bool()> commitQuietly = [&] {
                    waitForArchive([this] { return !m_bArchiveWriting || m_bArchiveWaits; });
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_bDeleting = !m_bArchiveWriting;
                    return m_bDeleting;
                };
                // While others write, the archive's commit waits for their turn after the deletion too: the
                // writer that waited for the deletion commits then, and its sync does not queue on the disk
                // behind the archive's.
                const auto deletionEnded = [&] {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_bDeleting = false;
                    m_bOthersTurn = careful;
                    m_changed.notify_all();
                };
                const auto turnEnded = [this] {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_bOthersTurn = false;
                    m_changed.notify_all();
                };
                QElapsedTimer timer;
                timer.start();
                qint64 told = 0;
                int taken = 0;
                // A deletion done again after a refused commit tells only the parts beyond those told before.
                int attemptTold = 0;
                // A wait for the results file's write lock is over once a try holds it, whatever the deletion's
                // length (a move sized by count deletes a batch in one part): the first try's, and that of the tries
                // after one refused before it held the lock (another program's write). The wait of a try refused at
                // its commit (another program's read) goes on until a commit passes or the tries end. Whether a stop
                // was seen before is noted first: the try goes on to its end whatever stop comes as the wait's end is
                // told, and a failure of its own after it is the move's end.
                bool tryLocked = false;
                bool lockedBeforeStop = false;
                bool refusedBeforeLock = false;
                const auto locked = [this, &tryLocked, &lockedBeforeStop, &refusedBeforeLock] {
                    tryLocked = true;
                    lockedBeforeStop = !stopSeen();
                    const bool told = m_bWaitTold || m_bRefusalTold;
                    m_bWaitTold = false;
                    if (refusedBeforeLock)
                        m_bRefusalTold = false;
                    if (told)
                        tellHeld();
                };
                // Whether the tries after a refused first one have begun (its wait told), and whether the deletion
                // failed by itself (not ended by a stop).
                HeldFileWait::Watch watch = heldWatch();
                bool retrying = false;
                bool failedItself = false;
                watch.told = [&retrying, refusal = watch.told](bool held) {
                    retrying = retrying || held;
                    refusal(held);
                };
                watch.failed = [&failedItself] { failedItself = true; };
                const auto attempt = [&] {
                    for (;;) {
                        attemptTold = 0;
                        tryLocked = false;
                        lockedBeforeStop = false;
                        waitForArchive(archiveFree);
                        taken = slices->remove(
                            size,
                            [&](int part) {
                                attemptTold += part;
                                if (attemptTold > told) {
                                    m_removed += attemptTold - told;
                                    told = attemptTold;
                                }
                            },
                            // Its statements end at the deletion's aim: the file's pages may come slower than the
                            // pace before foresaw. A move sized by count has none: its steps are the same whatever
                            // the machine's speed.
                            OptnDbArchivePace::fixedSize() > 0 ? 0
                            : careful                          ? kRemoveAimMs
                                                               : kQuietRemoveAimMs,
                            careful ? beginCarefully : beginQuietly, careful ? std::function<bool()>() : commitQuietly,
                            locked);
                        // Also after a refused try: the next one reads the archive first.
                        deletionEnded();
                        if (!slices->gaveWay()) {
                            // A try refused for a lock: whether it was before it held the write lock. After a refused
                            // one, a try whose wait was told over once it held the lock and whose commit is refused
                            // waits again, told.
                            if (taken < 0 && HeldFileWait::isHeld(slices->lastError())) {
                                refusedBeforeLock = !tryLocked;
                                if (retrying && !stopSeen()) {
                                    m_bRefusalTold = true;
                                    tellHeld();
                                }
                            }
                            return taken >= 0;
                        }
                        ++m_iGaveWay;
                        APP_WARNING(kOptnDbArchiveRemovalUnit,
                                    QStringLiteral("A deletion gives way to the archive's commit, which waits for "
                                                   "another program to let go of %1; it is done again after it")
                                        .arg(m_written));
                    }
                };
                qint64 heldMs = 0;
                ok = HeldFileWait::run(
                         db, attempt, [&slices] { return slices->lastError(); }, watch, heldMs)
                     && taken > 0;
                // Noted where it failed: a stop that comes while the failure is told leaves it the move's end, and
                // so does one that came once the try that failed by itself held the lock.
                if (!ok && (!stopSeen() || (failedItself && lockedBeforeStop)))
                    m_bFailedBeforeStop = true;
                m_bWaitTold = false;
                m_bRefusalTold = false;
                tellHeld();
                if (!ok) {
                    // Known to the copy before the archive's commit that waits for the turn goes on: that batch is
                    // not committed.
                    {
                        std::lock_guard<std::mutex> lock(m_mutex);
                        m_bFailed = true;
                        m_changed.notify_all();
                    }
                    deletionFailed();
                    turnEnded();
                    // The deletion rolled back: what is left of the batch, and the batches after it, stay in both
                    // files.
                    m_removed -= told;
                    break;
                }
                m_committed += taken;
                const bool cut = taken < std::min(size, left);
                left -= taken;
                const qint64 tookMs = timer.elapsed() - heldMs;
                ++m_iDeletions;
                m_iDeletionMs += tookMs;
                m_iCommitMs += slices->lastCommitMs();
                m_iCommitPages += slices->lastCommitWrites();
                m_iJournalPages += slices->lastCommitPages();
                m_iLongestCommitMs = std::max<qint64>(m_iLongestCommitMs, slices->lastCommitMs());
                m_iCutDeletions += cut ? 1 : 0;
                if (tookMs > m_longest.ms) {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_longest = {tookMs, slices->lastCommitMs(), taken, runTimer.elapsed() - tookMs,
                                 slices->lastCommitPages()};
                }
                // Other writers of the results file, when there are any, have their turn before the next deletion
                // or copy.
                lookForOthers(heldMs > 0);
                if (m_bOthersWrite) {
                    // The turn ends once another connection's commit came: the writer that waited has written.
                    QElapsedTimer turn;
                    turn.start();
                    while (turn.elapsed() < kOtherWritersTurnMs && dataVersion(db) == version)
                        std::this_thread::sleep_for(kTurnLookStep);
                    // A commit far past its aim: the disk is left a gap as long as the commit overran.
                    const qint64 commitMs = slices->lastCommitMs();
                    if (commitMs > 2 * kCommitAimMs) {
                        const qint64 gapMs = std::min(commitMs - kCommitAimMs, kDiskGapMostMs);
                        ++m_iDiskGaps;
                        APP_DEBUG(kOptnDbArchiveRemovalUnit,
                                  QStringLiteral("A deletion's commit took %1 ms: the disk is given %2 ms before the "
                                                 "next write")
                                      .arg(commitMs)
                                      .arg(gapMs));
                        while (turn.elapsed() < gapMs && !stopSeen())
                            std::this_thread::sleep_for(kTurnLookStep);
                    }
                    othersAssumed = false;
                    ++m_iTurns;
                    lookForOthers(false);
                }
                turnEnded();
                std::lock_guard<std::mutex> lock(m_mutex);
                m_pace.took(taken, tookMs, slices->lastCommitMs(), cut);
            }
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_bCut) {
                // Stopped within the batch: the rest of it is what is left (nothing of the archive may be undone
                // when that cannot be read).
                m_bLeftUnknown = !slices->takeLeft(m_left);
                m_changed.notify_all();
                break;
            }
            if (ok) {
                m_iDeleted = batch;
            } else {
                m_bFailed = true;
                // Only what is still to delete (the deletions committed before are out of the results file); when
                // that cannot be read, nothing of the archive may be undone.
                m_bLeftUnknown = !slices->takeLeft(m_left);
            }
            m_changed.notify_all();
        }
        // Also after a failure: the assembly processes of the deletions committed leave once no result names them,
        // done again while another program's read of the results file refuses the commit.
        bool assembly = false;
        if (m_bOpened) {
            qint64 heldMs = 0;
            assembly = HeldFileWait::run(
                db,
                [this, &slices] {
                    return slices->removeAssemblyProcesses([this] { return !(m_stopped && m_stopped()); });
                },
                [&slices] { return slices->lastError(); }, heldWatch(), heldMs);
            if (!assembly && !stopSeen())
                m_bFailedBeforeStop = true;
            m_bWaitTold = false;
            m_bRefusalTold = false;
            tellHeld();
        }
        slices.reset();
        db.close();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bAssemblyRemoved = assembly;
    }
    QSqlDatabase::removeDatabase(connection);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bEnded = true;
    m_changed.notify_all();
}
