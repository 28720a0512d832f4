// Waiting on a condition in a test while the event loop runs, so that signals, timers and other processes'
// answers come in meanwhile. GUI thread only.
#pragma once

#include <QElapsedTimer>
#include <QTest>

#include <functional>

namespace EventWait {

// Processes events until the condition holds; false when it still does not after timeoutMs.
inline bool until(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.hasExpired(timeoutMs))
            return false;
        QTest::qWait(5);
    }
    return true;
}

} // namespace EventWait
