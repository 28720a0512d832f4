// An exclusive lock on a results file held by another program (the sqlite3 shell) until released; or, asked so, its
// write lock only (readers go on, another writer waits).
#pragma once

#include "EventWait.h"

#include <QByteArray>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <string>

namespace shelltest {

class ExclusiveLock {
public:
    explicit ExclusiveLock(const QString& file, bool readersLockedOut = true) : m_file(file)
    {
        m_holder.setProgram(QStringLiteral(KELVO_SQLITE3_PROGRAM));
        m_holder.setArguments({file});
        m_holder.start();
        if (!m_holder.waitForStarted(10000))
            return;
        // The outside program waits for a reader of the file to end before it takes the lock (it would otherwise
        // give the lock up at once and go on without it), stops at its first error, and tells when it holds the
        // lock.
        m_holder.write(QByteArray(".bail on\n.timeout 20000\nPRAGMA journal_mode=DELETE;\nBEGIN ")
                       + (readersLockedOut ? "EXCLUSIVE" : "IMMEDIATE") + ";\nSELECT 'held';\n");
        EventWait::until(
            [&] {
                m_said += m_holder.readAllStandardOutput();
                return m_said.contains("held\n") || m_holder.state() == QProcess::NotRunning;
            },
            20000);
        // Held: a reader that does not wait is refused (when readers are locked out).
        m_held = m_said.contains("held\n") && (!readersLockedOut || isBusy());
    }
    ~ExclusiveLock() { release(); }
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;

    bool held() const { return m_held; }
    // What the outside program said, for a lock that was not held.
    std::string said() { return (m_said + m_holder.readAllStandardError()).toStdString(); }
    // Commits and ends the holder; true when it ended.
    bool release()
    {
        if (m_holder.state() == QProcess::NotRunning)
            return true;
        m_holder.write("COMMIT;\n.quit\n");
        m_holder.closeWriteChannel();
        return m_holder.waitForFinished(10000);
    }

private:
    bool isBusy() const
    {
        bool busyNow = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
            db.setDatabaseName(m_file);
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
            if (db.open()) {
                QSqlQuery query(db);
                busyNow = !query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))
                          && query.lastError().nativeErrorCode() == QLatin1String("5");
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("probe"));
        return busyNow;
    }

    QString m_file;
    QProcess m_holder;
    QByteArray m_said;
    bool m_held = false;
};

} // namespace shelltest
