// What the benchmark's own process does while a job runs, read from the kernel's counts for the process (every
// thread, those that ended too): the bytes its calls read and wrote (through the system's cache or not), and its
// memory, sampled every 250 ms on a thread of its own: its resident size, the bytes SQLite holds (its page caches,
// statements and sorts: sqlite3_memory_used()) and the bytes in use in the C heap (malloc's, SQLite's among them).
// Memory that a long job keeps taking shows as the growth over the second half of the job (by a line fitted to those
// samples), past the first half in which the connections' page caches fill up to their bounds; a resident size that
// grows while the heap in use does not is the heap's free room kept by the allocator, not memory held.
// Thread rule: made, stopped and read on one thread; the samples are taken on its own.
#pragma once

#include "PeakMemory.h"

#include <QFile>

#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

class ProcessWatch {
public:
    ProcessWatch() : m_startIo(io())
    {
        m_start = Clock::now();
        m_thread = std::thread([this] {
            while (!m_stop) {
                const double at = std::chrono::duration<double>(Clock::now() - m_start).count();
                const qint64 kib = std::max<qint64>(apptest::residentKiB(), 0);
                const Sample sample{at, kib / 1024.0, sqlite3_memory_used() / 1048576.0,
                                    static_cast<double>(mallinfo2().uordblks) / 1048576.0};
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_samples.push_back(sample);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(250));
            }
        });
    }
    ~ProcessWatch() { stop(); }
    ProcessWatch(const ProcessWatch&) = delete;
    ProcessWatch& operator=(const ProcessWatch&) = delete;

    void stop()
    {
        if (!m_thread.joinable())
            return;
        m_stop = true;
        m_thread.join();
        const Io end = io();
        m_readBytes = end.read - m_startIo.read;
        m_writtenBytes = end.written - m_startIo.written;
    }

    // After stop(): the bytes read and written meanwhile.
    qint64 readBytes() const { return m_readBytes; }
    qint64 writtenBytes() const { return m_writtenBytes; }
    // After stop(): of a memory (Resident by default), its size at the first sample, its most, and its growth over
    // the second half (MB/s).
    enum Memory { Resident, SQLite, HeapInUse };
    double firstMB(Memory memory = Resident) const { return m_samples.empty() ? 0 : m_samples.front().mb[memory]; }
    double mostMB(Memory memory = Resident) const
    {
        const auto most = std::max_element(m_samples.begin(), m_samples.end(), [memory](const auto& a, const auto& b) {
            return a.mb[memory] < b.mb[memory];
        });
        return most == m_samples.end() ? 0 : most->mb[memory];
    }
    double secondHalfMBPerSecond(Memory memory = Resident) const
    {
        const std::size_t from = m_samples.size() / 2;
        const double n = static_cast<double>(m_samples.size() - from);
        if (n < 2)
            return 0;
        double t = 0, m = 0, tt = 0, tm = 0;
        for (std::size_t i = from; i < m_samples.size(); ++i) {
            t += m_samples[i].at;
            m += m_samples[i].mb[memory];
            tt += m_samples[i].at * m_samples[i].at;
            tm += m_samples[i].at * m_samples[i].mb[memory];
        }
        const double spread = n * tt - t * t;
        return spread > 0 ? (n * tm - t * m) / spread : 0;
    }

private:
    using Clock = std::chrono::steady_clock;
    struct Io {
        qint64 read = 0;
        qint64 written = 0;
    };

    // The process's bytes read and written by its calls (rchar, wchar).
    static Io io()
    {
        Io counts;
        QFile file(QStringLiteral("/proc/self/io"));
        if (!file.open(QIODevice::ReadOnly))
            return counts;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.startsWith("rchar:"))
                counts.read = line.mid(6).trimmed().toLongLong();
            else if (line.startsWith("wchar:"))
                counts.written = line.mid(6).trimmed().toLongLong();
        }
        return counts;
    }
    Clock::time_point m_start;
    Io m_startIo;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    struct Sample {
        double at; // s from the start
        double mb[3]; // by Memory
    };
    std::vector<Sample> m_samples;
    qint64 m_readBytes = 0;
    qint64 m_writtenBytes = 0;
    std::thread m_thread;
};
