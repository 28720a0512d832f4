// TransactionGuard: one transaction on one connection for one scope. The constructor begins it (began() tells
// whether it could), commit() commits it, and the destructor rolls back what it began and did not commit. A
// failed commit is rolled back at once, so that no failed transaction keeps its lock. A guard that could not
// begin (inside another transaction of the connection, for one) neither commits nor rolls back anything.
// A guard made with a Log writes a failing begin, commit or rollback as its caller's own line: the
// caller's level, unit, function and line, then the caller's text and the connection's error, with the step
// ("BEGIN ", "COMMIT ", "ROLLBACK ") between them when the log names it. A guard made without one logs nothing.
// Not thread-safe: a connection belongs to the thread that opened it.
#pragma once

#include "database/HeldFileWait.h"

#include <QSqlError>
#include <QString>

#include <cstdint>

class QSqlDatabase;

// The log of a guard, in the function that makes it:
// TRANSACTION_LOG(Loggable::CRITICAL, kUnit, QStringLiteral("SQL Error : ")) gives "SQL Error : <error>".
#define TRANSACTION_LOG(level, unit, text) \
    TransactionGuard::Log \
    { \
        (level), (unit), __PRETTY_FUNCTION__, __LINE__, (text), false \
    }
// The same with the step named: "<text>BEGIN <error>".
#define TRANSACTION_STEP_LOG(level, unit, text) \
    TransactionGuard::Log \
    { \
        (level), (unit), __PRETTY_FUNCTION__, __LINE__, (text), true \
    }

class TransactionGuard {
public:
    struct Log {
        int32_t level = 0;
        const char* unit = nullptr; // none: the guard logs nothing
        const char* function = nullptr; // the caller's __PRETTY_FUNCTION__
        int32_t line = 0;
        QString text;
        bool namesStep = false;
    };

    explicit TransactionGuard(QSqlDatabase& database);
    TransactionGuard(QSqlDatabase& database, Log log);
    // With writeLock given, the transaction begins with the file's write lock (BEGIN IMMEDIATE), and a lock that
    // another program holds is waited for as the watch tells (HeldFileWait): a transaction that reads before it
    // writes could not wait for another connection's write transaction (SQLite refuses its first write at once,
    // as the two would wait for each other). Without, as the constructor above.
    TransactionGuard(QSqlDatabase& database, Log log, const HeldFileWait::Watch* writeLock);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    bool began() const { return m_bBegan; }
    // True when the transaction this guard began is committed; false when it began none or the commit failed
    // (and was rolled back).
    bool commit();
    // The same, but a commit refused for a file that another program holds is tried again, the transaction kept
    // open, until it passes, fails otherwise or watch.stopped() (then rolled back); waitedMs is how long it waited
    // (HeldFileWait).
    bool commit(const HeldFileWait::Watch& watch, qint64& waitedMs);
    // The error of the last begin or commit that failed (none when none failed).
    const QSqlError& lastError() const { return m_lastError; }
    // How long the begin waited for another program's lock, in milliseconds.
    qint64 beginWaitedMs() const { return m_iBeginWaitedMs; }

private:
    // Ends the open transaction on the outcome of its COMMIT: closed when done, else logged and rolled back.
    bool committed(bool done);
    void rollback();
    void logFailure(const char* step, const QSqlError& error) const;

    QSqlDatabase& m_database;
    Log m_log;
    bool m_bBegan = false;
    bool m_bOpen = false;
    bool m_bCommitted = false;
    qint64 m_iBeginWaitedMs = 0;
    QSqlError m_lastError;
};
