// Reads of a database file made slow in this process for as long as the object lives: before every
// pagesPerPause-th read of a page of the file (a read of more than a header; the others are not counted) the reading
// thread, whichever it is, sleeps pauseMs. A read of many pages then lasts at least its share of the pauses on a
// machine of any speed, and a test makes a read outlast a busy time-out with a file of a few MiB instead of one grown
// until the machine takes long enough. It goes through the kill hook's watch of reads (KillPointVfs.h): a
// connection opened before the hook was first installed reads as it did.
// Thread-safe reads, also one still running when the object is destroyed; made and destroyed on one thread, one
// at a time in the process.
#pragma once

#include "KillPointVfs.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

namespace apptest {

class SlowReads {
public:
    SlowReads(const QString& path, int pagesPerPause, int pauseMs)
        : m_state(std::make_shared<State>(
            QFile::encodeName(QLatin1Char('/') + QFileInfo(path).fileName()).toStdString(), pagesPerPause, pauseMs))
    {
        // The hook holds the counts with it: a reader that took the hook before this object was destroyed may still
        // call it after.
        const std::shared_ptr<State> state = m_state;
        m_installed = killpoint::watchReads([state](const char* file, int bytes) { state->read(file, bytes); });
    }
    ~SlowReads()
    {
        m_state->ended = true;
        killpoint::watchReads({});
    }
    SlowReads(const SlowReads&) = delete;
    SlowReads& operator=(const SlowReads&) = delete;

    bool installed() const { return m_installed; }
    // The pauses taken so far.
    int pauses() const { return m_state->pauses; }
    // The pause from now on (0: reads at the machine's pace again, the object still watching them).
    void setPauseMs(int pauseMs) { m_state->pauseMs = pauseMs; }

private:
    // The smallest page SQLite writes: its header reads are shorter.
    static constexpr int kLeastPageBytes = 512;

    struct State {
        State(std::string fileEnd, int everyPages, int pause)
            : end(std::move(fileEnd)), pagesPerPause(everyPages), pauseMs(pause)
        {
        }
        void read(const char* file, int bytes)
        {
            const size_t length = std::strlen(file);
            if (ended || bytes < kLeastPageBytes || length < end.size()
                || std::strcmp(file + length - end.size(), end.c_str()) != 0)
                return;
            const int pause = pauseMs;
            if (++pages % pagesPerPause == 0 && pause > 0) {
                ++pauses;
                std::this_thread::sleep_for(std::chrono::milliseconds(pause));
            }
        }

        const std::string end;
        const int pagesPerPause;
        std::atomic<int> pauseMs;
        // Once the object is gone, no read pauses.
        std::atomic<bool> ended{false};
        std::atomic<long> pages{0};
        std::atomic<int> pauses{0};
    };

    std::shared_ptr<State> m_state;
    bool m_installed = false;
};

} // namespace apptest
