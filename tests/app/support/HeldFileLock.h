// Another program holding a database file: a connection of its own that takes a lock of the file when made and
// holds it while it lives. A read transaction (BEGIN and a read) lets others read and write but not commit; the
// write lock (BEGIN IMMEDIATE) lets others read and makes their writes wait; the exclusive one (BEGIN EXCLUSIVE)
// makes their reads wait too. A wait longer than the busy time-out fails.
// One thread (the one that made it).
#pragma once

#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>
#include <QVariant>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace apptest {

class HeldFileLock {
public:
    enum Kind { Read, Write, Exclusive };

    HeldFileLock(const QString& file, Kind kind) : m_name(QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery begin(db);
        const QString statement = kind == Read    ? QStringLiteral("BEGIN")
                                  : kind == Write ? QStringLiteral("BEGIN IMMEDIATE")
                                                  : QStringLiteral("BEGIN EXCLUSIVE");
        EXPECT_TRUE(begin.exec(statement)) << begin.lastError().text().toStdString();
        if (kind == Read) {
            QSqlQuery read(db);
            EXPECT_TRUE(read.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && read.next())
                << read.lastError().text().toStdString();
        }
    }
    ~HeldFileLock()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name);
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    HeldFileLock(const HeldFileLock&) = delete;
    HeldFileLock& operator=(const HeldFileLock&) = delete;

    // What the file holds while locked, through the locking connection.
    QVariant value(const QString& statement) const
    {
        QSqlQuery query(QSqlDatabase::database(m_name));
        return query.exec(statement) && query.next() ? query.value(0) : QVariant();
    }

private:
    QString m_name;
};

// Another program's read of a file (or its lock of the kind given), held on a thread of its own from take() (which
// returns once it holds) to release(), or for mostMs at most when given: then the lock goes by itself, and
// letGoByItself() tells so (a test that waits in a call that should not wait for the lock sees it end). Both may be
// called from any thread.
class HeldReadThread {
public:
    explicit HeldReadThread(const QString& file, HeldFileLock::Kind kind = HeldFileLock::Read, int mostMs = -1)
        : m_thread(QThread::create([this, file, kind, mostMs] {
              m_take.acquire();
              HeldFileLock lock(file, kind);
              m_taken.release();
              m_bLetGoByItself = !m_release.tryAcquire(1, mostMs);
          }))
    {
        m_thread->start();
    }
    ~HeldReadThread()
    {
        if (!m_bTaken.exchange(true))
            m_take.release();
        m_release.release();
        m_thread->wait();
    }
    HeldReadThread(const HeldReadThread&) = delete;
    HeldReadThread& operator=(const HeldReadThread&) = delete;
    void take()
    {
        if (m_bTaken.exchange(true))
            return;
        m_take.release();
        m_taken.acquire();
    }
    bool taken() const { return m_bTaken; }
    void release() { m_release.release(); }
    bool letGoByItself() const { return m_bLetGoByItself; }

private:
    QSemaphore m_take;
    QSemaphore m_taken;
    QSemaphore m_release;
    std::atomic<bool> m_bTaken{false};
    std::atomic<bool> m_bLetGoByItself{false};
    std::unique_ptr<QThread> m_thread;
};

} // namespace apptest
