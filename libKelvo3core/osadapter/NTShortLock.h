// NTShortLock: a lock for short sections that are seldom contended (the message queue's two sides).
// Uncontended, taking it is one compare-exchange and giving it back one exchange. A thread that finds
// it held watches it for a bounded short while (the holder most likely runs on another processor and
// is about to give it back), then sleeps in the kernel until the holder gives it back and wakes it:
// no waiter spins or yields in a loop against a holder that lost its processor. The watch is
// skipped when threads already sleep on the lock (its holder keeps it long) and when the process
// runs on one processor (the holder cannot give it back while the waiter runs).
// Meets the standard library's lockable requirements (lock_guard, unique_lock,
// condition_variable_any). Not recursive.
// Thread rule: thread-safe.
#pragma once

#include <atomic>

class NTShortLock {
public:
    NTShortLock() = default;
    NTShortLock(const NTShortLock&) = delete;
    NTShortLock& operator=(const NTShortLock&) = delete;

    void lock()
    {
        int expected = Free;
        if (m_state.compare_exchange_strong(expected, Held, std::memory_order_acquire, std::memory_order_relaxed))
            return;
        lockContended();
    }
    bool try_lock()
    {
        int expected = Free;
        return m_state.load(std::memory_order_relaxed) == Free
               && m_state.compare_exchange_strong(expected, Held, std::memory_order_acquire, std::memory_order_relaxed);
    }
    void unlock()
    {
        if (m_state.exchange(Free, std::memory_order_release) == HeldWithSleepers)
            wakeOne();
    }
    // Whether threads sleep on the lock, or are about to: its holder keeps it long.
    bool hasSleepers() const { return m_state.load(std::memory_order_relaxed) == HeldWithSleepers; }

    // Whether watching for a change made by another thread can pay: the process may run on more
    // than one processor (asked once).
    static bool watchingPays();

    // The processor's hint that the thread is waiting in a loop.
    static void relax()
    {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#elif defined(__aarch64__)
        asm volatile("yield");
#endif
    }

private:
    enum State : int { Free = 0, Held = 1, HeldWithSleepers = 2 };

    void lockContended();
    void wakeOne();

    std::atomic<int> m_state{Free};
};
