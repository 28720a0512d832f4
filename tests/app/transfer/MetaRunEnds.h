// The ends that a run of the meta manager tells, counted once the run is over for good: every thread of both
// managers (their walks and their storage) ended, and what they sent the test's thread come in. Each manager's end
// leaves its storage thread queued, and the docking run's end may start the Ethernet one: a second end, however late
// it came, is counted. GUI thread only.
#pragma once

#include "discovery/MetaTransferManager.h"
#include "storage/StorageThread.h"
#include "transfer/AnalyzerTransferManager.h"
#include "transfer/Transfer.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace transfertest {

// Whether a thread of the manager (its walk or its storage) still runs.
inline bool threadsRun(AnalyzerTransferManager* manager)
{
    return manager
           && (manager->storageThread()->isRunning()
               || (manager->transfer() && manager->transfer()->thread()->isRunning()));
}

// Starts the meta manager's run and waits for its end (at most waitMs), then for every thread of it to end (at most
// waitMs for each look); the number of end signals it told.
inline int endsOfARun(MetaTransferManager& meta, int waitMs)
{
    QSignalSpy finished(&meta, &MetaTransferManager::sg_retrieveFinished);
    meta.start();
    finished.wait(waitMs);
    const auto running = [&meta] { return threadsRun(meta.berthManager()) || threadsRun(meta.ethernetManager()); };
    // What the threads sent is posted by their end; a slot of it may start a thread again (the Ethernet run after
    // the docking one): looked at again until none runs after it, a few rounds at most.
    for (int round = 0; round < 4; ++round) {
        // The run's own threads may need this thread's events until they end.
        EXPECT_TRUE(QTest::qWaitFor([&running] { return !running(); }, waitMs)) << "a thread of the run still runs";
        QCoreApplication::sendPostedEvents();
        if (!running())
            break;
    }
    return finished.count();
}

} // namespace transfertest
