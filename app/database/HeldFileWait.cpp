#include "database/HeldFileWait.h"

#include "database/GenericDataBase.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>

namespace {

// SQLite's result codes of a lock it could not have: SQLITE_BUSY and SQLITE_LOCKED.
const QString kBusyCode = QStringLiteral("5");
const QString kLockedCode = QStringLiteral("6");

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
    // The first try's own busy time-out counts in the wait.
    QElapsedTimer waited;
    waited.start();
    if (attempt())
        return true;
    if (!isHeld(lastError()) || (watch.stopped && watch.stopped()))
        return false;
    if (watch.told)
        watch.told(true);
    const int had = GenericDataBase::swapBusyTimeout(db, kRetryBusyTimeoutMs);
    bool passed = false;
    for (;;) {
        if (before)
            before();
        passed = attempt();
        if (passed || !isHeld(lastError()) || (watch.stopped && watch.stopped()))
            break;
    }
    GenericDataBase::swapBusyTimeout(db, had);
    waitedMs = waited.elapsed();
    if (watch.told)
        watch.told(false);
    return passed;
}
