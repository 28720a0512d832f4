#include "database/HeldFileWait.h"

#include "database/GenericDataBase.h"
#include "utils/AppLog.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>

#include <optional>

namespace {

// SQLite's result codes of a lock it could not have: SQLITE_BUSY and SQLITE_LOCKED.
const QString kBusyCode = QStringLiteral("5");
const QString kLockedCode = QStringLiteral("6");
const char* const kHeldFileWaitUnit = "HeldFileWait";

} // namespace

bool HeldFileWait::isHeld(const QSqlError& error)
{
    if (error.type() == QSqlError::NoError)
        return false;
    const QString code = error.nativeErrorCode();
    if (code == kBusyCode || code == kLockedCode)
        return true;
    // A refused commit carries the database's text without its code.
    return error.databaseText().contains(QLatin1String("is locked"));
}

bool HeldFileWait::run(QSqlDatabase& db, const std::function<bool()>& attempt,
                       const std::function<QSqlError()>& lastError, const Watch& watch, qint64& waitedMs,
                       const std::function<void()>& before)
{
    waitedMs = 0;
    // A try refused for the lock is expected here, not an error: the wait is told once, at its start and its end;
    // a wait given up is an error.
    std::optional<Loggable::QuietLockRefusals> quiet;
    quiet.emplace();
    // The first try's own busy time-out counts in the wait.
    QElapsedTimer waited;
    waited.start();
    if (attempt())
        return true;
    const QSqlError refusal = lastError();
    if (!isHeld(refusal))
        return false;
    const QString file = db.databaseName();
    if (watch.stopped && watch.stopped()) {
        quiet.reset();
        APP_CRITICAL(kHeldFileWaitUnit,
                     QStringLiteral("SQL Error ") + refusal.text() + QStringLiteral(", not waited for: ") + file);
        return false;
    }
    APP_WARNING(kHeldFileWaitUnit, QStringLiteral("Waiting for another program to let go of ") + file
                                       + QStringLiteral(" (") + refusal.text() + QLatin1Char(')'));
    if (watch.told)
        watch.told(true);
    const int had = GenericDataBase::swapBusyTimeout(db, kRetryBusyTimeoutMs);
    bool passed = false;
    bool held = true;
    for (;;) {
        if (before)
            before();
        passed = attempt();
        held = !passed && isHeld(lastError());
        if (passed || !held || (watch.stopped && watch.stopped()))
            break;
    }
    GenericDataBase::swapBusyTimeout(db, had);
    waitedMs = waited.elapsed();
    quiet.reset();
    if (passed || !held)
        APP_WARNING(kHeldFileWaitUnit,
                    QStringLiteral("Wait for ") + file + QStringLiteral(" ended after %1 ms").arg(waitedMs));
    else
        APP_CRITICAL(kHeldFileWaitUnit,
                     QStringLiteral("SQL Error ") + lastError().text()
                         + QStringLiteral(", wait for %1 given up after %2 ms").arg(file).arg(waitedMs));
    if (watch.told)
        watch.told(false);
    return passed;
}
