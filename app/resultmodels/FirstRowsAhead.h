// FirstRowsAhead: reads the first rows of each arm of a walk ahead of it (TimeWindowChoice::rowsAhead), at once on
// read-only connections of their own (SplitCount), while the walk runs on its own connection: a walk that steps into
// each arm one after the other to its first row waits for each page of a file not in memory in turn; read ahead, its
// pages come several at a time and the walk finds them in the system's cache. Only where the walk has not stepped to
// its first row after kAfter (longer than a walk of the largest file in memory takes to a page of a place's arms,
// but for a window far from the end read): a walk of a file in memory ends before any read ahead begins, and no
// connection is opened. A read refused by another connection's lock gives up at once (the walk waits for it). The
// rows are the walk's own; what is read ahead only brings the file's pages into memory.
// Not thread-safe: started and stopped on the walk's thread; the cancel test is called on the reads' threads.
#pragma once

#include "resultmodels/TimeWindowChoice.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class FirstRowsAhead {
public:
    static constexpr std::chrono::milliseconds kAfter{100};

    FirstRowsAhead() = default;
    ~FirstRowsAhead();
    FirstRowsAhead(const FirstRowsAhead&) = delete;
    FirstRowsAhead& operator=(const FirstRowsAhead&) = delete;

    // Reads ahead the arms of parts (none: nothing) of the file with the statement's values after kAfter, unless
    // stopped before, until stopped or cancelled. after: another wait (tests).
    void start(const QString& fileName, const TimeWindowChoice::CountParts& parts, const QMap<QString, QVariant>& binds,
               std::function<bool()> cancelled, std::chrono::milliseconds after = kAfter);
    // The walk has stepped to its first row: the reads stop (a part under way interrupted), waited for.
    void stop();
    // Whether the reads began (and how many connections they opened).
    bool began() const { return m_began; }
    int opened() const { return m_opened; }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_bStopped = false;
    std::atomic<bool> m_stopped{false};
    std::atomic<bool> m_began{false};
    std::atomic<int> m_opened{0};
    std::thread m_thread;
};
