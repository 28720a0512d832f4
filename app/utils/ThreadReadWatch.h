// ThreadReadWatch: while one long call runs on the thread that made the watch, tells from a thread of its own, at
// most once a period, how many bytes the watched thread has read from files since the watch began (the kernel's
// count of the thread's reads). A statement that reads a whole table inside SQLite tells nothing until it ends:
// this lets its caller tell how far it went meanwhile. Where the kernel keeps no such count, nothing is told.
// Thread-safe: made, stopped and destroyed on the watched thread; the callback runs on the watch's own thread,
// only while the watch runs, never after stop() returned.
#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class ThreadReadWatch {
public:
    using Callback = std::function<void(qint64 bytesRead)>;

    // Starts watching the calling thread; callback is told the bytes read so far whenever they grew.
    ThreadReadWatch(int periodMs, Callback callback);
    ~ThreadReadWatch();
    ThreadReadWatch(const ThreadReadWatch&) = delete;
    ThreadReadWatch& operator=(const ThreadReadWatch&) = delete;

    // Ends the watch and waits for its thread; the bytes the watched thread read since the start, or -1 when not
    // known. Called again, it gives the same figure.
    qint64 stop();

private:
    // The "rchar" figure of a task's io file, or -1.
    static qint64 readBytesOf(const std::string& ioFile);
    void watch();

    const int m_iPeriodMs;
    const Callback m_callback;
    const std::string m_sIoFile;
    const qint64 m_iStart;
    qint64 m_iRead = -1;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_bStop = false;
    bool m_bStopped = false;
    std::thread m_thread;
};
