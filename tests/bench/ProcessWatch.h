// What the benchmark's own process does while a job runs, read from the kernel's counts for the process (every
// thread, those that ended too): the bytes its calls read and wrote (through the system's cache or not), and its
// resident memory, sampled every 250 ms on a thread of its own. Memory that a long job keeps taking shows as the
// growth over the second half of the job (by a line fitted to those samples), past the first half in which the
// connections' page caches fill up to their bounds.
// Thread rule: made, stopped and read on one thread; the samples are taken on its own.
#pragma once

#include "PeakMemory.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <utility>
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
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_samples.emplace_back(at, kib / 1024.0);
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
    // After stop(): the resident memory at the first sample, its most, and its growth over the second half (MB/s).
    double firstMB() const { return m_samples.empty() ? 0 : m_samples.front().second; }
    double mostMB() const
    {
        const auto most = std::max_element(m_samples.begin(), m_samples.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        return most == m_samples.end() ? 0 : most->second;
    }
    double secondHalfMBPerSecond() const
    {
        const std::size_t from = m_samples.size() / 2;
        const double n = static_cast<double>(m_samples.size() - from);
        if (n < 2)
            return 0;
        double t = 0, m = 0, tt = 0, tm = 0;
        for (std::size_t i = from; i < m_samples.size(); ++i) {
            t += m_samples[i].first;
            m += m_samples[i].second;
            tt += m_samples[i].first * m_samples[i].first;
            tm += m_samples[i].first * m_samples[i].second;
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
    std::vector<std::pair<double, double>> m_samples;
    qint64 m_readBytes = 0;
    qint64 m_writtenBytes = 0;
    std::thread m_thread;
};
