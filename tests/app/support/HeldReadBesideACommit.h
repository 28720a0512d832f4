// Another program's long read of a database file, with a write waiting to commit behind it, as the storage thread's
// commit waits beside a user's shell reading the results file: a read transaction (BEGIN and a read) on a
// connection of its own, then on a second connection a row written whose COMMIT is tried again and again until the
// read ends. The waiting commit keeps its pending lock, so every new read of the file is refused meanwhile. Each
// connection lives on a thread of its own; the read is begun by begin() and ended by release(), or holdMs after the
// side that waits for the file has told its wait (told(), or the run's notice through letGoOnceTold()), however late
// that side came to the file; then the commit passes. A read neither released nor waited for ends kMostMs after it
// began, and finish() says so.
// begin(), letGoOnceTold(), finish() and the destructor from one thread (the test's); release() and told() from any.
// Beside it, the cancel of a run at its first wait for the held file.
#pragma once

#include "transferbase/TransferContext.h"

#include <QMetaObject>
#include <QObject>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>

#include <atomic>
#include <functional>
#include <memory>

namespace apptest {

class HeldReadBesideACommit {
public:
    // The hold that lasts until release().
    static constexpr int kUntilReleased = -1;
    // How long a read lasts at most that nobody releases or waits for.
    static constexpr int kMostMs = 120000;

    explicit HeldReadBesideACommit(const QString& file, int holdMs = kUntilReleased)
        : m_reader(QThread::create([this, file, holdMs] {
              onConnection(file, [this, holdMs](QSqlDatabase& db) {
                  QSqlQuery read(db);
                  const bool held = read.exec(QStringLiteral("BEGIN"))
                                    && read.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) && read.next();
                  m_readHeld = held;
                  m_readBegun.release();
                  if (!held)
                      return;
                  m_pendingHeld.acquire();
                  if (holdMs == kUntilReleased) {
                      m_outlasted = !m_release.tryAcquire(1, kMostMs);
                  } else {
                      m_outlasted = !m_told.tryAcquire(1, kMostMs);
                      if (!m_outlasted)
                          m_release.tryAcquire(1, holdMs);
                  }
                  read.finish();
                  read.exec(QStringLiteral("COMMIT"));
              });
          })),
          m_writer(QThread::create([this, file] {
              onConnection(file, [this](QSqlDatabase& db) {
                  m_readBegun.acquire();
                  QSqlQuery write(db);
                  const bool written = m_readHeld && write.exec(QStringLiteral("BEGIN IMMEDIATE"))
                                       && write.exec(
                                           QStringLiteral("INSERT OR REPLACE INTO Factory_table VALUES ('Held', '')"));
                  // The first COMMIT is refused for the read: from then on the commit holds its pending lock.
                  bool committed = written && db.commit();
                  m_commitRefused = written && !committed;
                  m_pendingHeld.release();
                  m_waiting.release();
                  while (written && !committed)
                      committed = db.commit();
                  m_committed = committed;
              });
          }))
    {
    }
    // A read still held (a test that did not get to its end) ends at once.
    ~HeldReadBesideACommit()
    {
        QObject::disconnect(m_toldBy);
        release();
        finish();
    }
    HeldReadBesideACommit(const HeldReadBesideACommit&) = delete;
    HeldReadBesideACommit& operator=(const HeldReadBesideACommit&) = delete;

    // Returns once the read is held and the commit waits behind it.
    void begin()
    {
        if (m_begun)
            return;
        m_begun = true;
        m_reader->start();
        m_writer->start();
        m_waiting.acquire();
    }
    // Ends the read now, before its time.
    void release()
    {
        m_release.release();
        m_told.release();
    }
    // The side that waits for the file has told its wait: the read lasts holdMs more.
    void told() { m_told.release(); }
    // The run's notice of its wait for the held file is told().
    void letGoOnceTold(TransferContext& context)
    {
        m_toldBy = QObject::connect(
            &context, &TransferContext::sg_resultsFileHeld, &context,
            [this](bool waiting) {
                if (waiting)
                    told();
            },
            Qt::DirectConnection);
    }
    // Waits until the read has ended and the commit passed; true when the read was held, ended by a release or past
    // the wait told, and the commit refused for it first and passed after.
    bool finish()
    {
        if (!m_begun)
            return false;
        m_reader->wait();
        m_writer->wait();
        return m_readHeld && !m_outlasted && m_commitRefused && m_committed;
    }
    bool begun() const { return m_begun; }

private:
    // Runs work on a connection of its own to the file, with a short busy time-out, on the calling thread.
    static void onConnection(const QString& file, const std::function<void(QSqlDatabase&)>& work)
    {
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(file);
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=20"));
            if (db.open())
                work(db);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

    QSemaphore m_readBegun;
    QSemaphore m_pendingHeld;
    QSemaphore m_waiting;
    QSemaphore m_release;
    QSemaphore m_told;
    QMetaObject::Connection m_toldBy;
    std::atomic<bool> m_readHeld{false};
    std::atomic<bool> m_outlasted{false};
    std::atomic<bool> m_commitRefused{false};
    std::atomic<bool> m_committed{false};
    bool m_begun = false;
    std::unique_ptr<QThread> m_reader;
    std::unique_ptr<QThread> m_writer;
};

// Cancels the run of the context as soon as one of its statements begins to wait for the held file, so that the
// statement fails after all.
inline void cancelAtTheFirstWaitForTheFile(TransferContext& context)
{
    QObject::connect(
        &context, &TransferContext::sg_resultsFileHeld, &context,
        [&context](bool waiting) {
            if (waiting)
                context.setCanceled(true);
        },
        Qt::DirectConnection);
}

} // namespace apptest
