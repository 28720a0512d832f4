// Another program writing into the results database while a run writes into it: a connection of its own, on a
// thread of its own, that every few milliseconds takes the write lock (BEGIN IMMEDIATE, waiting for it up to its
// busy time-out), writes one small row and commits. It keeps how many commits it made, how many of its tries the
// busy time-out refused (at the lock or at the commit), and the longest it waited from a try to its commit (a
// refused try and the tries after it until one commits count as one wait); and how many of its commits came after
// another connection's commit and after one of its own (the file's data version, read under its write lock, moved
// since its commit before): the times it got in between two commits of the others, whatever the clock says. And of
// each wait the part spent waiting for the others' locks (in its busy handler, which waits as the busy time-out
// does): the longest of those is what the others made it wait, its own writes and syncs (which the disk may make
// last) left out.
// Thread rule: start() and stop() from the thread that made it; the figures are read after stop().
#pragma once

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <memory>

namespace apptest {

class PollingWriter {
public:
    PollingWriter(const QString& file, int periodMs, int busyTimeoutMs = 10000)
        : m_file(file), m_periodMs(periodMs), m_busyTimeoutMs(busyTimeoutMs)
    {
    }
    ~PollingWriter() { stop(); }
    PollingWriter(const PollingWriter&) = delete;
    PollingWriter& operator=(const PollingWriter&) = delete;

    // Starts over: the figures of the next stretch of writes.
    void start()
    {
        stop();
        commits = refused = between = 0;
        longestWaitMs = longestWaitFromMs = longestLockWaitMs = 0;
        longestWaitLockMs = longestWaitCommitMs = longestCommitMs = 0;
        m_stop = false;
        m_clock.start();
        m_thread.reset(QThread::create([this] { write(); }));
        m_thread->start();
    }
    void stop()
    {
        if (!m_thread)
            return;
        m_stop = true;
        m_thread->wait();
        m_thread.reset();
    }

    int commits = 0;
    int refused = 0;
    int between = 0;
    qint64 longestWaitMs = 0;
    // When the longest wait began, from start().
    qint64 longestWaitFromMs = 0;
    // The longest time a wait spent waiting for the others' locks.
    qint64 longestLockWaitMs = 0;
    // Of the longest wait: its time waiting for the others' locks, and its last commit's (the commit's own writes
    // and syncs, and its wait for the readers' locks).
    qint64 longestWaitLockMs = 0;
    qint64 longestWaitCommitMs = 0;
    // The longest of its own commits (their writes and syncs, and their wait for the readers' locks): how long the
    // disk makes a small commit last in this run.
    qint64 longestCommitMs = 0;

private:
    // Waits as SQLite's busy time-out does (a few milliseconds a look, up to the time-out from the first look of a
    // lock), counting the time slept.
    static int onBusy(void* self, int looks)
    {
        auto* writer = static_cast<PollingWriter*>(self);
        if (looks == 0)
            writer->m_busySince.start();
        if (writer->m_busySince.elapsed() >= writer->m_busyTimeoutMs)
            return 0;
        QElapsedTimer slept;
        slept.start();
        sqlite3_sleep(looks < 10 ? 1 : 5);
        writer->m_lockWaitNs += slept.nsecsElapsed();
        return 1;
    }

    void write()
    {
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(m_file);
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeoutMs));
            db.open();
            const QVariant handle = db.driver()->handle();
            if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
                if (sqlite3* connection = *static_cast<sqlite3* const*>(handle.data()))
                    sqlite3_busy_handler(connection, &PollingWriter::onBusy, this);
            QSqlQuery query(db);
            QElapsedTimer waiting;
            qint64 from = 0;
            int n = 0;
            // The data version of the last commit (-1 before the first).
            qint64 committedVersion = -1;
            while (!m_stop) {
                if (!waiting.isValid()) {
                    waiting.start();
                    from = m_clock.elapsed();
                    m_lockWaitNs = 0;
                }
                if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
                    ++refused;
                    continue;
                }
                const qint64 version = query.exec(QStringLiteral("PRAGMA data_version")) && query.next()
                                           ? query.value(0).toLongLong()
                                           : -1;
                query.finish();
                query.exec(QStringLiteral("INSERT OR REPLACE INTO InfoBase_table (info_name, info_value) VALUES "
                                          "('other writer', '%1')")
                               .arg(++n));
                QElapsedTimer commit;
                commit.start();
                if (!query.exec(QStringLiteral("COMMIT"))) {
                    ++refused;
                    query.exec(QStringLiteral("ROLLBACK"));
                    continue;
                }
                ++commits;
                longestCommitMs = std::max(longestCommitMs, commit.elapsed());
                if (committedVersion >= 0 && version >= 0 && version != committedVersion)
                    ++between;
                committedVersion = version;
                if (waiting.elapsed() > longestWaitMs) {
                    longestWaitMs = waiting.elapsed();
                    longestWaitFromMs = from;
                    longestWaitLockMs = m_lockWaitNs / 1000000;
                    longestWaitCommitMs = commit.elapsed();
                }
                longestLockWaitMs = std::max(longestLockWaitMs, m_lockWaitNs / 1000000);
                waiting.invalidate();
                QThread::msleep(static_cast<unsigned long>(m_periodMs));
            }
        }
        QSqlDatabase::removeDatabase(name);
    }

    QString m_file;
    int m_periodMs;
    int m_busyTimeoutMs;
    std::atomic<bool> m_stop{false};
    QElapsedTimer m_clock;
    // Of the writer's thread: the busy handler's first look at the lock it waits for, and the time it slept in
    // the current wait.
    QElapsedTimer m_busySince;
    qint64 m_lockWaitNs = 0;
    std::unique_ptr<QThread> m_thread;
};

} // namespace apptest
