/*
 * Turns repeated looks at a held lock into one told start and one told end. Each look runs the
 * constructor's callback, which first lets look() tell the wait, then asks whether to stop it. The
 * told token links look() to end().
 */
#include "database/HeldLockWatch.h"

#include "utils/AppLog.h"

#include <chrono>

HeldLockWatch::HeldLockWatch(const char* logUnit) : itsLogUnit(logUnit)
{
    itsWaits.steppedAsSQLite = true;
    itsWaits.looking = [this] {
        look();
        if (itsStopped && itsStopped()) {
            itsWaitStopped = true;
            return false;
        }
        return true;
    };
    itsWaits.timedOut = [this] { itsTimedOut = true; };
}

void HeldLockWatch::watchOpenings()
{
    GenericDataBase::watchLockWaitsOfOpenings(&itsWaits);
}

void HeldLockWatch::stopWatchingOpenings()
{
    GenericDataBase::watchLockWaitsOfOpenings(nullptr);
}

void HeldLockWatch::begin(quint64 token, const QString& file)
{
    itsToken = token;
    itsFile = file;
    itsTimedOut = false;
    itsWaitStopped = false;
}

void HeldLockWatch::look()
{
    // With looks at 200 and 300 ms, the second one tells; later looks find itsToldToken set and
    // return.
    if (itsToken == 0 || itsToldToken != 0
        || std::chrono::steady_clock::now() - itsWaits.since < std::chrono::milliseconds(kTellHeldAfterMs))
        return;
    itsToldToken = itsToken;
    APP_WARNING(itsLogUnit, QStringLiteral("Waiting for another program to let go of ") + itsFile);
    if (itsTell)
        itsTell(true, itsToldToken);
}

void HeldLockWatch::end()
{
    if (itsToldToken == 0)
        return;
    // Copied and cleared ahead of itsTell, so a callback that asks toldToken() already gets 0.
    const quint64 token = itsToldToken;
    itsToldToken = 0;
    APP_WARNING(itsLogUnit, QStringLiteral("Wait for ") + itsFile + QStringLiteral(" ended"));
    if (itsTell)
        itsTell(false, token);
}
