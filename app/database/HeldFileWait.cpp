#include "database/HeldFileWait.h"

#include "database/GenericDataBase.h"
#include "utils/AppLog.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>

#include <chrono>
#include <optional>
#include <thread>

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

HeldFileWait::Watch HeldFileWait::soonToldLettingGo(Watch watch)
{
    watch.firstTryBusyMs = kTellWithinMs;
    watch.letGoMs = kLetGoMs;
    return watch;
}

void HeldFileWait::watchOpening(const Watch& watch, const std::function<void()>& open)
{
    GenericDataBase::LockWaits waits;
    waits.steppedAsSQLite = true;
    waits.openingOnly = true;
    waits.bounded = true;
    waits.deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(GenericDataBase::busyTimeoutMs());
    bool told = false;
    waits.looking = [&watch, &waits, &told] {
        if (watch.lockWaiting)
            watch.lockWaiting(waits.since);
        if (!told && std::chrono::steady_clock::now() - waits.since >= std::chrono::milliseconds(kTellWithinMs)) {
            told = true;
            APP_WARNING(kHeldFileWaitUnit, QStringLiteral("Another program holds the file: the opening waits for it"));
            if (watch.told)
                watch.told(true);
        }
        return !(watch.stopped && watch.stopped());
    };
    GenericDataBase::LockWaits* had = GenericDataBase::watchLockWaitsOfOpenings(&waits);
    open();
    GenericDataBase::watchLockWaitsOfOpenings(had);
    if (told && watch.told)
        watch.told(false);
}

bool HeldFileWait::tellBusyTimeouts(const QString& file, qint64 sinceMs, int most, int& told)
{
    const int busyTimeoutMs = GenericDataBase::busyTimeoutMs();
    while (told < most && qint64(told + 1) * busyTimeoutMs <= sinceMs) {
        ++told;
        APP_WARNING(kHeldFileWaitUnit,
                    QStringLiteral("Another program still holds %1: busy time-out %2 of at most %3 waited (%4 ms)")
                        .arg(file)
                        .arg(told)
                        .arg(most)
                        .arg(sinceMs));
    }
    return told >= most;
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
    // A shorter first try tells the wait sooner; a connection's own shorter time-out stays.
    int had = watch.firstTryBusyMs > 0 ? GenericDataBase::swapBusyTimeout(db, watch.firstTryBusyMs) : -1;
    if (had >= 0 && had < watch.firstTryBusyMs)
        GenericDataBase::swapBusyTimeout(db, had);
    bool passed = false;
    if (watch.lockWaiting) {
        // The connection's own time-out, each look told; given back after the try (which drops the handler).
        GenericDataBase::LockWaits waits;
        waits.timeoutMs = GenericDataBase::busyTimeoutOf(db);
        waits.steppedAsSQLite = true;
        waits.looking = [&watch, &waits] {
            watch.lockWaiting(waits.since);
            return !(watch.stopped && watch.stopped());
        };
        const bool watched = GenericDataBase::watchLockWaits(db, &waits);
        passed = attempt();
        if (watched)
            GenericDataBase::swapBusyTimeout(db, waits.timeoutMs);
    } else {
        passed = attempt();
    }
    if (had >= watch.firstTryBusyMs)
        GenericDataBase::swapBusyTimeout(db, had);
    if (passed)
        return true;
    const QSqlError refusal = lastError();
    if (!isHeld(refusal)) {
        if (watch.failed)
            watch.failed();
        return false;
    }
    const QString file = watch.file.isEmpty() ? db.databaseName() : watch.file;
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
    const int own = GenericDataBase::swapBusyTimeout(db, kRetryBusyTimeoutMs);
    // A bounded wait: the busy time-outs it lasts at most, each told as it passes.
    int busyTimeoutsWaited = 0;
    bool outlasted = false;
    bool held = true;
    // A try that waited for the lock was refused once SQLite's busy time-out had passed, never sooner: one refused
    // sooner met a lock that waiting cannot end, and would be tried again at once without end.
    int atOnce = 0;
    for (;;) {
        // The file is left to the other programs for a while: their reads and writes go on between the tries.
        if (watch.letGoMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(watch.letGoMs));
        if (watch.stopped && watch.stopped())
            break;
        if (before)
            before();
        // SQLite's busy handler counts its waits since the connection's last statement began, and gives none once
        // one has run out: an attempt that runs no statement (a backup's step onto the file) would be refused at
        // once from its second try on. Each try gets its wait afresh.
        GenericDataBase::swapBusyTimeout(db, kRetryBusyTimeoutMs);
        QElapsedTimer tried;
        tried.start();
        passed = attempt();
        held = !passed && isHeld(lastError());
        if (passed || !held || (watch.stopped && watch.stopped()))
            break;
        if (watch.mostBusyTimeouts > 0
            && tellBusyTimeouts(file, waited.elapsed(), watch.mostBusyTimeouts, busyTimeoutsWaited)) {
            outlasted = true;
            break;
        }
        const qint64 triedMs = tried.elapsed();
        if (triedMs >= kRetryBusyTimeoutMs) {
            atOnce = 0;
            continue;
        }
        if (++atOnce >= kAtOnceTries)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(kRetryBusyTimeoutMs - triedMs));
    }
    GenericDataBase::swapBusyTimeout(db, own);
    waitedMs = waited.elapsed();
    quiet.reset();
    if (passed || !held)
        APP_WARNING(kHeldFileWaitUnit,
                    QStringLiteral("Wait for ") + file + QStringLiteral(" ended after %1 ms").arg(waitedMs));
    else if (outlasted) {
        APP_CRITICAL(kHeldFileWaitUnit,
                     QStringLiteral("SQL Error ") + lastError().text()
                         + QStringLiteral(", held past %1 busy time-outs: wait for %2 given up after %3 ms")
                               .arg(watch.mostBusyTimeouts)
                               .arg(file)
                               .arg(waitedMs));
        if (watch.gaveUp)
            watch.gaveUp(file);
    } else if (atOnce >= kAtOnceTries)
        APP_CRITICAL(kHeldFileWaitUnit,
                     QStringLiteral("SQL Error ") + lastError().text()
                         + QStringLiteral(", refused at once %1 times in a row, a lock that waiting cannot end: wait "
                                          "for %2 given up after %3 ms")
                               .arg(atOnce)
                               .arg(file)
                               .arg(waitedMs));
    else
        APP_CRITICAL(kHeldFileWaitUnit,
                     QStringLiteral("SQL Error ") + lastError().text()
                         + QStringLiteral(", wait for %1 given up after %2 ms").arg(file).arg(waitedMs));
    // Failed by itself (not ended by a stop): noted by the caller before the wait's end is told.
    if (!passed && (!held || outlasted || atOnce >= kAtOnceTries) && watch.failed)
        watch.failed();
    if (watch.told)
        watch.told(false);
    return passed;
}
