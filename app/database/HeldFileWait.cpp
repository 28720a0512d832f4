#include "database/HeldFileWait.h"

#include "database/GenericDataBase.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>

#include <chrono>
#include <thread>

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

HeldFileWait::Watch HeldFileWait::soonToldLettingGo(Watch watch)
{
    watch.firstTryBusyMs = kTellWithinMs;
    watch.letGoMs = kLetGoMs;
    return watch;
}

bool HeldFileWait::run(QSqlDatabase& db, const std::function<bool()>& attempt,
                       const std::function<QSqlError()>& lastError, const Watch& watch, qint64& waitedMs,
                       const std::function<void()>& before)
{
    waitedMs = 0;
    // The first try's own busy time-out counts in the wait.
    QElapsedTimer waited;
    waited.start();
    // A shorter first try tells the wait sooner; a connection's own shorter time-out stays.
    int had = watch.firstTryBusyMs > 0 ? GenericDataBase::swapBusyTimeout(db, watch.firstTryBusyMs) : -1;
    if (had >= 0 && had < watch.firstTryBusyMs)
        GenericDataBase::swapBusyTimeout(db, had);
    bool passed = attempt();
    if (had >= watch.firstTryBusyMs)
        GenericDataBase::swapBusyTimeout(db, had);
    if (passed)
        return true;
    if (!isHeld(lastError()) || (watch.stopped && watch.stopped()))
        return false;
    if (watch.told)
        watch.told(true);
    const int own = GenericDataBase::swapBusyTimeout(db, kRetryBusyTimeoutMs);
    for (;;) {
        // The file is left to the other programs for a while: their reads and writes go on between the tries.
        if (watch.letGoMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(watch.letGoMs));
        if (watch.stopped && watch.stopped())
            break;
        if (before)
            before();
        passed = attempt();
        if (passed || !isHeld(lastError()) || (watch.stopped && watch.stopped()))
            break;
    }
    GenericDataBase::swapBusyTimeout(db, own);
    waitedMs = waited.elapsed();
    if (watch.told)
        watch.told(false);
    return passed;
}
