// Reads of a database file made slow in this process for as long as the object lives: before every
// pagesPerPause-th read of a page of the file (a read of more than a header; the others are not counted) the reading
// thread, whichever it is, sleeps pauseMs. A read of many pages then lasts at least its share of the pauses on a
// machine of any speed, and a test makes a read outlast a busy time-out with a file of a few MiB instead of one grown
// until the machine takes long enough. It goes through the kill hook's watch of reads (KillPointVfs.h): a
// connection opened before the hook was first installed reads as it did.
// Thread-safe reads; made and destroyed on one thread, one at a time in the process.
#pragma once

#include "KillPointVfs.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

namespace apptest {

class SlowReads {
public:
    SlowReads(const QString& path, int pagesPerPause, int pauseMs)
        : m_end(QFile::encodeName(QLatin1Char('/') + QFileInfo(path).fileName()).toStdString()),
          m_pagesPerPause(pagesPerPause),
          m_pauseMs(pauseMs)
    {
        m_installed = killpoint::watchReads([this](const char* file, int bytes) { read(file, bytes); });
    }
    ~SlowReads() { killpoint::watchReads({}); }
    SlowReads(const SlowReads&) = delete;
    SlowReads& operator=(const SlowReads&) = delete;

    bool installed() const { return m_installed; }
    // The pauses taken so far.
    int pauses() const { return m_pauses; }
    // The pause from now on (0: reads at the machine's pace again, the object still watching them).
    void setPauseMs(int pauseMs) { m_pauseMs = pauseMs; }

private:
    // The smallest page SQLite writes: its header reads are shorter.
    static constexpr int kLeastPageBytes = 512;

    void read(const char* file, int bytes)
    {
        const size_t length = std::strlen(file);
        if (bytes < kLeastPageBytes || length < m_end.size()
            || std::strcmp(file + length - m_end.size(), m_end.c_str()) != 0)
            return;
        const int pauseMs = m_pauseMs;
        if (++m_pages % m_pagesPerPause == 0 && pauseMs > 0) {
            ++m_pauses;
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        }
    }

    const std::string m_end;
    const int m_pagesPerPause;
    std::atomic<int> m_pauseMs;
    bool m_installed = false;
    std::atomic<long> m_pages{0};
    std::atomic<int> m_pauses{0};
};

} // namespace apptest
