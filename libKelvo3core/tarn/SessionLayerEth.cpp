#include "tarn/SessionLayerEth.h"

#include "framework/IOxfTimeout.h"
#include "framework/ScopeOMProtected.h"
#include "tarn/IDomainAdministrator.h"
#include "tarn/ITarnSessionCallback.h"
#include "tarn/LinkLayerEth.h"
#include "tarn/TarnEvents.h"
#include "tarn/TarnSession.h"
#include "tarn/TarnSubscriptionData.h"
#include "tarn/TarnTriggerEvents.h"
#include "tarn/TransactionLayer.h"
#include "utilities/IEventLog.h"

#include <cstdio>

namespace TarnStackImplementationPkg {

namespace {
void trace(const char* text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}
} // namespace

// A composite state stands for each of its sub-states; rows of a sub-state come before those of the states
// holding it, and the innermost row that matches is taken.
const SessionLayerEth::Transition SessionLayerEth::transitions[] = {
    {LinkUp, OMTimeoutEventId, &SessionLayerEth::searchMainDevice, External, ToolSearch},
    {ToolSearch, evDeviceDetected::Id, nullptr, External, ToolConnected},
    {ToolConnected, trSessionToBoot_SessionLayerEth_Event::Id, &SessionLayerEth::onEnterBoot, External, ToolInBoot},
    {ToolConnected, evCIP::Id, &SessionLayerEth::onCip, Internal, ToolConnected},
    {ToolConnected, evSubscription::Id, &SessionLayerEth::onSubscription, Internal, ToolConnected},
    {ToolConnected, evARQ::Id, &SessionLayerEth::onArq, Internal, ToolConnected},
    {ToolConnected, evARQCleared::Id, &SessionLayerEth::onArqCleared, Internal, ToolConnected},
    {ToolInBoot, trSessionBackFromBoot_SessionLayerEth_Event::Id, &SessionLayerEth::postFromBoot, External,
     BackFromBoot},
    {BackFromBoot, evFromBoot::Id, &SessionLayerEth::onFromBoot, External, ReInitAfterBoot},
    {LinkReady, evDisconnectedLink::Id, &SessionLayerEth::onLinkLost, External, WaitAllSessionsDeleted},
    {WaitAllSessionsDeleted, evAllDisconnectedSessionsDeleted::Id, nullptr, External, DisconnectDelay},
    {WaitAllSessionsDeleted, evSessionDeleted::Id, &SessionLayerEth::onSessionDeletedWaiting, Internal,
     WaitAllSessionsDeleted},
    {DisconnectDelay, OMTimeoutEventId, &SessionLayerEth::onDisconnectDelayOver, External, WaitTermination},
    {DisconnectDelay, evEndDisconnectDelay::Id, &SessionLayerEth::onDisconnectDelayOver, External, WaitTermination},
    {WaitTermination, evTerminate::Id, &SessionLayerEth::onTerminateWaiting, External, Terminate},
    {Running, evDisconnectSessions::Id, &SessionLayerEth::onDisconnectSessions, Internal, Running},
    {Running, evCommError::Id, &SessionLayerEth::onCommError, Internal, Running},
    {Running, evDisconnectParentSessions::Id, &SessionLayerEth::onDisconnectParentSessions, Internal, Running},
    {Running, evSessionDeleted::Id, &SessionLayerEth::onSessionDeleted, Internal, Running},
    {Running, evTerminate::Id, &SessionLayerEth::onTerminateWrongState, External, Terminate},
    {Terminate, evAllLowerLayersTerminated::Id, &SessionLayerEth::onLowerLayersTerminated, External, Ended},
};

SessionLayerEth::SessionLayerEth(IEventLog* eventLog) : SessionLayer(eventLog) {}

SessionLayerEth::~SessionLayerEth()
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    cancelTimeout(&linkUpTimer);
    cancelTimeout(&disconnectDelayTimer);
}

SessionLayerEth::State SessionLayerEth::parentOf(State state)
{
    switch (state) {
    case LinkReady:
    case Closing:
        return Running;
    case LinkUp:
    case ToolSearch:
    case ToolConnected:
    case ToolInBoot:
    case BackFromBoot:
    case ReInitAfterBoot:
        return LinkReady;
    case WaitAllSessionsDeleted:
    case DisconnectDelay:
    case WaitTermination:
        return Closing;
    default:
        return Init;
    }
}

SessionLayerEth::State SessionLayerEth::getActiveState() const
{
    return static_cast<State>(itsActiveState.load());
}

bool SessionLayerEth::isToolInBoot()
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    return getActiveState() == ToolInBoot;
}

bool SessionLayerEth::startBehavior()
{
    const bool started = OMReactive::startBehavior();
    if (started)
        start();
    return started;
}

void SessionLayerEth::enterDefaultState()
{
    enterState(Running);
    enterState(LinkReady);
    enterState(LinkUp);
}

void SessionLayerEth::sessionToBoot()
{
    TransactionLayer* transactionLayer = itsTransactionLayer;
    LinkLayerEth* link = transactionLayer ? transactionLayer->getItsLinkLayer() : nullptr;
    if (link)
        link->toBoot();
    trSessionToBoot_SessionLayerEth_Event trigger;
    dispatchTrigger(trigger);
}

void SessionLayerEth::sessionReturnToApp()
{
    TransactionLayer* transactionLayer = itsTransactionLayer;
    LinkLayerEth* link = transactionLayer ? transactionLayer->getItsLinkLayer() : nullptr;
    if (link)
        link->returnToApp();
}

void SessionLayerEth::sessionBackFromBoot()
{
    trSessionBackFromBoot_SessionLayerEth_Event trigger;
    dispatchTrigger(trigger);
}

void SessionLayerEth::dispatchTrigger(OMEvent& trigger)
{
    // The triggers' steps only change the state, log and post: they run under the lock on the caller's thread.
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    if (!isBehaviorStarted() || isUnderDestruction())
        return;
    const Transition* row = find(getActiveState(), trigger.getId(), &trigger);
    if (row)
        fire(*row, &trigger);
}

IOxfReactive::TakeEventStatus SessionLayerEth::processEvent()
{
    IOxfEvent* event = getCurrentEvent();
    if (!event)
        return NotConsumed;
    const Transition* row;
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        const State state = getActiveState();
        if (state == Ended || state == Init)
            return NotConsumed;
        if (event->getId() == OMTimeoutEventId) {
            // A time-out other than the pending one of the state is stale; a delivered one the framework frees.
            if (state == LinkUp && event == linkUpTimer)
                linkUpTimer = nullptr;
            else if (state == DisconnectDelay && event == disconnectDelayTimer)
                disconnectDelayTimer = nullptr;
            else
                return NotConsumed;
        }
        row = find(state, event->getId(), event);
    }
    if (!row) {
        // Subscription data that no state takes goes back to its pool.
        if (event->getId() == evSubscription::Id) {
            TarnSubscriptionData* data = static_cast<evSubscription*>(event)->getSecond();
            if (data)
                data->release();
        }
        return NotConsumed;
    }
    // Exits, actions and entries may exchange data with a device or call the lower layers: without the lock.
    fire(*row, event);
    return Consumed;
}

const SessionLayerEth::Transition* SessionLayerEth::find(State state, IOxfEvent::ID id, IOxfEvent*) const
{
    for (State level = state; level != Init; level = parentOf(level)) {
        for (const Transition& row : transitions) {
            if (row.state == level && row.event == id)
                return &row;
        }
    }
    return nullptr;
}

void SessionLayerEth::fire(const Transition& row, IOxfEvent* event)
{
    if (row.kind == Internal) {
        if (row.action)
            (this->*row.action)(event);
        return;
    }
    // The states left: from the active one up to, not including, the closest state holding both ends.
    std::vector<State> targetPath;
    for (State level = row.target; level != Init; level = parentOf(level))
        targetPath.push_back(level);
    auto holds = [&](State state) {
        for (State level : targetPath)
            if (level == state)
                return true;
        return false;
    };
    State common = Init;
    for (State level = getActiveState(); level != Init; level = parentOf(level)) {
        if (holds(level) && level != row.target) {
            common = level;
            break;
        }
        exitState(level);
    }
    if (row.action)
        (this->*row.action)(event);
    // The states entered: from below the common state down to the target.
    std::vector<State> entered;
    for (State level : targetPath) {
        if (level == common)
            break;
        entered.push_back(level);
    }
    for (auto it = entered.rbegin(); it != entered.rend(); ++it)
        enterState(*it);
    // Completion transition of ReInitAfterBoot.
    if (getActiveState() == ReInitAfterBoot) {
        exitState(ReInitAfterBoot);
        enterState(ToolConnected);
    }
}

void SessionLayerEth::setState(State state)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    itsActiveState = state;
}

void SessionLayerEth::exitState(State state)
{
    switch (state) {
    case LinkUp: {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        cancelTimeout(&linkUpTimer);
        break;
    }
    case ToolInBoot:
        log(IEventLog::SEVERITY_WARNING, "SessionLayerEth - Tool(ch.%d) returns from boot", mChannel);
        break;
    case DisconnectDelay: {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        cancelTimeout(&disconnectDelayTimer);
        break;
    }
    default:
        break;
    }
}

void SessionLayerEth::enterState(State state)
{
    setState(state);
    switch (state) {
    case LinkReady: {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        sessionCreated = false;
        connectionFailed = false;
        break;
    }
    case LinkUp: {
        traceLinkUp();
        bool rescue;
        {
            ScopeOMProtected hold(&itsGuard);
            hold.lock();
            rescue = rescueMode;
        }
        TransactionLayer* transactionLayer = itsTransactionLayer;
        if (!rescue && transactionLayer)
            transactionLayer->setLinkMode(1);
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        linkUpTimer = scheduleTimeout(linkTimeout, "LinkUp");
        break;
    }
    case ToolSearch:
        traceToolSearch();
        break;
    case ToolConnected:
        trace("SessionLayer is in ToolConnected state.");
        break;
    case ToolInBoot:
        traceToolInBoot();
        break;
    case ReInitAfterBoot:
        traceReInitAfterBoot();
        break;
    case WaitAllSessionsDeleted: {
        bool created, failed, empty;
        std::vector<TarnSession*> disconnected;
        {
            ScopeOMProtected hold(&itsGuard);
            hold.lock();
            created = sessionCreated;
            failed = connectionFailed;
            empty = disconnectedSessions.empty();
            for (auto& entry : disconnectedSessions)
                disconnected.push_back(entry.second);
        }
        if (!created) {
            log(IEventLog::SEVERITY_ERROR, "[SessionLayerEth] state WaitAllSessionsDeleted => No TarnSession has "
                                           "been created, GEN(evAllDisconnectedSessionsDeleted)");
            send(new evAllDisconnectedSessionsDeleted());
        } else if (empty) {
            // Every session is gone already: no deletion is left to wait for.
            send(new evAllDisconnectedSessionsDeleted());
        } else if (failed) {
            log(IEventLog::SEVERITY_ERROR, "[SessionLayerEth] Device connection Failed, close session");
            for (TarnSession* session : disconnected)
                session->deviceConnectFailed();
        }
        break;
    }
    case DisconnectDelay: {
        if (disconnectDelayEnded.load()) {
            send(new evEndDisconnectDelay());
            break;
        }
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        disconnectDelayTimer = scheduleTimeout(resetTimer, "DisconnectDelay");
        break;
    }
    default:
        break;
    }
}

void SessionLayerEth::traceLinkUp()
{
    trace("SessionLayer is in LinkUp state.");
}

void SessionLayerEth::traceToolSearch()
{
    trace("SessionLayer is in ToolSearch state.");
}

const char* SessionLayerEth::searchFailureText() const
{
    return "[SessionLayerEth] ToolSearch state - Device Connection Failed";
}

void SessionLayerEth::searchMainDevice(IOxfEvent*)
{
    TarnSession* session = deviceSearch(deviceAddress, localAddress);
    if (!session) {
        log(IEventLog::SEVERITY_ERROR, "%s", searchFailureText());
        send(new evDisconnectedLink());
        return;
    }
    traceSearchFound();
    send(new evDeviceDetected());
    IDomainAdministrator* administrator = itsDomainAdministrator;
    if (administrator)
        administrator->sessionConnect(session);
    else
        log(IEventLog::SEVERITY_CRITICAL, "itsDomainAdministrator is null");
    bool rescue;
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        rescue = rescueMode;
    }
    if (!rescue)
        subscribeMainSessionStatus();
}

void SessionLayerEth::onCip(IOxfEvent* event)
{
    connectDynamicDevice(static_cast<evCIP*>(event)->getValue());
}

void SessionLayerEth::onSubscription(IOxfEvent* event)
{
    evSubscription* subscription = static_cast<evSubscription*>(event);
    deliverSubscription(subscription->getFirst(), subscription->getSecond());
}

void SessionLayerEth::onArq(IOxfEvent* event)
{
    automaticRequest(static_cast<evARQ*>(event)->getValue());
}

void SessionLayerEth::onArqCleared(IOxfEvent* event)
{
    automaticRequestCleared(static_cast<evARQCleared*>(event)->getValue());
}

void SessionLayerEth::onEnterBoot(IOxfEvent*)
{
    log(IEventLog::SEVERITY_WARNING, "SessionLayerEth - Tool(ch.%d) enters to boot", mChannel);
}

void SessionLayerEth::postFromBoot(IOxfEvent*)
{
    send(new evFromBoot());
}

void SessionLayerEth::onFromBoot(IOxfEvent*)
{
    subscribeMainSessionStatus();
    TarnSession* main = mainSession();
    TarnStackSpecificationPkg::ITarnSessionCallback* receiver = main ? main->getCallback() : nullptr;
    if (receiver)
        receiver->backFromBootCallback(main);
}

void SessionLayerEth::onLinkLost(IOxfEvent*)
{
    disconnectSessions(DefaultDeviceAddress, LastAddress);
}

void SessionLayerEth::onSessionDeletedWaiting(IOxfEvent* event)
{
    if (removeDeletedSession(static_cast<evSessionDeleted*>(event)->getValue()))
        send(new evAllDisconnectedSessionsDeleted());
}

void SessionLayerEth::onSessionDeleted(IOxfEvent* event)
{
    removeDeletedSession(static_cast<evSessionDeleted*>(event)->getValue());
}

void SessionLayerEth::onDisconnectDelayOver(IOxfEvent*)
{
    IDomainAdministrator* administrator = itsDomainAdministrator;
    if (administrator)
        administrator->sessionLayerDisconnected(this);
    else
        log(IEventLog::SEVERITY_CRITICAL, "itsDomainAdministrator is null");
    log(IEventLog::SEVERITY_INFO, "SessionLayerEth is in WaitTermination state.");
}

void SessionLayerEth::onTerminateWaiting(IOxfEvent*)
{
    log(IEventLog::SEVERITY_ERROR, "SessionLayerEth (mChannel : %d) is in Terminate state.", mChannel);
    terminateLowLayers();
}

void SessionLayerEth::onTerminateWrongState(IOxfEvent*)
{
    log(IEventLog::SEVERITY_ERROR, "SessionLayerEth Terminate from wrong state!");
    terminateLowLayers();
}

void SessionLayerEth::onDisconnectSessions(IOxfEvent* event)
{
    evDisconnectSessions* range = static_cast<evDisconnectSessions*>(event);
    disconnectSessions(range->getFirst(), range->getSecond());
}

void SessionLayerEth::onDisconnectParentSessions(IOxfEvent* event)
{
    disconnectParentSessionsNow(static_cast<evDisconnectParentSessions*>(event)->getFirst(), 1);
}

void SessionLayerEth::onCommError(IOxfEvent* event)
{
    forwardCommError(static_cast<evCommError*>(event)->getValue());
}

void SessionLayerEth::onLowerLayersTerminated(IOxfEvent*)
{
    // The end of behaviour: the framework ends the layer's thread and deletes the layer.
    markTerminated();
}

} // namespace TarnStackImplementationPkg
