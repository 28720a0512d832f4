// NTShortLock: a lock for sections of a few instructions that are seldom contended (the message queue's
// two sides). Taking and giving it back are one atomic exchange and one store; a thread that finds it held
// watches it for a short while, then yields its processor until it is free, so a holder that lost its
// processor is not kept from running. Meets the standard library's lockable requirements (lock_guard,
// unique_lock, condition_variable_any). Not recursive.
// Thread rule: thread-safe.
#pragma once

#include <atomic>
#include <thread>

class NTShortLock {
public:
    NTShortLock() = default;
    NTShortLock(const NTShortLock&) = delete;
    NTShortLock& operator=(const NTShortLock&) = delete;

    void lock()
    {
        if (!m_held.exchange(true, std::memory_order_acquire))
            return;
        lockContended();
    }
    bool try_lock()
    {
        return !m_held.load(std::memory_order_relaxed) && !m_held.exchange(true, std::memory_order_acquire);
    }
    void unlock() { m_held.store(false, std::memory_order_release); }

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
    // Times the held flag is read between two attempts before the thread yields.
    static constexpr int kSpins = 128;

    void lockContended()
    {
        for (;;) {
            for (int spin = 0; spin < kSpins; ++spin) {
                if (!m_held.load(std::memory_order_relaxed) && !m_held.exchange(true, std::memory_order_acquire))
                    return;
                relax();
            }
            std::this_thread::yield();
        }
    }
    std::atomic<bool> m_held{false};
};
