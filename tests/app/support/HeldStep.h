// HeldStep: holds the thread that calls hold() (from a hook of the program, or a slot connected directly to a signal
// of that thread) until the test opens it (at most a minute, so that a failing test does not hang): the step is then
// provably still going on while the test acts, however fast the machine. The test waits for it with its own event
// loop running, so that what the program's threads ask of the test's thread meanwhile is done.
// hold() from any thread, once; entered() and open() from the test's thread.
#pragma once

#include <QSemaphore>
#include <QTest>

#include <atomic>

class HeldStep {
public:
    static constexpr int kLimitMs = 60000;

    HeldStep() = default;
    HeldStep(const HeldStep&) = delete;
    HeldStep& operator=(const HeldStep&) = delete;

    void hold()
    {
        // The flags pair what each thread wrote before it let the other go with what the other reads after (the
        // semaphores alone are not seen by the thread checker).
        m_enteredSeen.store(true, std::memory_order_release);
        m_entered.release();
        m_timedOut = !m_open.tryAcquire(1, kLimitMs);
        m_openedSeen.load(std::memory_order_acquire);
    }
    // The thread is held (waited for at most a minute, this thread's events handled meanwhile).
    bool entered()
    {
        return QTest::qWaitFor([this] { return m_entered.tryAcquire(); }, kLimitMs)
               && m_enteredSeen.load(std::memory_order_acquire);
    }
    // Lets the thread go; whether it was still held (it had not given up waiting).
    bool open()
    {
        m_openedSeen.store(true, std::memory_order_release);
        m_open.release();
        return m_enteredSeen.load(std::memory_order_acquire) && !m_timedOut.load();
    }

private:
    std::atomic<bool> m_timedOut{false};
    std::atomic<bool> m_enteredSeen{false};
    std::atomic<bool> m_openedSeen{false};
    QSemaphore m_entered;
    QSemaphore m_open;
};
