// ConcurrentRowCounts: counts the rows of tables, one after the other in the given order, on a read-only connection
// and a thread of its own, beside a job that empties them in one transaction on another connection, or that writes
// over them once they are counted. The count sees the file as it was committed, so before the job's commit it is
// the rows each table had when the job began: what the clearing of the whole table then deletes. Each table is
// counted in short reads (KeysetRowCount), each a statement of its own: the file's read lock is held for one at a
// time, and another program's commit (which waits for every read) passes between two instead of waiting for a whole
// index to be read (seconds at ten million rows); a read that meets a lock waits for it and is tried again. A
// table's count is known once its last read ended; a count that could not be read (a missing table) stays unknown.
// Meanwhile the rows counted so far are known, after each read (at most kStepRows apart); a part of a table's rows is
// never more than the table holds. stop() gives up what runs and waits for the thread: it must come before the job
// commits, or the commit would wait for the count's read lock. How long a read has waited for another connection's
// lock, no read passing since, is known meanwhile (a job that waits for the counts tells such a wait).
// Thread-safe: count() and countedSoFar() may be called from any thread; made, stopped and destroyed on one thread.
#pragma once

#include "database/KeysetRowCount.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

struct sqlite3;

class ConcurrentRowCounts {
public:
    // Starts counting the tables of the file (table and index names are the program's own, never outside input). A
    // table named in indexes is counted along that index (one of few pages) where the file has it and it fits; else
    // along the index SQLite would count it through.
    // The most rows between two steps of a table's count so far.
    static constexpr qint64 kStepRows = KeysetRowCount::kStepRows;
    // Called on the count's thread each time a table's rows counted so far grew, and with its whole count at its end
    // (last true): between two of its reads, no lock held (a table read whole, during its one read). Tests hold a
    // count there.
    using RowsHook = std::function<void(const QString& table, qint64 rows, bool last)>;

    ConcurrentRowCounts(const QString& fileName, const QStringList& tables, const QHash<QString, QString>& indexes = {},
                        RowsHook hook = {});
    ~ConcurrentRowCounts();
    ConcurrentRowCounts(const ConcurrentRowCounts&) = delete;
    ConcurrentRowCounts& operator=(const ConcurrentRowCounts&) = delete;

    // The table's rows, or -1 while not known.
    qint64 count(const QString& table) const;
    // The table's rows once known, else those counted so far (0 before its count began).
    qint64 countedSoFar(const QString& table) const;
    // The rows of all the tables counted so far (each table's whole count once known).
    qint64 countedSoFar() const;
    // Whether the counts have ended (each table's known, or given up).
    bool ended() const;
    // Since when the counts wait for another connection's lock, no read having passed since; none while they do not
    // (also once the read that waited runs).
    std::optional<std::chrono::steady_clock::time_point> lockWaitSince() const;
    void stop();

private:
    void run();
    // The busy handler of the count's connection (data: the counts).
    static int waitForLock(void* data, int tries);

    const QString m_sFileName;
    const QStringList m_tables;
    const QHash<QString, QString> m_indexes;
    const RowsHook m_hook;
    mutable std::mutex m_mutex;
    QHash<QString, qint64> m_counts;
    QHash<QString, qint64> m_countedSoFar;
    sqlite3* m_pHandle = nullptr;
    bool m_bStop = false;
    bool m_bEnded = false;
    // The start of the lock wait in progress and its last look at the lock (the steady clock's counts), 0 for none.
    std::atomic<std::chrono::steady_clock::rep> m_lockWaitSince{0};
    std::atomic<std::chrono::steady_clock::rep> m_lockLookedAt{0};
    std::thread m_thread;
};
