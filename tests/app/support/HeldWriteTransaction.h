// A write transaction held on a connection of its own by another thread, as the storage thread holds one while it
// stores a transfer: taken when the test asks (BEGIN IMMEDIATE and one row written), held for a given time or until
// the test finishes it, then committed. And the busy time-out of the connections opened in a scope.
// take() and finish() from one thread (the test's).
#pragma once

#include "database/Datas.h"
#include "database/GenericDataBase.h"

#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include <atomic>
#include <memory>

namespace apptest {

class HeldWriteTransaction {
public:
    // The hold that lasts until finish(): no time for the other threads to reach the lock within, however loaded
    // the machine is.
    static constexpr int kUntilFinished = -1;

    // connectionAgain: the commit asks for the thread's connection again, as the storage thread does for each of its
    // statements; a switch of the loaded file meanwhile gives it another connection (the one that held the
    // transaction is closed, the transaction rolled back), and the commit fails.
    explicit HeldWriteTransaction(int holdMs, bool connectionAgain = false)
        : m_thread(QThread::create([this, holdMs, connectionAgain] {
              m_start.acquire();
              if (m_abandoned)
                  return;
              Datas* datas = Datas::getInstance();
              QSqlDatabase* db = datas->getDataBase();
              QSqlQuery write(*db);
              bool ok = write.exec(QStringLiteral("BEGIN IMMEDIATE"))
                        && write.exec(QStringLiteral("INSERT OR REPLACE INTO Factory_table VALUES ('Held', '')"));
              m_held.release();
              if (holdMs == kUntilFinished)
                  m_release.acquire();
              else
                  QThread::msleep(static_cast<unsigned long>(holdMs));
              m_committed = ok && (connectionAgain ? datas->getDataBase() : db)->commit();
          }))
    {
        m_thread->start();
    }
    ~HeldWriteTransaction() { finish(); }
    HeldWriteTransaction(const HeldWriteTransaction&) = delete;
    HeldWriteTransaction& operator=(const HeldWriteTransaction&) = delete;

    // Returns once the other thread holds the write lock.
    void take()
    {
        if (m_taken)
            return;
        m_taken = true;
        m_start.release();
        m_held.acquire();
    }
    // Ends a hold kUntilFinished and waits for the commit; true when the transaction was taken, written and
    // committed. Never taken (the test did not get there), it ends the other thread and gives false.
    bool finish()
    {
        if (!m_taken && !m_abandoned.exchange(true))
            m_start.release();
        m_release.release();
        m_thread->wait();
        return m_taken && m_committed;
    }
    bool taken() const { return m_taken; }

private:
    QSemaphore m_start;
    QSemaphore m_held;
    QSemaphore m_release;
    std::atomic<bool> m_abandoned{false};
    std::atomic<bool> m_committed{false};
    bool m_taken = false;
    std::unique_ptr<QThread> m_thread;
};

// The busy time-out of the connections opened while it lives.
class BusyTimeoutScope {
public:
    explicit BusyTimeoutScope(int milliseconds) { GenericDataBase::setBusyTimeoutMs(milliseconds); }
    ~BusyTimeoutScope() { GenericDataBase::setBusyTimeoutMs(GenericDataBase::kBusyTimeoutMs); }
    BusyTimeoutScope(const BusyTimeoutScope&) = delete;
    BusyTimeoutScope& operator=(const BusyTimeoutScope&) = delete;
};

} // namespace apptest
