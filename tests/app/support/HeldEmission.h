// HeldEmission: holds the thread that emits a signal, inside the first emission whose arguments the test picks,
// until the test opens it (at most a minute, so that a failing test does not hang): the step that emits is then
// provably still going on while the test acts, however fast the machine.
// Installed before the emitter's thread starts; entered() and open() are called from the test's thread.
#pragma once

#include <QObject>
#include <QSemaphore>

#include <atomic>

class HeldEmission {
public:
    static constexpr int kLimitMs = 60000;

    // Holds the emitter's thread in the first emission of signal for which pick(arguments...) is true.
    template <typename Sender, typename... Args, typename Pick>
    HeldEmission(Sender& sender, void (Sender::*signal)(Args...), Pick pick)
    {
        m_connection = QObject::connect(
            &sender, signal, &sender,
            [this, pick](Args... arguments) {
                if (m_held.load() || !pick(arguments...) || m_held.exchange(true))
                    return;
                // The flags pair what each thread wrote before it let the other go with what the other reads after
                // (the semaphores alone are not seen by the thread checker).
                m_enteredSeen.store(true, std::memory_order_release);
                m_entered.release();
                m_timedOut = !m_open.tryAcquire(1, kLimitMs);
                m_openedSeen.load(std::memory_order_acquire);
            },
            Qt::DirectConnection);
    }
    ~HeldEmission() { QObject::disconnect(m_connection); }
    HeldEmission(const HeldEmission&) = delete;
    HeldEmission& operator=(const HeldEmission&) = delete;

    // The emitter's thread is held (waited for at most waitMs; a test whose emitter needs the test's thread's events
    // until then looks with 0 while it processes them).
    bool entered(int waitMs = kLimitMs)
    {
        return m_entered.tryAcquire(1, waitMs) && m_enteredSeen.load(std::memory_order_acquire);
    }
    // Lets the emitter's thread go; whether it was still held (it had not given up waiting).
    bool open()
    {
        m_openedSeen.store(true, std::memory_order_release);
        m_open.release();
        return m_held.load() && !m_timedOut.load();
    }

private:
    QMetaObject::Connection m_connection;
    std::atomic<bool> m_held{false};
    std::atomic<bool> m_timedOut{false};
    std::atomic<bool> m_enteredSeen{false};
    std::atomic<bool> m_openedSeen{false};
    QSemaphore m_entered;
    QSemaphore m_open;
};
