// BlockedThread: "the other thread waits for us" judged by what the system tells of that thread, not after a pause.
// A thread that waits on a mutex or a condition variable is in a futex wait; one that spins in its wait uses processor
// time without getting through; one that got through has done what it came for. Waiting until either holds tells
// which it was, however slow or loaded the machine: a wait that is not there lets the thread through, and the test
// sees it done.
#pragma once

#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <string>
#include <time.h>
#include <thread>

namespace fwtest {

// The system's id of the calling thread.
inline pid_t currentThreadId()
{
    return static_cast<pid_t>(::syscall(SYS_gettid));
}

// The system call the thread of this process with the system id given is in now, as the system tells it; -1 when it
// runs, is not known yet (0) or is gone.
inline long systemCallOf(pid_t thread)
{
    if (thread == 0)
        return -1;
    const std::string path = "/proc/self/task/" + std::to_string(thread) + "/syscall";
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    char text[32] = {};
    const ssize_t length = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    char* end = nullptr;
    const long call = length > 0 ? std::strtol(text, &end, 10) : -1;
    return end != text ? call : -1;
}

// Whether that thread waits on a futex now (a mutex or a condition variable).
inline bool waitsOnAFutex(pid_t thread)
{
    return systemCallOf(thread) == SYS_futex;
}

// Whether that thread sleeps now (as SQLite's busy handler does between its looks at a lock).
inline bool sleepsNow(pid_t thread)
{
    const long call = systemCallOf(thread);
    return call == SYS_clock_nanosleep || call == SYS_nanosleep;
}

// Whether that thread waits for events now (an event loop with nothing to do: its posted events are handled).
inline bool waitsForEvents(pid_t thread)
{
    const long call = systemCallOf(thread);
    return call == SYS_poll || call == SYS_ppoll || call == SYS_epoll_wait || call == SYS_epoll_pwait;
}

// Waits until the thread whose id is published in thread (0 until it is) waits on a futex, or done() holds; false
// when neither has within 20 s.
inline bool waitUntilBlockedOrDone(const std::atomic<pid_t>& thread, const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && !waitsOnAFutex(thread.load())) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The processor time the thread has used, in nanoseconds; -1 when it cannot be read (the thread has ended).
inline long long processorTimeNs(pthread_t thread)
{
    clockid_t clock;
    timespec used = {};
    if (::pthread_getcpuclockid(thread, &clock) != 0 || ::clock_gettime(clock, &used) != 0)
        return -1;
    return static_cast<long long>(used.tv_sec) * 1000000000LL + used.tv_nsec;
}

// Waits until the thread has used spunMs of processor time (far more than what it does takes when it need not wait)
// or done() holds; false when neither has within 20 s.
inline bool waitUntilSpunOrDone(pthread_t thread, int spunMs, const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && processorTimeNs(thread) < spunMs * 1000000LL) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace fwtest
