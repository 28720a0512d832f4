/*
 * Keeps a deletion run inside transactions, each held by a TransactionGuard in m_transaction.
 * begin() opens the first, processTable() ends the open one and starts the next at the controllers
 * table, and end() closes the last. m_transaction is empty whenever no transaction is open. The
 * abort flag is looked at during waits and before the final commit; m_bStopEnded records that it
 * took effect, which keeps a stop from being noted as an error.
 */
#include "database/CtxtOptnDbDeleteTable.h"

#include "database/Enum_DeleteType.h"
#include "database/TransactionGuard.h"
#include "utils/AppLog.h"

#include <QSqlDatabase>
#include <QSqlError>

namespace {
const char* const kCtxtUnit = "CtxtOptnDbDeleteTable";
}

// The names are string literals, so the caller may keep the pointer and must not free it.
const char* deleteTypeTable(int type)
{
    switch (type) {
    case DeleteFactory:
        return "Factory_table";
    case DeleteAssemblyLine:
        return "AssemblyLine_table";
    case DeleteWorkingArea:
        return "WorkingArea_table";
    case DeleteController:
        return "Controllers_table";
    case DeleteTighteningUnits:
        return "TighteningUnits_table";
    case DeleteControllerTools:
        return "ControllerTool_table";
    case DeleteAssemblyProcessResults:
        return "AssemblyProcessResults_table";
    case DeletePsets:
        return "PsetInfo_table";
    case DeleteCurves:
        return "CurvesResults_table";
    case DeleteTools:
        return "Tools_table";
    case DeleteResults:
        return "Result_table";
    default:
        return "";
    }
}

CtxtOptnDbDeleteTable::CtxtOptnDbDeleteTable(QSqlDatabase* database) : m_pDatabase(database) {}

CtxtOptnDbDeleteTable::~CtxtOptnDbDeleteTable() = default;

bool CtxtOptnDbDeleteTable::begin()
{
    if (!open())
        return false;
    APP_DEBUG(kCtxtUnit, QStringLiteral("Start transaction : ") + m_sName);
    return true;
}

bool CtxtOptnDbDeleteTable::open()
{
    // The guard is given the address of this local, so the watch has to exist before the guard is
    // built.
    const HeldFileWait::Watch watch = m_bTakesWriteLock ? stoppableWatch() : HeldFileWait::Watch();
    m_transaction = std::make_unique<TransactionGuard>(
        *m_pDatabase, TRANSACTION_LOG(Loggable::CRITICAL, kCtxtUnit, QStringLiteral("SQL Error : ")),
        m_bTakesWriteLock ? &watch : nullptr);
    // Told before the outcome is looked at, so a wait that ended in failure is logged too.
    if (m_transaction->beginWaitedMs() > 0)
        APP_WARNING(kCtxtUnit, QStringLiteral("Another program held the file: the transaction waited %1 ms : ")
                                       .arg(m_transaction->beginWaitedMs())
                                   + m_sName);
    if (m_transaction->began())
        return true;
    // When a stop ended the wait, error() stays as it was.
    if (!m_bStopEnded)
        noteError(m_transaction->lastError());
    m_transaction.reset();
    return false;
}

bool CtxtOptnDbDeleteTable::processTable(const QString& table, bool commit)
{
    APP_DEBUG(kCtxtUnit, QStringLiteral("Table : ") + table);
    // With the boundaries off, or at another table, the open transaction simply goes on.
    if (!m_bBoundaries || table != QLatin1String("Controllers_table"))
        return true;
    if (m_transaction) {
        if (commit) {
            const bool committed = commitWaiting(*m_transaction);
            if (!committed && !m_bStopEnded)
                noteError(m_transaction->lastError());
            m_transaction.reset();
            if (!committed)
                return false;
            m_bCommittedAny = true;
            APP_DEBUG(kCtxtUnit, QStringLiteral("Commit : ") + m_sName + QStringLiteral(", ") + table);
        } else {
            // Dropping the guard without a commit rolls back the work since the last boundary;
            // what earlier boundaries committed stays.
            m_transaction.reset();
            APP_DEBUG(kCtxtUnit, QStringLiteral("Rollback : ") + m_sName + QStringLiteral(", ") + table);
        }
    }
    if (!open())
        return false;
    APP_DEBUG(kCtxtUnit, QStringLiteral("Start transaction : ") + m_sName + QStringLiteral(", ") + table);
    return true;
}

bool CtxtOptnDbDeleteTable::end(bool commit)
{
    if (!m_transaction)
        return false;
    // Moved out first, so transactionOpen() is false whatever follows and a second end() returns
    // false at once.
    std::unique_ptr<TransactionGuard> transaction = std::move(m_transaction);
    // A stop that came before the commit turns it into a rollback. With commit false the run
    // failed on its own, so the stop is not recorded as the cause.
    if (commit && m_bAbort)
        m_bStopEnded = true;
    if (commit && !m_bStopEnded) {
        if (commitWaiting(*transaction)) {
            m_bCommittedAny = true;
            APP_DEBUG(kCtxtUnit, QStringLiteral("Commit : ") + m_sName);
            return true;
        }
        // A stop can also have ended the wait inside commitWaiting(), so the flag is looked at
        // again.
        if (!m_bStopEnded)
            noteError(transaction->lastError());
    }
    transaction.reset();
    APP_DEBUG(kCtxtUnit, QStringLiteral("Rollback : ") + m_sName);
    return false;
}

bool CtxtOptnDbDeleteTable::commitWaiting(TransactionGuard& transaction)
{
    // Without a watch the commit gets a single try.
    if (!m_bWaitsForHeldFile)
        return transaction.commit();
    qint64 waitedMs = 0;
    const bool committed = transaction.commit(stoppableWatch(), waitedMs);
    if (waitedMs > 0)
        APP_WARNING(kCtxtUnit, QStringLiteral("Another program held the file: the commit waited %1 ms : ").arg(waitedMs)
                                   + m_sName);
    return committed;
}

void CtxtOptnDbDeleteTable::noteError(const QSqlError& error)
{
    // Goes on to the text overload, which keeps just the first error of the run.
    noteError(HeldFileWait::isHeld(error) ? QStringLiteral("Another program holds the results file: ") + error.text()
                                          : error.text());
}

HeldFileWait::Watch CtxtOptnDbDeleteTable::stoppableWatch()
{
    // A stop ends the wait too.
    HeldFileWait::Watch watch = m_heldFileWatch;
    // The given check is copied and m_heldFileWatch stays unwrapped, so repeated calls do not nest
    // their wrappers. The lambda captures this, so the watch must not be used after the object is
    // gone.
    const std::function<bool()> stopped = m_heldFileWatch.stopped;
    watch.stopped = [this, stopped] {
        const bool stop = m_bAbort || (stopped && stopped());
        // Set while the wait polls, so that the callers can afterwards tell a stop from a refused
        // lock.
        if (stop)
            m_bStopEnded = true;
        return stop;
    };
    return watch;
}

bool CtxtOptnDbDeleteTable::runWaitingForHeldFile(const std::function<bool()>& attempt,
                                                  const std::function<QSqlError()>& lastError)
{
    if (!m_bWaitsForHeldFile)
        return attempt();
    qint64 waitedMs = 0;
    const bool passed = HeldFileWait::run(*m_pDatabase, attempt, lastError, stoppableWatch(), waitedMs);
    if (waitedMs > 0)
        APP_WARNING(kCtxtUnit,
                    QStringLiteral("Another program held the file: a statement waited %1 ms : ").arg(waitedMs)
                        + m_sName);
    return passed;
}
