// CtxtOptnDbDeleteTable: the transaction of one deletion run. begin() opens it; every time a node reaches the
// controllers table the work so far is committed and a new transaction starts, so a long deletion is committed
// one controller at a time; end() commits the rest, or rolls it back after a failure or a stop. A transaction
// that does not begin or commit fails the run: nothing is deleted outside a transaction of the run's own.
// Thread-safe: the abort flag may be set from any thread; everything else runs on the deletion's thread.
#pragma once

#include "database/HeldFileWait.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class ConcurrentRowCounts;
class QSqlDatabase;
class QSqlError;
class TransactionGuard;

class CtxtOptnDbDeleteTable {
public:
    explicit CtxtOptnDbDeleteTable(QSqlDatabase* database);
    virtual ~CtxtOptnDbDeleteTable();

    // False (logged) when the transaction does not begin.
    bool begin();
    // False (logged) when a controllers-table boundary's commit or next begin failed.
    bool processTable(const QString& table, bool commit);
    // True when the run's last transaction was committed. With a watch given (waitForHeldFile()), a commit that
    // another program's lock of the file refuses (here or at a controllers-table boundary) is tried again until it
    // passes, the run is stopped or the watch's bound is met.
    bool end(bool commit);
    void waitForHeldFile(const HeldFileWait::Watch& watch)
    {
        m_heldFileWatch = watch;
        m_bWaitsForHeldFile = true;
    }
    // The same, and each transaction of the run begins with the file's write lock (BEGIN IMMEDIATE), waited for
    // as the watch tells: a transaction that reads before it writes would have its first write refused at once
    // beside another program's write transaction, with no wait.
    void waitForWriteLock(const HeldFileWait::Watch& watch)
    {
        waitForHeldFile(watch);
        m_bTakesWriteLock = true;
    }
    // Runs a statement of the run (true: it passed); with a watch given, one that another program's lock of the
    // file refuses (its write transaction, before the run's first deletion) is run again until it passes or the run
    // is stopped (HeldFileWait).
    bool runWaitingForHeldFile(const std::function<bool()>& attempt, const std::function<QSqlError()>& lastError);
    // Why the run failed: the first error noted by a node, or why its transaction did not begin or commit (empty
    // when nothing failed, or when the stop ended the step).
    const QString& error() const { return m_sError; }
    void noteError(const QString& error)
    {
        if (m_sError.isEmpty())
            m_sError = error;
    }
    // The error of a transaction's begin or commit; another program's hold of the file is named.
    void noteError(const QSqlError& error);

    bool aborted() const { return m_bAbort; }
    // Whether the stop ended a step of the run: a wait for a held file, or the commit left out. A step that failed
    // otherwise failed on its own, whenever the stop came.
    bool stopEnded() const { return m_bStopEnded; }
    void setAbort() { m_bAbort = true; }
    bool transactionOpen() const { return m_transaction != nullptr; }
    // Whether a transaction of the run was committed (at a controllers-table boundary or at its end).
    bool committedAny() const { return m_bCommittedAny; }
    // Off: the controllers table is no transaction boundary; the work stays in the caller's transaction.
    void setControllerBoundaries(bool on) { m_bBoundaries = on; }
    // What the clearing of whole tables reads in all and has still to read, in bytes (0: not known), the rows of
    // the tables as counted beside the clearing (none: not counted), and how often a clearing tells how far it
    // went (ms).
    void beginClearing(qint64 bytes) { m_iClearingBytes = m_iBytesToClear = bytes; }
    qint64 clearingBytes() const { return m_iClearingBytes; }
    qint64 bytesToClear() const { return m_iBytesToClear; }
    void setBytesToClear(qint64 bytes) { m_iBytesToClear = bytes; }
    const ConcurrentRowCounts* rowCounts() const { return m_pRowCounts; }
    void setRowCounts(const ConcurrentRowCounts* counts) { m_pRowCounts = counts; }
    int underwayPeriodMs() const { return m_iUnderwayPeriodMs; }
    void setUnderwayPeriodMs(int periodMs) { m_iUnderwayPeriodMs = periodMs; }
    // Whether a purge's table still has to drop the file's pages from the system's cache before its end is told
    // (the one that ends the big tables' clearing, or the last): the shrink of the file after the commit would
    // spend seconds on them, with no step told. Off once they were dropped.
    bool dropsCache() const { return m_bDropsCache; }
    void setDropsCache(bool on) { m_bDropsCache = on; }

    std::atomic<bool> m_bAbort{false};
    QString m_sName;

private:
    bool open();
    // Commits the transaction, waiting for a file another program holds when a watch was given.
    bool commitWaiting(TransactionGuard& transaction);
    // The watch given, which a stop of the run ends too.
    HeldFileWait::Watch stoppableWatch();

    QSqlDatabase* m_pDatabase;
    std::unique_ptr<TransactionGuard> m_transaction;
    bool m_bBoundaries = true;
    qint64 m_iClearingBytes = 0;
    qint64 m_iBytesToClear = 0;
    const ConcurrentRowCounts* m_pRowCounts = nullptr;
    int m_iUnderwayPeriodMs = 100;
    bool m_bDropsCache = false;
    HeldFileWait::Watch m_heldFileWatch;
    bool m_bWaitsForHeldFile = false;
    bool m_bTakesWriteLock = false;
    QString m_sError;
    bool m_bStopEnded = false;
    bool m_bCommittedAny = false;
};
