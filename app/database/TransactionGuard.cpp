/*
 * Keeps one transaction tied to the life of an object, with its state in three flags. m_bBegan
 * keeps the result of the begin, m_bOpen tells whether there is still something to end, and
 * m_bCommitted keeps the outcome. Both ways out, committed() and rollback(), clear m_bOpen, so
 * that a later commit or the destructor does not end the transaction twice. The connection is held
 * by reference and must outlive the guard.
 */
#include "database/TransactionGuard.h"

#include "utils/AppLog.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <utility>

TransactionGuard::TransactionGuard(QSqlDatabase& database) : TransactionGuard(database, Log{}) {}

TransactionGuard::TransactionGuard(QSqlDatabase& database, Log log)
    : TransactionGuard(database, std::move(log), nullptr)
{
}

TransactionGuard::TransactionGuard(QSqlDatabase& database, Log log, const HeldFileWait::Watch* writeLock)
    : m_database(database), m_log(std::move(log))
{
    if (writeLock) {
        // QSqlDatabase::transaction() has no way to ask for the write lock, so the statement is
        // run directly.
        QSqlQuery begin(m_database);
        m_bBegan = m_bOpen = HeldFileWait::run(
            m_database, [&begin] { return begin.exec(QStringLiteral("BEGIN IMMEDIATE")); },
            [&begin] { return begin.lastError(); }, *writeLock, m_iBeginWaitedMs);
        if (!m_bBegan)
            m_lastError = begin.lastError();
    } else {
        m_bBegan = m_bOpen = m_database.transaction();
        if (!m_bBegan)
            m_lastError = m_database.lastError();
    }
    if (!m_bBegan)
        logFailure("BEGIN ", m_lastError);
}

TransactionGuard::~TransactionGuard()
{
    rollback();
}

bool TransactionGuard::commit()
{
    // A repeated commit() returns the outcome of the first and runs no statement.
    if (!m_bOpen)
        return m_bCommitted;
    return committed(m_database.commit());
}

bool TransactionGuard::commit(const HeldFileWait::Watch& watch, qint64& waitedMs)
{
    waitedMs = 0;
    if (!m_bOpen)
        return m_bCommitted;
    // SQLite keeps the transaction open when its COMMIT is refused for a lock: the same COMMIT is tried again.
    return committed(HeldFileWait::run(
        m_database, [this] { return m_database.commit(); }, [this] { return m_database.lastError(); }, watch,
        waitedMs));
}

bool TransactionGuard::committed(bool done)
{
    m_bCommitted = done;
    if (m_bCommitted) {
        m_bOpen = false;
        return true;
    }
    // The error is copied before rollback(), which uses the same connection and could replace it.
    m_lastError = m_database.lastError();
    logFailure("COMMIT ", m_lastError);
    rollback();
    return false;
}

void TransactionGuard::rollback()
{
    if (!m_bOpen)
        return;
    // Cleared first, so that a rollback that fails is not tried again by the destructor.
    m_bOpen = false;
    if (!m_database.rollback())
        logFailure("ROLLBACK ", m_database.lastError());
}

void TransactionGuard::logFailure(const char* step, const QSqlError& error) const
{
    if (m_log.unit == nullptr || !Loggable::isLevelEnabled(m_log.level))
        return;
    const QString message = m_log.text + (m_log.namesStep ? QLatin1String(step) : QLatin1String()) + error.text();
    Loggable::logRecord(m_log.level, m_log.unit, m_log.line, getShortFunctionName(m_log.function),
                        OMString(message.toUtf8().constData()));
}
