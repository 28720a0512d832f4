// BTManagerStatechart: the battery tool device manager's own statechart and the end of the manager's thread.
// topState 0 not started, 1 active; activeLeaf and activeSubState 0 none, 2 idle, 3 starting (activeSubState 0
// again once terminated). The end asks the statechart to terminate, waits for it (bounded), then ends the thread
// and waits for it; it runs once.
// Thread rule: the states are atomics, read from any thread; the transitions run on the manager's thread; the
// end runs on the thread that shuts the manager down (or destroys it).
#pragma once

#include "framework/OMReactive.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BatteryToolTarnDeviceManager;

class BTManagerStatechart {
public:
    explicit BTManagerStatechart(BatteryToolTarnDeviceManager& manager);
    BTManagerStatechart(const BTManagerStatechart&) = delete;
    BTManagerStatechart& operator=(const BTManagerStatechart&) = delete;

    // Starts the behaviour and the manager's thread, which never deletes the manager; false when already started.
    bool startBehavior();
    void enterDefaultState();
    IOxfReactive::TakeEventStatus processEvent();
    // The framework's end of the terminated behaviour: wakes the waiting end.
    void destroy();
    void endOwnThread();

    int32_t getTopState() const { return topState.load(); }
    int32_t getActiveLeaf() const { return activeLeaf.load(); }
    int32_t getActiveSubState() const { return activeSubState.load(); }

private:
    using Manager = BatteryToolTarnDeviceManager;
    BatteryToolTarnDeviceManager& itsManager;
    std::atomic<int32_t> topState{0};
    std::atomic<int32_t> activeLeaf{0};
    std::atomic<int32_t> activeSubState{0};
    std::mutex terminationLock;
    std::condition_variable terminationDone;
    bool behaviourTerminated = false;
    std::atomic<bool> ownThreadEnded{false};
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
