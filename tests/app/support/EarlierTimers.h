// EarlierTimers: "no timer of this thread fires any more" judged once every timer that could still fire has fired,
// not after a pause. A thread's timers fire in the order of their ends, so a timer armed now that ends later than
// any interval armed before it fires only after all of those: once it has, a single-shot timer of this thread armed
// before the call with no longer an interval has had its turn, however slow or loaded the machine. (A coarse timer,
// Qt's kind from two seconds on, may end up to a twentieth of its interval late: the timer here is armed that much
// longer.) The wait runs the thread's event loop; a timer that is never served fails the wait at limitMs.
#pragma once

#include <QObject>
#include <QTest>
#include <QTimer>

// Whether the timers of this thread armed before the call with intervals up to longestMs have all fired (within
// limitMs).
inline bool earlierTimersFired(int longestMs, int limitMs)
{
    QObject context;
    bool fired = false;
    QTimer::singleShot(longestMs + longestMs / 20 + 1, Qt::PreciseTimer, &context, [&fired] { fired = true; });
    return QTest::qWaitFor([&fired] { return fired; }, limitMs);
}
