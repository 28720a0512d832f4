#include "osadapter/NTShortLock.h"

#include <linux/futex.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Times the state is read before the thread sleeps (some microseconds at most).
const int WatchReads = 100;

static_assert(sizeof(std::atomic<int>) == sizeof(int), "the kernel waits on the state's own word");

int* futexWord(std::atomic<int>& state)
{
    return reinterpret_cast<int*>(&state);
}

} // namespace

bool NTShortLock::watchingPays()
{
    static const bool pays = [] {
        cpu_set_t set;
        CPU_ZERO(&set);
        return sched_getaffinity(0, sizeof(set), &set) != 0 || CPU_COUNT(&set) > 1;
    }();
    return pays;
}

void NTShortLock::lockContended()
{
    if (watchingPays()) {
        for (int read = 0; read < WatchReads; ++read) {
            const int state = m_state.load(std::memory_order_relaxed);
            if (state == HeldWithSleepers)
                break;
            if (state == Free) {
                int expected = Free;
                if (m_state.compare_exchange_weak(expected, Held, std::memory_order_acquire, std::memory_order_relaxed))
                    return;
            }
            relax();
        }
    }
    // From here on the lock is only taken as held with sleepers: the thread cannot tell whether others
    // still sleep, so its own unlock wakes one (at worst for nothing).
    while (m_state.exchange(HeldWithSleepers, std::memory_order_acquire) != Free) {
        // Returns at once when the state is no longer HeldWithSleepers; a spurious return only loops.
        syscall(SYS_futex, futexWord(m_state), FUTEX_WAIT_PRIVATE, int(HeldWithSleepers), nullptr, nullptr, 0);
    }
}

void NTShortLock::wakeOne()
{
    syscall(SYS_futex, futexWord(m_state), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
}
