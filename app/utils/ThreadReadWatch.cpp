/*
 * Polls the kernel's read count of one thread from a second thread and reports its growth. The
 * constructor takes the file path and start figure on the watched thread, watch() compares later
 * figures with them, and stop() wakes and joins the poller before the final reading.
 */
#include "utils/ThreadReadWatch.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace {
std::string ioFileOfThisThread()
{
    // The thread id is taken in the constructor, so the path still names the watched thread when
    // the poller opens it.
    return "/proc/self/task/" + std::to_string(static_cast<long>(::syscall(SYS_gettid))) + "/io";
}
} // namespace

ThreadReadWatch::ThreadReadWatch(int periodMs, Callback callback)
    : m_iPeriodMs(periodMs < 1 ? 1 : periodMs),
      m_callback(std::move(callback)),
      m_sIoFile(ioFileOfThisThread()),
      m_iStart(readBytesOf(m_sIoFile))
{
    // Without a start figure or a callback no thread is started; stop() still works.
    if (m_iStart >= 0 && m_callback)
        m_thread = std::thread(&ThreadReadWatch::watch, this);
}

ThreadReadWatch::~ThreadReadWatch()
{
    stop();
}

qint64 ThreadReadWatch::stop()
{
    if (m_bStopped)
        return m_iRead;
    {
        // Set under the mutex, so the poller cannot miss the wake-up between its test and its
        // wait.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    m_bStopped = true;
    const qint64 now = m_iStart < 0 ? -1 : readBytesOf(m_sIoFile);
    m_iRead = now < 0 ? -1 : now - m_iStart;
    return m_iRead;
}

qint64 ThreadReadWatch::readBytesOf(const std::string& ioFile)
{
    // A few short lines, "rchar: N" first, read with plain calls: a read of it counts for the thread that reads it,
    // the watch's own thread but at the start and at the stop (a few hundred bytes).
    const int fd = ::open(ioFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    char text[512];
    const ssize_t length = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (length <= 0)
        return -1;
    text[length] = '\0';
    const char* field = std::strstr(text, "rchar:");
    if (!field)
        return -1;
    char* end = nullptr;
    const long long value = std::strtoll(field + 6, &end, 10);
    return end == field + 6 || value < 0 ? -1 : qint64(value);
}

void ThreadReadWatch::watch()
{
    qint64 told = 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_wake.wait_for(lock, std::chrono::milliseconds(m_iPeriodMs), [this] { return m_bStop; })) {
        // Released while reading and calling back, so stop() can set its flag meanwhile.
        lock.unlock();
        const qint64 now = readBytesOf(m_sIoFile);
        if (now >= 0 && now - m_iStart > told) {
            told = now - m_iStart;
            m_callback(told);
        }
        lock.lock();
    }
}
