#include "batterytool/BTManagerStatechart.h"

#include "batterytool/BatteryToolManagerTimings.h"
#include "batterytool/BatteryToolTarnDeviceManager.h"
#include "batterytool/evTerminate.h"
#include "framework/IOxfEvent.h"

#include <chrono>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

BTManagerStatechart::BTManagerStatechart(BatteryToolTarnDeviceManager& manager) : itsManager(manager) {}

bool BTManagerStatechart::startBehavior()
{
    if (itsManager.isBehaviorStarted())
        return false;
    // The manager belongs to its owner: its thread never deletes it.
    itsManager.setShouldDeleteThread(false);
    const bool started = itsManager.OMReactive::startBehavior();
    if (started)
        itsManager.start();
    return started;
}

void BTManagerStatechart::enterDefaultState()
{
    topState = Manager::stateActive;
    itsManager.pushNullConfig();
    activeSubState = Manager::stateStarting;
    activeLeaf = Manager::stateStarting;
}

IOxfReactive::TakeEventStatus BTManagerStatechart::processEvent()
{
    IOxfEvent* event = itsManager.getCurrentEvent();
    if (event == nullptr)
        return IOxfReactive::NotConsumed;
    const int32_t leaf = activeLeaf.load();
    if (leaf == Manager::stateStarting && event->getId() == OMNullEventId) {
        itsManager.popNullConfig();
        activeSubState = Manager::stateIdle;
        activeLeaf = Manager::stateIdle;
        return IOxfReactive::Consumed;
    }
    if (leaf != Manager::stateStarting && leaf != Manager::stateIdle)
        return IOxfReactive::NotConsumed;
    if (event->getId() != evTerminate::Id)
        return IOxfReactive::NotConsumed;
    if (activeSubState.load() == Manager::stateStarting)
        itsManager.popNullConfig();
    activeSubState = Manager::stateNone;
    itsManager.markTerminated();
    return IOxfReactive::Consumed;
}

void BTManagerStatechart::destroy()
{
    std::lock_guard<std::mutex> hold(terminationLock);
    behaviourTerminated = true;
    terminationDone.notify_all();
}

void BTManagerStatechart::endOwnThread()
{
    if (ownThreadEnded.exchange(true))
        return;
    if (itsManager.isBehaviorStarted()) {
        itsManager.send(new evTerminate());
        std::unique_lock<std::mutex> hold(terminationLock);
        if (!terminationDone.wait_for(hold, std::chrono::milliseconds(BatteryToolManagerTimings::terminationWaitMs()),
                                      [this] { return behaviourTerminated; }))
            itsManager.logError("shutdown", " the manager's behaviour did not terminate in time");
    }
    // Ends the loop and waits for the thread: nothing of the manager runs on it afterwards.
    itsManager.cleanupThread();
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
