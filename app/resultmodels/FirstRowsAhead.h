// FirstRowsAhead: reads the first rows of each arm of a walk ahead of it (TimeWindowChoice::rowsAhead), at once on
// read-only connections of their own (SplitCount), while the walk runs on its own connection: a walk that steps into
// each arm one after the other to its first row waits for each page of a file not in memory in turn; read ahead, its
// pages come several at a time and the walk finds them in the system's cache. Only where the walk has not stepped to
// its first row after kAfter (longer than a walk of the largest file in memory takes to a page of a place's arms,
// but for a window far from the end read): a walk of a file in memory ends before any read ahead begins, and no
// connection is opened. A read refused by another connection's lock gives up at once (the walk waits for it). The
// rows are the walk's own. Each arm read ahead tells where its first row of the window is: an arm whose first rows
// lie far into it (a window at the other end of the numbers) has the walk step over every result before them, one
// arm after the other. So a walk (walk()) that has not stepped to its first row once every arm is read ahead gives
// up and goes again, each arm bounded by the number of its first row (none in the window: nothing; a number that
// is not whole, or a result without one in the arm: not bounded), and keeps those rows only where the file is as
// it was before the reads began (its data version the same once the bounded walk has stepped to its first row, the
// file held by it since), else walks again unbounded: the same rows in the same order.
// Not thread-safe: started and stopped on the walk's thread; the cancel test is called on the reads' threads.
#pragma once

#include "resultmodels/TimeWindowChoice.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class QSqlDatabase;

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
    // Runs the walk text through exec (which prepares, binds and runs a text on db, and tells whether it stepped to
    // its first row) with the arms of parts of db's file read ahead meanwhile as start() does (none: exec alone),
    // given up once they are all read and run again bounded (only where it was given up so: a run that failed or was
    // cancelled otherwise is not run again), then stops the reads. Whether exec succeeded last.
    bool walk(QSqlDatabase& db, const TimeWindowChoice::CountParts& parts, const QMap<QString, QVariant>& binds,
              std::function<bool()> cancelled, const QString& text, const std::function<bool(const QString&)>& exec,
              std::chrono::milliseconds after = kAfter);
    // Every arm read ahead (the walk may be given up).
    bool ready() const { return m_ready; }
    // The walk text (of the statement read ahead, as its road or a page of it) with each of its arms bounded as
    // the reads found them; empty before they are all read or where an arm is not found once in it.
    QString bounded(const QString& text) const;
    // Whether the last walk's rows are those of its bounded run.
    bool walkedBounded() const { return m_walkedBounded; }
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
    std::atomic<bool> m_ready{false};
    bool m_walkedBounded = false;
    // Of the reads: their parts, then (once ready) the first row of each.
    QList<QMap<QString, QVariant>> m_parts;
    QList<QVariantList> m_rows;
    std::thread m_thread;
};
