// Holds the first count of a result row thread on the thread's loop until the test opens it: the first page is
// in, and what is asked meanwhile waits behind the count.
#pragma once

#include "resultmodels/ResultRowMakerThread.h"

#include <QSemaphore>

#include <atomic>

class CountGate {
public:
    // Set while no load of the thread runs.
    void install(ResultRowMakerThread& thread)
    {
        thread.setCountHook([this](quint64) {
            if (m_held.fetch_add(1) != 0)
                return;
            m_entered.release();
            m_open.tryAcquire(1, 60000);
        });
    }
    // The loop reached the count (at most twenty seconds).
    bool entered() { return m_entered.tryAcquire(1, 20000); }
    void open() { m_open.release(); }

private:
    std::atomic<int> m_held{0};
    QSemaphore m_entered;
    QSemaphore m_open;
};
