// An exclusive lock on a results file held by another program (the sqlite3 shell) until released; or, asked so, its
// write lock only (readers go on, another writer waits).
#pragma once

#include "SqliteShell.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <string>

namespace shelltest {

class ExclusiveLock {
public:
    explicit ExclusiveLock(const QString& file, bool readersLockedOut = true) : m_file(file), m_holder(file)
    {
        // The outside program waits for a reader of the file to end before it takes the lock (it would otherwise
        // give the lock up at once and go on without it), and has run its statements once it holds the lock.
        const bool taken = m_holder.run(
            QStringLiteral(".timeout 20000\nPRAGMA journal_mode=DELETE;\nBEGIN ")
            + (readersLockedOut ? QStringLiteral("EXCLUSIVE;") : QStringLiteral("IMMEDIATE;")));
        // Held: a reader that does not wait is refused (when readers are locked out).
        m_held = taken && (!readersLockedOut || isBusy());
    }
    ~ExclusiveLock() { release(); }
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;

    bool held() const { return m_held; }
    // What the outside program said, for a lock that was not held.
    std::string said() { return m_holder.said(); }
    // Commits and ends the holder; true when it ended without an error (or had ended before).
    bool release() { return !m_holder.running() || m_holder.end(QStringLiteral("COMMIT;")); }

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
    apptest::SqliteShell m_holder;
    bool m_held = false;
};

} // namespace shelltest
