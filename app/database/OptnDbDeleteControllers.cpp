#include "database/OptnDbDeleteControllers.h"

#include "database/ArchivedNewest.h"
#include "database/ConcurrentRowCounts.h"
#include "database/Datas.h"
#include "database/CtxtOptnDbDeleteTable.h"
#include "database/DeferredShrink.h"
#include "database/FileVersions.h"
#include "database/GenericDataBase.h"
#include "database/HeldFileWait.h"
#include "database/KeysetRowCount.h"
#include "database/OptnDbDeleteTableFull.h"
#include "database/OptnDbDeleteTableSelection.h"
#include "database/PurgeSwap.h"
#include "utils/AppLog.h"
#include "utils/FreeDisk.h"
#include "utils/UncleanedPath.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSet>
#include <QSqlQuery>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <climits>
#include <memory>
#include <thread>

namespace {
const char* const kDeleteJobUnit = "OptnDbDeleteControllers";
// Beyond the pages a purge's journal takes: its header and the sectors it is aligned on.
constexpr qint64 kJournalMarginBytes = 1LL << 20;
// How long the file is left to other writers between two steps of its cut: longer than the pause of a writer that
// has waited a while for the file before it tries again (a tenth of a second).
constexpr int kCutLetGoMs = 120;

// The indexes the purge's tables are counted along: the results through the index of their numbers, small
// integers, a third fewer pages to read cold than the index of their times, which SQLite would choose.
QHash<QString, QString> countIndexes()
{
    return {{QStringLiteral("Result_table"), QStringLiteral("IDX_RESULT_NUM")}};
}
}

OptnDbDeleteControllers::OptnDbDeleteControllers(QObject* parent) : QObject(parent) {}

OptnDbDeleteControllers::~OptnDbDeleteControllers() = default;

void OptnDbDeleteControllers::init(const Enum_DeleteType& type, const sSelectionItem& item, const bool& vacuum)
{
    m_type = type;
    m_iLevel = item.iType;
    m_values = item.vPath;
    m_bVacuum = vacuum;
}

void OptnDbDeleteControllers::initFullDelete(const bool& vacuum)
{
    m_type = DeleteAllResults;
    m_values.clear();
    m_bVacuum = vacuum;
}

void OptnDbDeleteControllers::onDeleteDone(int p_nNbRecordDeleted)
{
    m_iDeleted += p_nNbRecordDeleted;
    emit sg_recordDeleted(m_iDeleted);
}

void OptnDbDeleteControllers::onDeleteUnderway(int p_nNbRecordDeleted)
{
    // m_iDeleted is only written on the job's thread, before the node's statement began and after it ended.
    emit sg_recordDeleted(m_iDeleted + p_nNbRecordDeleted);
}

void OptnDbDeleteControllers::onStopRequest()
{
    std::lock_guard<std::mutex> lock(m_contextMutex);
    // Heard also by the waits after the run's deletion (the cut's, the VACUUM's).
    m_bStopRequested = true;
    // A run that failed or ended first keeps that end.
    int running = kRunning;
    if (m_endCause.compare_exchange_strong(running, kStopAsked) && m_pRunningContext)
        m_pRunningContext->setAbort();
}

bool OptnDbDeleteControllers::failedFirst()
{
    int cause = kRunning;
    if (m_endCause.compare_exchange_strong(cause, kRunFailed) || cause == kRunFailed)
        return true;
    // A stop asked for once the step was failing, which did not end it (its wait for a held file, its commit): the
    // step failed on its own, and that is told.
    const bool stopEnded = m_bStopEnded || (m_pRunningContext && m_pRunningContext->stopEnded());
    return cause == kStopAsked && !stopEnded && m_endCause.compare_exchange_strong(cause, kRunFailed);
}

bool OptnDbDeleteControllers::runDelete(QSqlDatabase* database, CtxtOptnDbDeleteTable& context)
{
    std::unique_ptr<OptnDbDeleteTable> root;
    if (m_type == DeleteAllResults) {
        auto* full = new OptnDbDeleteTableFull(database, nullptr);
        root.reset(full);
        full->init(DeleteTighteningUnits, m_values);
    } else {
        auto* selection = new OptnDbDeleteTableSelection(database, nullptr);
        root.reset(selection);
        selection->init(m_type, m_values);
    }
    // The purge's tables counted on a connection of their own from the start, while they are cleared: the steps told
    // meanwhile need their real rows (a table's span of row ids, which the count below reads, can be twice its rows
    // after an archive), and a count on the job's connection would read a whole index without a word first.
    std::unique_ptr<ConcurrentRowCounts> rowCounts;
    if (m_type == DeleteAllResults) {
        QStringList tables;
        root->deletionOrder(tables);
        rowCounts = std::make_unique<ConcurrentRowCounts>(database->databaseName(), tables, countIndexes(),
                                                          m_countHook);
    }
    root->connectDeleteDone(this, SLOT(onDeleteDone(int)));
    if (m_type == DeleteAllResults) {
        // The root's table is the purge's last, cleared right before the commit: the rows of the whole purge that
        // its end completes are told once the commit has made them true, before the file is cut to its pages.
        disconnect(root.get(), SIGNAL(sg_deleteDone(int)), this, SLOT(onDeleteDone(int)));
        connect(
            root.get(), &OptnDbDeleteTable::sg_deleteDone, this, [this](int deleted) { m_iDeleted += deleted; },
            Qt::DirectConnection);
    }
    root->connectDeleteUnderway(this, SLOT(onDeleteUnderway(int)));
    m_iTotal = 0;
    m_iDeleted = 0;
    // The count comes first, in reads of its own outside the run's transactions: other programs' writes go on beside
    // it (it only drives the progress told; the deletion takes what its statements select when they run). Another
    // program's commit that waits for a long read keeps every new read out, the count's too: the count waits for the
    // file, says so within about a second, and is ended by a stop or given up after kWriteWaitBusyTimeouts busy
    // time-outs (the run fails, nothing deleted).
    qint64 waitedMs = 0;
    const bool counted = HeldFileWait::run(
        *database,
        [&] {
            m_iTotal = 0;
            return root->count(context.m_bAbort, m_iTotal);
        },
        [&root] { return root->countError(); }, heldFileWatch(), waitedMs);
    if (waitedMs > 0)
        APP_WARNING(kDeleteJobUnit,
                    QStringLiteral("Another program held the file: the deletion's count waited %1 ms").arg(waitedMs));
    if (!counted) {
        if (failedFirst()) {
            if (HeldFileWait::isHeld(root->countError()))
                m_sFailure = QStringLiteral("Another program holds the results file: ") + root->countError().text();
            APP_CRITICAL(kDeleteJobUnit, QStringLiteral("Error on data count. ") + m_sFailure);
        }
        return false;
    }
    emit sg_recordCount(m_iTotal);
    if (m_iTotal < 1) {
        APP_WARNING(kDeleteJobUnit, QStringLiteral("Nothing to delete."));
        return true;
    }
    if (m_type != DeleteAllResults) {
        // Another program's write transaction, or its hold of the whole file, is waited for at the file's write
        // lock, taken where the deletion's transaction begins: no statement of the deletion is then refused for a
        // lock but its commits, which wait for other programs' reads. Each wait is told within about a second, ended
        // by a stop, and given up after kWriteWaitBusyTimeouts busy time-outs: the run fails, and the transaction
        // that waited deletes nothing.
        context.waitForWriteLock(heldFileWatch());
        if (!context.begin()) {
            if (failedFirst()) {
                m_sFailure = context.error();
                APP_CRITICAL(kDeleteJobUnit, QStringLiteral("Error on data delete: ") + m_sFailure);
            }
            return false;
        }
    } else {
        if (!checkPurgeDisk(database)) {
            failedFirst();
            return false;
        }
        QString whyNot;
        if (PurgeSwap::applies(*database, whyNot)) {
            QStringList tables;
            root->deletionOrder(tables);
            const bool swapped = swapPurge(database, context, tables, rowCounts.get(), whyNot);
            if (whyNot.isEmpty())
                return swapped;
        }
        APP_DEBUG(kDeleteJobUnit, QStringLiteral("The purge deletes in one transaction: ") + whyNot);
        context.beginClearing(bytesToClear(database));
        context.setUnderwayPeriodMs(m_iUnderwayPeriodMs);
        context.setDropsCache(true);
        context.setRowCounts(rowCounts.get());
        // Another program reading the file (a backup, a database browser) keeps the commit from writing it, and its
        // write transaction the first deletion: each waits until the file is free, and says so, or until the purge
        // is stopped, for kWriteWaitBusyTimeouts busy time-outs at most (the run fails, rolled back). A purge for
        // the versions of a backup takes the write lock at its transaction's start, waited for so, and looks at
        // the versions under it, before it deletes anything.
        if (m_bExpects)
            context.waitForWriteLock(heldFileWatch());
        else
            context.waitForHeldFile(heldFileWatch());
    }
    // The pages freed are not written over with zeros: the journal of a slice would take each of them.
    QSqlQuery secure(*database);
    const QVariant secureDelete = secure.exec(QStringLiteral("PRAGMA secure_delete")) && secure.next() ? secure.value(0)
                                                                                                       : QVariant();
    secure.exec(QStringLiteral("PRAGMA secure_delete=FAST"));
    secure.finish();
    const QVariant cacheSize = enlargeCache(database);
    // Nothing is deleted outside the run's own transaction.
    bool result = context.transactionOpen() || context.begin();
    if (result && m_type == DeleteAllResults && m_bExpects
        && FileVersions::read(GenericDataBase::sqliteHandle(*database), "main") != m_expected) {
        m_sFailure = QStringLiteral("The results file changed since its backup: nothing is purged");
        APP_CRITICAL(kDeleteJobUnit, m_sFailure);
        result = false;
    }
    result = result && root->doDelete(context);
    if (!result)
        APP_CRITICAL(kDeleteJobUnit, QStringLiteral("Error on data delete."));
    else
        result = deleteAllControllerWithoutWorkingArea();
    // A step that failed before any stop fails the run, whatever stop comes while it is rolled back.
    if (!result)
        failedFirst();
    // Before the commit, which would wait for the count's read lock.
    if (rowCounts) {
        context.setRowCounts(nullptr);
        rowCounts->stop();
    }
    {
        // The commit's shrink of the file (by nearly all of it for a purge) would keep readers out while the blocks
        // are freed: it is held, and done in steps after the commit that keep only other writers out.
        DeferredShrink shrink(*database);
        result = context.end(result);
        if (!result && failedFirst() && m_sFailure.isEmpty())
            m_sFailure = context.error();
        afterCommit(database, shrink, result);
    }
    if (secureDelete.isValid())
        secure.exec(QStringLiteral("PRAGMA secure_delete=%1").arg(secureDelete.toInt()));
    if (cacheSize.isValid())
        secure.exec(QStringLiteral("PRAGMA cache_size=%1").arg(cacheSize.toLongLong()));
    return result;
}

void OptnDbDeleteControllers::afterCommit(QSqlDatabase* database, DeferredShrink& shrink, bool committed)
{
    // A stop from here on (while the file is cut) leaves the deletion done.
    m_bCommitted = committed;
    if (!committed)
        return;
    if (m_type == DeleteAllResults)
        emit sg_recordDeleted(m_iDeleted);
    // Each step of the cut is told: at a large file they take seconds together.
    if (shrink.held())
        emit sg_fileCut(QFileInfo(database->databaseName()).size());
    // A step waits for another program's write, as the deletion does; a stop leaves the rest of the cut.
    const HeldFileWait::Watch cutWatch = heldFileWatch();
    if (!shrink.shrink(
            m_iShrinkStepBytes, [this](qint64 fileBytes) { emit sg_fileCut(fileBytes); }, &cutWatch, kCutLetGoMs))
        APP_WARNING(kDeleteJobUnit, QStringLiteral("The file keeps a tail past its pages; a later commit cuts it."));
}

bool OptnDbDeleteControllers::awaitRowCounts(CtxtOptnDbDeleteTable& context, ConcurrentRowCounts* rowCounts)
{
    // Short reads, which other programs' writes pass (their commits wait for one of them at most), and which a
    // stop ends at once; but a commit of another program that waits for a long read keeps them out meanwhile: that
    // wait is told once the purge has waited for it about a second (a wait of theirs that began before may be one
    // that the purge's own count waited out, and that they are only leaving). The write waits for the whole count,
    // which reads every row of the purged tables (seconds at ten million results): the rows counted so far are told
    // meanwhile, as they grow. A wait of theirs that outlasts kWriteWaitBusyTimeouts busy time-outs fails the purge,
    // nothing written, each busy time-out told in the log as it passes.
    const auto start = std::chrono::steady_clock::now();
    bool told = false;
    int busyTimeoutsTold = 0;
    qint64 countedTold = 0;
    QElapsedTimer sinceCountTold;
    sinceCountTold.start();
    // The program's quit is heard while the count waits for another program; else the count runs to its end.
    while (rowCounts && !rowCounts->ended() && !(told ? stopHeard() : m_bStopRequested.load()) && !context.aborted()) {
        if (sinceCountTold.elapsed() >= m_iUnderwayPeriodMs) {
            const qint64 counted = rowCounts->countedSoFar();
            if (counted > countedTold) {
                countedTold = counted;
                sinceCountTold.restart();
                emit sg_countUnderway(int(std::min<qint64>(INT_MAX, counted)));
            }
        }
        const auto since = rowCounts->lockWaitSince();
        const bool waiting = since
                             && std::chrono::steady_clock::now() - std::max(start, *since)
                                    >= std::chrono::milliseconds(HeldFileWait::kTellWithinMs);
        if (waiting != told) {
            told = waiting;
            busyTimeoutsTold = 0;
            if (told)
                APP_WARNING(kDeleteJobUnit, QStringLiteral("The purge's count waits for another program to let go of ")
                                                + m_pDatabase->databaseName());
            tellHeld(told);
        }
        if (told
            && HeldFileWait::tellBusyTimeouts(m_pDatabase->databaseName(),
                                              std::chrono::duration_cast<std::chrono::milliseconds>(
                                                  std::chrono::steady_clock::now() - std::max(start, *since))
                                                  .count(),
                                              kWriteWaitBusyTimeouts, busyTimeoutsTold)) {
            if (failedFirst()) {
                m_sFailure = QStringLiteral("Another program holds the results file: the purge's count waited past %1 "
                                            "busy time-outs")
                                 .arg(kWriteWaitBusyTimeouts);
                APP_CRITICAL(kDeleteJobUnit, m_sFailure);
            }
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (told)
        tellHeld(false);
    if (rowCounts)
        rowCounts->stop();
    return !context.aborted() && m_sFailure.isEmpty();
}

bool OptnDbDeleteControllers::swapPurge(QSqlDatabase* database, CtxtOptnDbDeleteTable& context,
                                        const QStringList& tables, ConcurrentRowCounts* rowCounts,
                                        QString& deleteBecause)
{
    deleteBecause.clear();
    // The rows deleted are the rows counted beside from the start (a count held past its bound fails the purge).
    if (!awaitRowCounts(context, rowCounts))
        return m_sFailure.isEmpty();
    qint64 deleted = 0;
    for (const QString& table : tables) {
        if (context.aborted())
            return true;
        // A count that could not be read beside (its connection did not open) is read here, in the same short
        // reads.
        qint64 rows = rowCounts ? rowCounts->count(table) : -1;
        if (rows < 0) {
            // Its wait for another program's hold is given up as the counts' beside it.
            QElapsedTimer held;
            int busyTimeoutsTold = 0;
            bool outlasted = false;
            rows = KeysetRowCount::countAll(
                GenericDataBase::sqliteHandle(*database), table, countIndexes().value(table),
                [&] {
                    outlasted = outlasted
                                || (held.isValid()
                                    && HeldFileWait::tellBusyTimeouts(database->databaseName(), held.elapsed(),
                                                                      kWriteWaitBusyTimeouts, busyTimeoutsTold));
                    return context.aborted() || outlasted;
                },
                {}, nullptr,
                [&](bool isHeld) {
                    if (isHeld)
                        held.start();
                    else
                        held.invalidate();
                    busyTimeoutsTold = 0;
                    tellHeld(isHeld);
                });
            if (outlasted) {
                if (failedFirst()) {
                    m_sFailure = QStringLiteral("Another program holds the results file: the purge's count of %1 "
                                                "waited past %2 busy time-outs")
                                     .arg(table)
                                     .arg(kWriteWaitBusyTimeouts);
                    APP_CRITICAL(kDeleteJobUnit, m_sFailure);
                }
                return false;
            }
            if (rows < 0)
                rows = rowCounts ? rowCounts->countedSoFar(table) : 0;
        }
        deleted += rows;
    }
    QSet<QString> purged(tables.begin(), tables.end());
    // What an archive kept of the units goes with them.
    purged << ArchivedNewest::tableName();
    PurgeSwap swap(*database, purged, m_iImageBytes);
    if (m_bExpects)
        swap.expectVersions(m_expected);
    // The pages that go are given up by the commit's shrink of the file: held, and done in steps after it that
    // keep only other writers out.
    DeferredShrink shrink(*database);
    // Another program's write or read keeps the file: the write waits for it, and says so, letting the file go
    // between its tries; a stop ends the wait, nothing written. A commit of another program while the image is read
    // or before it is written (its write is in the file, not in the image) has the image read again at once; when
    // such commits keep coming for kSwapTriesMs (a program writing more often than what stays can be read), the
    // purge deletes in one transaction instead, the wait told meanwhile once it lasts about a second. Another
    // program's write transaction that does not end within kWriteWaitBusyTimeouts busy time-outs fails the purge,
    // nothing written.
    const HeldFileWait::Watch watch = HeldFileWait::soonToldLettingGo(heldFileWatch());
    // The swap's reads go on through a quit (their waits for another program hear it, heldFileWatch()).
    const auto stopped = [this, &context] { return m_bStopRequested.load() || context.aborted(); };
    PurgeSwap::Outcome outcome = PurgeSwap::Outcome::Failed;
    QElapsedTimer overtaken;
    bool overtakenTold = false;
    int reads = 0;
    while (!context.aborted()) {
        qint64 waitedMs = 0;
        HeldFileWait::run(
            *database,
            [&] {
                if (!swap.built()) {
                    ++reads;
                    outcome = swap.build(stopped);
                    if (outcome != PurgeSwap::Outcome::Built)
                        return outcome == PurgeSwap::Outcome::Changed || outcome == PurgeSwap::Outcome::TooLarge
                               || outcome == PurgeSwap::Outcome::Stopped;
                }
                if (m_beforeSwap)
                    m_beforeSwap();
                // A stop up to here deletes nothing.
                if (context.aborted()) {
                    outcome = PurgeSwap::Outcome::Stopped;
                    return true;
                }
                outcome = swap.swap();
                return outcome == PurgeSwap::Outcome::Swapped || outcome == PurgeSwap::Outcome::Changed;
            },
            [&swap] { return swap.lastError(); }, watch, waitedMs);
        if (waitedMs > 0)
            APP_WARNING(kDeleteJobUnit,
                        QStringLiteral("Another program held the file: the purge waited %1 ms").arg(waitedMs));
        if (outcome != PurgeSwap::Outcome::Changed)
            break;
        if (!overtaken.isValid())
            overtaken.start();
        if (!overtakenTold && overtaken.elapsed() >= HeldFileWait::kTellWithinMs) {
            overtakenTold = true;
            APP_WARNING(kDeleteJobUnit, QStringLiteral("Other programs keep writing into %1 while the purge reads what "
                                                       "stays: it waits for them")
                                            .arg(database->databaseName()));
            tellHeld(true);
        }
        if (overtaken.elapsed() >= kSwapTriesMs) {
            deleteBecause = QStringLiteral("other programs wrote into the file during each of its %1 reads of what "
                                           "stays, for %2 ms")
                                .arg(reads)
                                .arg(overtaken.elapsed());
            break;
        }
    }
    if (overtakenTold)
        tellHeld(false);
    // A write that failed, or was held past its wait, fails the purge whatever stop comes after it.
    const bool failed = (outcome == PurgeSwap::Outcome::Failed || outcome == PurgeSwap::Outcome::Held) && failedFirst();
    const bool swapped = outcome == PurgeSwap::Outcome::Swapped;
    // A stop that came while the write ran leaves it done: the results are gone, and told so.
    if (!failed && !swapped && (context.aborted() || outcome == PurgeSwap::Outcome::Stopped))
        return true;
    if (outcome == PurgeSwap::Outcome::TooLarge)
        deleteBecause = QStringLiteral("what stays takes more than the %1 bytes of its image").arg(m_iImageBytes);
    if (!deleteBecause.isEmpty()) {
        APP_WARNING(kDeleteJobUnit, QStringLiteral("The purge deletes in one transaction: ") + deleteBecause);
        return false;
    }
    if (swapped) {
        m_iDeleted = int(std::min<qint64>(INT_MAX, qint64(m_iDeleted) + deleted));
    } else if (failed) {
        m_sFailure = outcome == PurgeSwap::Outcome::Held
                         ? QStringLiteral("Another program holds the results file: ") + swap.error()
                         : swap.error();
        APP_CRITICAL(kDeleteJobUnit, QStringLiteral("Error on data delete: ") + m_sFailure);
    }
    afterCommit(database, shrink, swapped);
    m_iWriteHoldMs = swap.holdMs();
    m_iLongestHoldMs = std::max(m_iWriteHoldMs, shrink.longestStepMs());
    return swapped;
}

void OptnDbDeleteControllers::tellHeld(bool held)
{
    // Only the first of waits that overlap is told, and the end of the last.
    if (held ? m_iHeldTold++ > 0 : (m_iHeldTold == 0 || --m_iHeldTold > 0))
        return;
    emit sg_resultsFileHeld(held);
}

bool OptnDbDeleteControllers::stopHeard()
{
    // The program's quit asks each worker thread to end and waits for it: a run that waits for another program
    // ends as its own stop ends it; one that does not is waited for to its end.
    if (!m_bStopRequested && QThread::currentThread()->isInterruptionRequested())
        onStopRequest();
    // The wait that asked ends for the stop.
    if (m_bStopRequested)
        m_bStopEnded = true;
    return m_bStopRequested;
}

HeldFileWait::Watch OptnDbDeleteControllers::heldFileWatch()
{
    HeldFileWait::Watch watch;
    watch.told = [this](bool held) { tellHeld(held); };
    watch.stopped = [this] { return stopHeard(); };
    // Told within about a second; its statements keep the purge's transaction between their tries; given up after
    // kWriteWaitBusyTimeouts busy time-outs.
    watch.firstTryBusyMs = HeldFileWait::kTellWithinMs;
    watch.mostBusyTimeouts = kWriteWaitBusyTimeouts;
    return watch;
}

QVariant OptnDbDeleteControllers::enlargeCache(QSqlDatabase* database)
{
    // A deletion changes the roots of its tables, the freelist's trunk pages (one for about a thousand freed
    // pages) and, with auto-vacuum, the pointer-map pages (one for about eight hundred pages of the file): a 256th
    // of the file, and some room for the rest, holds them. Capped so that a huge file does not take the memory; the
    // cache only fills with what the run reads.
    static constexpr qint64 kMinKiB = 16 << 10;
    static constexpr qint64 kMaxKiB = 1 << 20;
    return GenericDataBase::growCache(
        *database,
        [](qint64 pageSize, qint64 pageCount) {
            return std::min(kMaxKiB, kMinKiB + pageCount * pageSize / 256 / 1024);
        },
        QStringLiteral("deletion"));
}

bool OptnDbDeleteControllers::checkPurgeDisk(QSqlDatabase* database)
{
    // The pages of what stays (the places and controllers). Without them (SQLite built without its dbstat table,
    // or a table of the file under that name), all the file's pages in use stand for them.
    QSqlQuery query(*database);
    qint64 kept = 0;
    m_iKeptBytes = -1;
    if (query.exec(QStringLiteral("SELECT SUM(pgsize) FROM dbstat('main', 1) WHERE name IN ('Factory_table', "
                                  "'AssemblyLine_table', 'WorkingArea_table', 'Controllers_table', 'InfoBase_table', "
                                  "'BDDVersion_table')"))
        && query.next()) {
        kept = query.value(0).toLongLong();
        m_iKeptBytes = kept;
    } else {
        APP_WARNING(kDeleteJobUnit, QStringLiteral("The pages of the kept tables are not known (%1): the whole file "
                                                   "is counted")
                                        .arg(query.lastError().text()));
        if (query.exec(QStringLiteral("SELECT (SELECT page_count FROM pragma_page_count()) - (SELECT freelist_count "
                                      "FROM pragma_freelist_count()), (SELECT page_size FROM pragma_page_size())"))
            && query.next())
            kept = query.value(0).toLongLong() * query.value(1).toLongLong();
        else
            kept = QFileInfo(database->databaseName()).size();
    }
    // What the purge writes: its journal, which takes the pages its deletion changes and not those it frees (the
    // pointer-map pages, about one for eight hundred pages of the file, the freelist's trunk pages, one for about a
    // thousand, and the tables' roots: a 256th of the pages in use and a margin), and at its commit the kept
    // tables' pages that full auto-vacuum moves to the file's head, with their parents. The VACUUM after it copies
    // what stays, twice; on a file without full auto-vacuum, whose commit gives no page back, its journal takes
    // the whole file too.
    qint64 used = 0;
    qint64 image = 0;
    bool autoVacuum = true;
    if (query.exec(QStringLiteral("SELECT (SELECT page_count FROM pragma_page_count()) - (SELECT freelist_count FROM "
                                  "pragma_freelist_count()), (SELECT page_count FROM pragma_page_count()), (SELECT "
                                  "page_size FROM pragma_page_size()), (SELECT auto_vacuum FROM pragma_auto_vacuum())"))
        && query.next()) {
        used = query.value(0).toLongLong() * query.value(2).toLongLong();
        image = query.value(1).toLongLong() * query.value(2).toLongLong();
        autoVacuum = query.value(3).toInt() == 1;
    } else {
        used = image = QFileInfo(database->databaseName()).size();
    }
    query.finish();
    m_iNeededBytes = kJournalMarginBytes + used / 256 + 2 * kept;
    if (m_bVacuum)
        m_iNeededBytes += 2 * kept + (autoVacuum ? 0 : image);
    // On the disk of the file that the results file's links lead to, where SQLite writes it and its journal.
    QString text;
    if (!FreeDisk::hasRoom(QStringLiteral("purge"), UncleanedPath::folderThroughLinks(database->databaseName()),
                           m_iNeededBytes, text)) {
        m_sFailure = text;
        APP_CRITICAL(kDeleteJobUnit, text);
        return false;
    }
    APP_DEBUG(kDeleteJobUnit, text);
    return true;
}

qint64 OptnDbDeleteControllers::bytesToClear(QSqlDatabase* database) const
{
    if (m_iKeptBytes < 0)
        return 0;
    QSqlQuery query(*database);
    if (!query.exec(QStringLiteral("SELECT (SELECT page_count FROM pragma_page_count()) - (SELECT freelist_count FROM "
                                   "pragma_freelist_count()), (SELECT page_size FROM pragma_page_size())"))
        || !query.next())
        return 0;
    return std::max<qint64>(0, query.value(0).toLongLong() * query.value(1).toLongLong() - m_iKeptBytes);
}

bool OptnDbDeleteControllers::processDelete()
{
    APP_DEBUG(kDeleteJobUnit, QStringLiteral("processDelete"));
    QElapsedTimer timer;
    timer.start();
    Datas* datas = Datas::getInstance();
    // A stop asked for before the job's first run (its box offers Abort before the job's thread begins) stops that
    // run; what an earlier run of the job left is forgotten.
    if (m_bHasRun) {
        m_bStopRequested = false;
        m_endCause = kRunning;
    }
    m_bHasRun = true;
    m_bStopEnded = false;
    m_bDeletedAny = false;
    m_iHeldTold = 0;
    m_sFailure.clear();
    // The calling thread's own connection: the transactions stay on this thread. Its opening waits for a file that
    // another program holds as the job's statements do (told, ended by a stop), once and for one busy time-out.
    // Held from its opening to the job's end: a file loaded between two of the job's transactions (or before its
    // VACUUM) leaves the job on the file it deletes from, and that file is not erased meanwhile.
    HeldFileWait::watchOpening(heldFileWatch(), [this, datas] {
        datas->holdThreadConnection();
        m_pDatabase = datas->getDataBase();
    });
    const auto release = qScopeGuard([datas] { datas->releaseThreadConnection(); });
    const QSqlError openingError = datas->threadOpeningError();
    bool result = false;
    if (!m_pDatabase) {
        failedFirst();
        APP_CRITICAL(kDeleteJobUnit, QStringLiteral("No database connection."));
    } else if (HeldFileWait::isHeld(openingError)) {
        // Stopped while the opening waited, or held past its wait: nothing was deleted.
        if (failedFirst()) {
            m_sFailure = QStringLiteral("Another program holds the results file: ") + openingError.text();
            APP_CRITICAL(kDeleteJobUnit, m_sFailure);
        } else {
            APP_WARNING(kDeleteJobUnit, QStringLiteral("Delete has been aborted."));
        }
    } else {
        CtxtOptnDbDeleteTable context(m_pDatabase);
        {
            std::lock_guard<std::mutex> lock(m_contextMutex);
            m_bCommitted = false;
            m_iLongestHoldMs = m_iWriteHoldMs = 0;
            m_pRunningContext = &context;
            // A stop heard while the connection opened stops the run before it deletes anything.
            if (m_endCause.load() == kStopAsked)
                context.setAbort();
        }
        result = runDelete(m_pDatabase, context);
        m_bDeletedAny = m_bCommitted || context.committedAny();
        if (m_runEndHook)
            m_runEndHook();
        {
            std::lock_guard<std::mutex> lock(m_contextMutex);
            m_pRunningContext = nullptr;
            // What came first stays: a stop, a failed step, or else this end.
            int running = kRunning;
            m_endCause.compare_exchange_strong(running, result ? kRunEnded : kRunFailed);
        }
        if (wasAborted() && !m_bCommitted) {
            // What was committed stays deleted, the rest was rolled back: the deletion did not finish.
            APP_WARNING(kDeleteJobUnit, QStringLiteral("Delete has been aborted."));
            result = false;
            m_sFailure.clear();
        }
        if (result && m_bVacuum && !m_bStopRequested) {
            datas->releaseQueries();
            datas->emitDataBaseChange();
            // Another program reading the file keeps the VACUUM from writing it back: it is done again until the
            // file is free, and says so, or until the job is stopped (the purge stays done, the VACUUM left out). Held
            // past kWriteWaitBusyTimeouts busy time-outs, the VACUUM is left out the same way, told in the log: the
            // results are deleted, which the purge was asked for, and the file is as its commit left it.
            QSqlQuery vacuum(*m_pDatabase);
            qint64 waitedMs = 0;
            if (HeldFileWait::run(
                    *m_pDatabase, [&vacuum] { return vacuum.exec(QStringLiteral("vacuum")); },
                    [&vacuum] { return vacuum.lastError(); }, heldFileWatch(), waitedMs)) {
                APP_DEBUG(kDeleteJobUnit, QStringLiteral("Vacuum ok"));
            } else if (!stopHeard() && HeldFileWait::isHeld(vacuum.lastError())) {
                APP_WARNING(kDeleteJobUnit, QStringLiteral("Another program holds the results file: %1; the results "
                                                           "are deleted, the VACUUM after them was left out")
                                                .arg(vacuum.lastError().text()));
            } else {
                APP_CRITICAL(kDeleteJobUnit, vacuum.lastError().text());
            }
        }
    }
    APP_DEBUG(kDeleteJobUnit, QStringLiteral("Time elapsed in ms : %1").arg(timer.elapsed()));
    emit sg_deleteTerminated(result);
    m_pDatabase = nullptr;
    return result;
}

bool OptnDbDeleteControllers::deleteAllControllerWithoutWorkingArea()
{
    QSqlQuery query(*m_pDatabase);
    const QString statement = QStringLiteral(
        "SELECT ctrl_uniqueIdentifier FROM Controllers_table WHERE NOT EXISTS(SELECT wka_name FROM WorkingArea_table "
        "WHERE wka_factory=ctrl_factory AND wka_assemblyLine=ctrl_assemblyLine AND wka_name=ctrl_workingArea)");
    if (!query.exec(statement)) {
        APP_CRITICAL(kDeleteJobUnit,
                     QStringLiteral("SQL Error : ") + statement + QStringLiteral(" : ") + query.lastError().text());
        return false;
    }
    QVariantList identifiers;
    while (query.next())
        identifiers << query.value(0);
    query.finish();
    m_values = {QVariant(), QVariant(), QVariant()};
    for (const QVariant& identifier : identifiers) {
        m_values << identifier;
        OptnDbDeleteTableSelection node(m_pDatabase, nullptr);
        node.init(DeleteController, m_values);
        // Deleted inside the job's transaction: a fresh context of its own that never opens or commits one.
        CtxtOptnDbDeleteTable context(m_pDatabase);
        context.setControllerBoundaries(false);
        if (!node.doDelete(context)) {
            m_values.clear();
            return false;
        }
        m_values.removeLast();
    }
    m_values.clear();
    return true;
}

bool OptnDbDeleteControllers::factoryCount(const QSqlDatabase& database, int& count)
{
    const QString statement = QStringLiteral("SELECT COUNT(*) FROM Factory_table");
    QSqlQuery query(database);
    if (!query.exec(statement)) {
        APP_CRITICAL(kDeleteJobUnit,
                     QStringLiteral("SQL Error : ") + statement + QStringLiteral(" : ") + query.lastError().text());
        return false;
    }
    if (!query.next()) {
        APP_WARNING(kDeleteJobUnit, QStringLiteral("SQL no next record on count : ") + statement);
        return false;
    }
    count = query.value(0).toInt();
    return true;
}

#include "moc_OptnDbDeleteControllers.cpp"
