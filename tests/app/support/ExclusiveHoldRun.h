// A job run on a thread of its own while another program (the sqlite3 shell) holds a results file exclusively, as
// a job that opens its connection beside such a hold meets it, in each of the ways such a run goes (the cases): the
// job tells its wait through the callback that connectTold connects (true: the hold is met, false: the wait ended),
// from the thread that waits; at its first true, stopJob() runs there when the case stops the job. The hold is let
// go once the job has told it when the case lets go; else the job is to end by itself with the file still held
// (the test fails, and the hold is let go, when it has not within two minutes).
// One thread (the test's).
#pragma once

#include "HeldWriteTransaction.h"
#include "OtherProgramTransaction.h"

#include <QObject>
#include <QSemaphore>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>

namespace apptest {

struct ExclusiveHoldCase {
    const char* what;
    // The busy time-out of the connections the job opens.
    int busyTimeoutMs;
    bool stop;
    bool letGo;
};
// The wait told is one the hold outlasts (it ends only when the test lets go, or stops the job).
const ExclusiveHoldCase kExclusiveHoldCases[] = {
    {"stopped once told", 600000, true, false},
    {"held past the busy time-out", 300, false, false},
    {"let go once told", 600000, false, true},
};

struct ExclusiveHoldRun {
    // The shell held the file when the job started.
    bool held = false;
    // How often the job told the hold met, and its wait ended.
    int told = 0;
    int ended = 0;
};

inline ExclusiveHoldRun runBesideAnExclusiveHold(const QString& file, const ExclusiveHoldCase& c,
                                                 const std::function<void(std::function<void(bool)>)>& connectTold,
                                                 const std::function<void()>& stopJob,
                                                 const std::function<void()>& work)
{
    const bool stop = c.stop;
    const bool letGo = c.letGo;
    BusyTimeoutScope timeout(c.busyTimeoutMs);
    ExclusiveHoldRun run;
    OtherProgramTransaction other(file, {QStringLiteral("SELECT 1")}, QStringLiteral("BEGIN EXCLUSIVE"));
    EXPECT_TRUE(other.inside()) << other.said();
    if (!other.inside())
        return run;
    run.held = true;
    QSemaphore toldHeld;
    std::atomic<int> told{0};
    std::atomic<int> ended{0};
    connectTold([&](bool held) {
        if (!held) {
            ++ended;
            return;
        }
        ++told;
        if (stop)
            stopJob();
        toldHeld.release();
    });
    std::unique_ptr<QThread> worker(QThread::create(work));
    worker->start();
    if (stop || letGo) {
        EXPECT_TRUE(toldHeld.tryAcquire(1, 60000));
    }
    if (letGo) {
        EXPECT_TRUE(other.end(QStringLiteral("ROLLBACK")));
    } else {
        // Bounded: on a job that never hears the stop or its bound, the hold is let go below and the job ends.
        EXPECT_TRUE(worker->wait(120000));
    }
    other.end(QStringLiteral("ROLLBACK"));
    EXPECT_TRUE(worker->wait(120000));
    run.told = told;
    run.ended = ended;
    return run;
}

} // namespace apptest
