#include "tarn/SubscriptionProcessor.h"
#include "tarn/TarnLogLine.h"

#include "framework/IOxfTimeout.h"
#include "framework/ScopeOMProtected.h"
#include "tarn/ILayerCallback.h"
#include "tarn/SessionLayer.h"
#include "tarn/SubscriptionPool.h"
#include "tarn/TarnEvents.h"
#include "tarn/TarnGicPacket.h"
#include "tarn/TarnPacketPool.h"
#include "tarn/TarnSubscriptionData.h"
#include "tarn/TarnTriggerEvents.h"
#include "tarn/TransactionLayer.h"
#include "utilities/IEventLog.h"

#include <cstdarg>
#include <cstdio>

namespace TarnStackImplementationPkg {

// Receiving stands for both of its sub-states; rows of a sub-state come first.
const SubscriptionProcessor::Transition SubscriptionProcessor::transitions[] = {
    {WaitSubscription, trSubscriptionReceived_SubscriptionProcessor_Event::Id,
     &SubscriptionProcessor::processSubscription, WaitSubscription},
    {WaitSubscription, trSegmentedSubscriptionStarted_SubscriptionProcessor_Event::Id, nullptr, SegmentedReception},
    {SegmentedReception, trSegmentedSubscriptionStarted_SubscriptionProcessor_Event::Id, nullptr, SegmentedReception},
    {SegmentedReception, trSubscriptionReceived_SubscriptionProcessor_Event::Id,
     &SubscriptionProcessor::processSubscription, WaitSubscription},
    {SegmentedReception, OMTimeoutEventId, &SubscriptionProcessor::dropSubscription, WaitSubscription},
    {Init, evTerminate::Id, &SubscriptionProcessor::terminateProcessor, Terminated},
};

SubscriptionProcessor::SubscriptionProcessor(IEventLog* eventLog, IOxfActive* thread)
    : OMReactive(thread), itsEventLog(eventLog)
{
    setShouldDelete(false);
}

SubscriptionProcessor::~SubscriptionProcessor()
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    cancelTimeout(&segmentTimer);
    delete itsSubscriptionPool;
    itsSubscriptionPool = nullptr;
    if (itsTransactionLayer)
        log(IEventLog::SEVERITY_WARNING,
            "[SubscriptionProcessor::~SubscriptionProcessor] itsTransactionLayer is not NULL");
    itsTransactionLayer = nullptr;
    itsSessionLayer = nullptr;
    itsTarnPacketPool = nullptr;
    terminateCallback = nullptr;
}

void SubscriptionProcessor::setItsTransactionLayer(TransactionLayer* transactionLayer)
{
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        itsTransactionLayer = transactionLayer;
    }
    if (transactionLayer)
        transactionLayer->setItsSubscriptionProcessor(this);
}

TransactionLayer* SubscriptionProcessor::getItsTransactionLayer() const
{
    return itsTransactionLayer;
}

void SubscriptionProcessor::setItsSessionLayer(SessionLayer* sessionLayer)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    itsSessionLayer = sessionLayer;
}

bool SubscriptionProcessor::configure(int timeout, uint32_t poolSize)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    if (!itsEventLog || !itsTransactionLayer) {
        if (itsEventLog)
            log(IEventLog::SEVERITY_CRITICAL, "Uninitialized relation");
        else
            std::fprintf(stderr, "SubscriptionProcessor: Uninitialized relation\n");
        return false;
    }
    segmentTimeout = timeout;
    if (!itsSubscriptionPool)
        itsSubscriptionPool = new SubscriptionPool(poolSize);
    return true;
}

void SubscriptionProcessor::setPacketPool(TarnPacketPool* pool)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    itsTarnPacketPool = pool;
}

void SubscriptionProcessor::receivePacket(TarnLlpPacket* packet)
{
    if (!packet)
        return;
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    const State state = getActiveState();
    if (state != WaitSubscription && state != SegmentedReception) {
        // Not receiving (before start or after termination): the packet goes straight back.
        if (itsTarnPacketPool)
            itsTarnPacketPool->release(packet);
        return;
    }
    receivedPackets.push_back(packet);
    if (TarnGicPacket::moreFollows(*packet)) {
        trSegmentedSubscriptionStarted_SubscriptionProcessor_Event trigger;
        dispatchTrigger(trigger);
    } else {
        trSubscriptionReceived_SubscriptionProcessor_Event trigger;
        dispatchTrigger(trigger);
    }
}

void SubscriptionProcessor::terminate(ILayerCallback* callback)
{
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        terminateCallback = callback;
    }
    send(new evTerminate());
}

bool SubscriptionProcessor::startBehavior()
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    return OMReactive::startBehavior();
}

void SubscriptionProcessor::enterDefaultState()
{
    enter(WaitSubscription);
}

IOxfReactive::TakeEventStatus SubscriptionProcessor::processEvent()
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    IOxfEvent* event = getCurrentEvent();
    if (!event)
        return NotConsumed;
    if (event->getId() == OMTimeoutEventId) {
        // A time-out other than the pending one is stale.
        if (event != segmentTimer)
            return NotConsumed;
        segmentTimer = nullptr; // delivered: the framework frees it
    }
    return step(event);
}

bool SubscriptionProcessor::onTimeoutDestroyed(IOxfTimeout* timeout)
{
    forgetTimeout(&segmentTimer, timeout);
    return OMReactive::onTimeoutDestroyed(timeout);
}

void SubscriptionProcessor::dispatchTrigger(OMEvent& trigger)
{
    // Called with the lock held, on the receiving thread.
    step(&trigger);
}

IOxfReactive::TakeEventStatus SubscriptionProcessor::step(IOxfEvent* event)
{
    const State state = getActiveState();
    const IOxfEvent::ID id = event->getId();
    const bool receiving = state == WaitSubscription || state == SegmentedReception;
    for (const Transition& row : transitions) {
        if (row.event != id)
            continue;
        if (row.state != state && !(row.state == Init && receiving))
            continue;
        exit(state);
        if (row.action)
            (this->*row.action)();
        enter(row.target);
        return Consumed;
    }
    return NotConsumed;
}

void SubscriptionProcessor::exit(State state)
{
    if (state == SegmentedReception)
        cancelTimeout(&segmentTimer);
}

void SubscriptionProcessor::enter(State state)
{
    itsActiveState = state;
    switch (state) {
    case SegmentedReception:
        segmentTimer = scheduleTimeout(static_cast<uint32_t>(segmentTimeout), "SegmentedReception");
        break;
    case Terminated:
        // Completion transition: the end of behaviour. The processor is not deleted by the framework: its
        // owner (the transaction layer that shares its packet pool) deletes it once it has reported.
        itsActiveState = Ended;
        markTerminated();
        break;
    default:
        break;
    }
}

SubscriptionProcessor::State SubscriptionProcessor::getActiveState() const
{
    return static_cast<State>(itsActiveState.load());
}

SubscriptionPool* SubscriptionProcessor::getSubscriptionPool() const
{
    return itsSubscriptionPool;
}

int SubscriptionProcessor::getSegmentTimeout() const
{
    return segmentTimeout;
}

std::size_t SubscriptionProcessor::getReceivedCount()
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    return receivedPackets.size();
}

void SubscriptionProcessor::processSubscription()
{
    if (!itsSubscriptionPool) {
        log(IEventLog::SEVERITY_CRITICAL, "subscriptionPool is null");
        releasePackets();
        return;
    }
    if (!itsTransactionLayer) {
        log(IEventLog::SEVERITY_CRITICAL, "transactionLayer is null");
        releasePackets();
        return;
    }
    if (receivedPackets.empty())
        return;
    const TarnLlpPacket* first = receivedPackets.front();
    TarnSubscriptionData* data = itsSubscriptionPool->take(TarnGicPacket::source(*first));
    if (data) {
        // Every packet is appended, even after a failure; a counter gap or words beyond the record's end
        // reject the whole subscription.
        bool taken = true;
        for (const TarnLlpPacket* packet : receivedPackets) {
            if (data->push(packet) != TarnSubscriptionData::PushTaken)
                taken = false;
        }
        if (taken) {
            itsTransactionLayer->acknowledgeSubscription(first, 0);
            if (itsSessionLayer)
                itsSessionLayer->receiveSubscription(data);
            else
                data->release();
        } else {
            data->release();
            log(IEventLog::SEVERITY_WARNING, "Error on recieved subscription");
        }
    }
    releasePackets();
}

void SubscriptionProcessor::dropSubscription()
{
    log(IEventLog::SEVERITY_WARNING, "Subscription timeout");
    releasePackets();
}

void SubscriptionProcessor::releasePackets()
{
    if (!itsTransactionLayer || !itsTarnPacketPool) {
        log(IEventLog::SEVERITY_ERROR, "itsTransactionLayer is null");
        receivedPackets.clear();
        return;
    }
    for (TarnLlpPacket* packet : receivedPackets)
        itsTarnPacketPool->release(packet);
    receivedPackets.clear();
}

void SubscriptionProcessor::terminateProcessor()
{
    cancelTimeout(&segmentTimer);
    if (itsSubscriptionPool) {
        delete itsSubscriptionPool;
        itsSubscriptionPool = nullptr;
    } else {
        log(IEventLog::SEVERITY_ERROR, "[SubscriptionProcessor::notifyTerminateCallback] itsSubscriptionPool is NULL");
    }
    itsTransactionLayer = nullptr;
    itsSessionLayer = nullptr;
    notifyTerminateCallback();
}

void SubscriptionProcessor::notifyTerminateCallback()
{
    ILayerCallback* callback = terminateCallback;
    terminateCallback = nullptr;
    if (callback)
        callback->lowerLayerTerminated();
    else
        log(IEventLog::SEVERITY_ERROR, "[SubscriptionProcessor::notifyTerminateCallback] CB is NULL");
}

void SubscriptionProcessor::log(uint32_t severity, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    TarnLogLine::write(itsEventLog, severity, format, args);
    va_end(args);
}

} // namespace TarnStackImplementationPkg
