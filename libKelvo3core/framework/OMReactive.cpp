#include "framework/OMReactive.h"

#include "framework/OMEvent.h"
#include "framework/OMNullEvent.h"
#include "framework/OMOSEventGenerationParams.h"
#include "framework/OMProtected.h"
#include "framework/OMThread.h"
#include "framework/OMTimeout.h"
#include "framework/OMTimerManager.h"
#include "framework/OXF.h"

#include <cstdio>

namespace {

const uint32_t NullConfigMask = 0xFFFFu;
const uint32_t ReachedTerminateFlag = 0x10000u;
const uint32_t UnderDestructionFlag = 0x20000u;
const uint32_t ShouldDeleteFlag = 0x40000u;
const uint32_t NullTransitionsPendingFlag = 0x80000u;
const uint32_t BehaviorStartedFlag = 0x100000u;
const uint32_t TerminationResentFlag = 0x200000u;

std::atomic<int> g_maxNullSteps{100};

void report(const char* message)
{
    std::fputs(message, stderr);
    std::fflush(stderr);
}

} // namespace

OMReactive::OMReactive(IOxfActive* thread)
    : m_status(ShouldDeleteFlag),
      m_activeContext(nullptr),
      m_ownsActiveContext(false),
      m_guard(nullptr),
      m_busy(false),
      m_currentEvent(nullptr)
{
    setThread(thread, false);
}

OMReactive::~OMReactive()
{
    setFlag(UnderDestructionFlag);
    // Timeouts still waiting in the store are never posted to (or tell) the object once it is gone.
    if (OMTimerManager* timerManager = OMTimerManager::instance())
        timerManager->cancelTimeouts(this);
    IOxfActive* context = m_activeContext.exchange(nullptr);
    // Events still queued for this object are cancelled, so they are freed without delivery.
    if (context != nullptr && !OXF::isEnding())
        context->cancelEvents(this);
    m_currentEvent = nullptr;
    m_guard = nullptr;
}

bool OMReactive::hasFlag(uint32_t flag) const
{
    return (m_status.load(std::memory_order_acquire) & flag) != 0;
}
void OMReactive::setFlag(uint32_t flag)
{
    m_status.fetch_or(flag, std::memory_order_acq_rel);
}
void OMReactive::clearFlag(uint32_t flag)
{
    m_status.fetch_and(~flag, std::memory_order_acq_rel);
}
uint32_t OMReactive::nullConfigCount() const
{
    return m_status.load(std::memory_order_acquire) & NullConfigMask;
}

void OMReactive::setThread(IOxfActive* thread, bool ownsThread)
{
    if (thread != getActiveContext()) {
        m_ownsActiveContext = ownsThread;
        setActiveContext(thread);
    }
    if (getActiveContext() == nullptr)
        setActiveContext(OXF::getTheMainThread(true));
}

bool OMReactive::send(IOxfEvent* event, const IOxfEventGenerationParams& params)
{
    if (event == nullptr)
        return false;
    bool accepted = false;
    IOxfActive* context = getActiveContext();
    if ((!hasFlag(UnderDestructionFlag) || event->isTypeOf(OMReactiveTerminationEventId)) && context != nullptr) {
        // (every event is an OMEvent, the one class of events)
        static_cast<OMEvent*>(event)->setDestination(this);
        accepted = context->queue(event, params);
    }
    if (!accepted)
        destroyEvent(event);
    return accepted;
}

bool OMReactive::send(IOxfEvent* event)
{
    static const OMOSEventGenerationParams defaultParams;
    return send(event, defaultParams);
}

bool OMReactive::onTimeoutDestroyed(IOxfTimeout* /*timeout*/)
{
    return false;
}

void OMReactive::destroy()
{
    setFlag(UnderDestructionFlag);
    // From here on the tick thread posts nothing to this object, which its thread may delete at any moment
    // (a timeout armed meanwhile is cancelled by its arming, which sees the flag).
    if (OMTimerManager* timerManager = OMTimerManager::instance())
        timerManager->cancelTimeouts(this);
    IOxfActive* context = getActiveContext();
    if (m_ownsActiveContext && context != nullptr) {
        // An active object is its own thread: the thread's end deletes it.
        context->endDispatching();
        return;
    }
    m_startEvent.setId(OMReactiveTerminationEventId);
    m_startEvent.setFrameworkEvent(true);
    send(&m_startEvent);
}

void OMReactive::markTerminated(int /*flag*/)
{
    setFlag(ReachedTerminateFlag);
}

IOxfReactive::TakeEventStatus OMReactive::handleEvent(IOxfEvent* event)
{
    if (hasFlag(UnderDestructionFlag))
        return handleTermination(event);
    if (hasFlag(ReachedTerminateFlag) && hasFlag(ShouldDeleteFlag))
        return Consumed;
    OMProtected* guard = m_guard;
    if (guard != nullptr)
        guard->lock();
    TakeEventStatus status = takeEvent(event);
    if (guard != nullptr)
        guard->unlock();
    return hasFlag(ReachedTerminateFlag) ? ReachedTerminate : status;
}

IOxfReactive::TakeEventStatus OMReactive::handleTermination(IOxfEvent* event)
{
    if (event == nullptr || !event->isTypeOf(OMReactiveTerminationEventId) || !hasFlag(ShouldDeleteFlag))
        return UnderDestruction;
    if (!hasFlag(TerminationResentFlag)) {
        // One more pass through the queue drains what was queued for this object before.
        setFlag(TerminationResentFlag);
        send(&m_startEvent);
        return UnderDestruction;
    }
    delete this;
    return UnderDestruction;
}

void OMReactive::popNullConfig()
{
    uint32_t status = m_status.load(std::memory_order_acquire);
    for (;;) {
        if ((status & NullConfigMask) == 0) {
            report("underflow in OMReactive less then 0 Null Configs\n");
            return;
        }
        if (m_status.compare_exchange_weak(status, status - 1, std::memory_order_acq_rel))
            return;
    }
}

void OMReactive::pushNullConfig()
{
    uint32_t status = m_status.load(std::memory_order_acquire);
    for (;;) {
        if ((status & NullConfigMask) == NullConfigMask) {
            report("overflow in OMReactive too many active Null Configs\n");
            return;
        }
        if (m_status.compare_exchange_weak(status, status + 1, std::memory_order_acq_rel))
            return;
    }
}

bool OMReactive::startBehavior()
{
    if (hasFlag(UnderDestructionFlag))
        return false;
    if (!hasFlag(BehaviorStartedFlag)) {
        setFlag(BehaviorStartedFlag);
        enterDefaultState();
        if (nullConfigCount() != 0) {
            // The completion transitions run on the reactive's own thread, ahead of later events.
            setFlag(NullTransitionsPendingFlag);
            send(&m_startEvent);
        }
    }
    if (hasFlag(ReachedTerminateFlag)) {
        destroy();
        return false;
    }
    return true;
}

void OMReactive::handleNotConsumed(IOxfEvent* /*event*/, NotConsumedReason /*reason*/) {}

void OMReactive::takeEventDirect(IOxfEvent* event)
{
    if (event == nullptr)
        return;
    event->setSynchronous(true);
    takeEvent(event);
    if (hasFlag(ReachedTerminateFlag) && hasFlag(ShouldDeleteFlag))
        delete this;
}

IOxfTimeout* OMReactive::scheduleTimeout(uint32_t delay, const char* stateName)
{
    IOxfTimeout* timeout = nullptr;
    armTimeout(&timeout, delay, stateName);
    return timeout;
}

bool OMReactive::armTimeout(IOxfTimeout** member, uint32_t delay, const char* stateName)
{
    OMTimerManager* timerManager = OMTimerManager::instance();
    if (timerManager == nullptr) {
        *member = nullptr;
        return false;
    }
    OMTimeout* timeout = new OMTimeout(this, delay, stateName);
    if (!timerManager->schedule(timeout, member)) {
        // A store closed by the framework's end refuses it, as no timer manager would.
        if (timerManager->isClosed())
            delete timeout;
        else
            timeoutLost(timeout);
        return false;
    }
    // destroy() sets the flag before it cancels this object's timeouts: either it found this one, or this
    // cancels it now.
    if (hasFlag(UnderDestructionFlag)) {
        timerManager->cancel(member);
        return false;
    }
    return true;
}

IOxfActive* OMReactive::getActiveContext() const
{
    return m_activeContext.load(std::memory_order_acquire);
}
void OMReactive::setActiveContext(IOxfActive* thread)
{
    m_activeContext.store(thread, std::memory_order_release);
}
IOxfEvent* OMReactive::getCurrentEvent() const
{
    return m_currentEvent;
}

void OMReactive::destroyEvent(IOxfEvent* event)
{
    if (event != nullptr)
        event->destroy();
}

void OMReactive::timeoutLost(IOxfTimeout* timeout)
{
    if (timeout != nullptr)
        delete timeout;
    report("Could not create timeout. It is lost\n");
}

IOxfReactive::TakeEventStatus OMReactive::takeEvent(IOxfEvent* event)
{
    if (hasFlag(NullTransitionsPendingFlag)) {
        clearFlag(NullTransitionsPendingFlag);
        m_busy = true;
        runNullTransitions();
        m_busy = false;
    }
    if (event != nullptr && static_cast<OMEvent*>(event)->getId() == OMStartBehaviorEventId)
        return Consumed;
    if (m_busy) {
        handleNotConsumed(event, ReactiveBusy);
        return NotConsumed;
    }
    m_busy = true;
    m_currentEvent = event;
    TakeEventStatus status = processEvent();
    if (nullConfigCount() != 0)
        runNullTransitions();
    if (status == NotConsumed)
        handleNotConsumed(event, StatechartNotConsumed);
    m_currentEvent = nullptr;
    m_busy = false;
    return status;
}

void OMReactive::runNullTransitions()
{
    IOxfEvent* remembered = m_currentEvent;
    OMNullEvent nullEvent;
    m_currentEvent = &nullEvent;
    const int maxSteps = getMaxNullSteps();
    int steps = 0;
    bool stop = false;
    while (!stop && nullConfigCount() != 0) {
        ++steps;
        if (maxSteps > 0 && steps > maxSteps)
            stop = true;
        else if (hasFlag(UnderDestructionFlag) || processEvent() == NotConsumed)
            stop = true;
    }
    m_currentEvent = remembered;
    if (maxSteps > 0 && steps > maxSteps) {
        m_status.fetch_and(~NullConfigMask, std::memory_order_acq_rel);
        report("Exception - Infinite Loop of null transitions found\n");
    }
}

void OMReactive::enterDefaultState() {}
IOxfReactive::TakeEventStatus OMReactive::processEvent()
{
    return NotConsumed;
}

void OMReactive::setShouldDelete(bool shouldDelete)
{
    if (shouldDelete)
        setFlag(ShouldDeleteFlag);
    else
        clearFlag(ShouldDeleteFlag);
}

bool OMReactive::isBehaviorStarted() const
{
    return hasFlag(BehaviorStartedFlag);
}
bool OMReactive::isUnderDestruction() const
{
    return hasFlag(UnderDestructionFlag);
}
void OMReactive::setGuard(OMProtected* guard)
{
    m_guard = guard;
}
OMProtected* OMReactive::getGuard() const
{
    return m_guard;
}

void OMReactive::cancelTimeout(IOxfTimeout** timeout)
{
    if (timeout == nullptr)
        return;
    if (OMTimerManager* timerManager = OMTimerManager::instance()) {
        timerManager->cancel(timeout);
        return;
    }
    if (*timeout != nullptr) {
        (*timeout)->cancel();
        *timeout = nullptr;
    }
}

bool OMReactive::forgetTimeout(IOxfTimeout** timeout, const IOxfEvent* gone)
{
    if (OMTimerManager* timerManager = OMTimerManager::instance())
        return timerManager->forget(timeout, gone);
    // (no timer manager, or one being released, whose tick thread has stopped)
    if (timeout == nullptr || gone == nullptr || *timeout == nullptr || *timeout != gone)
        return false;
    *timeout = nullptr;
    return true;
}

int OMReactive::getMaxNullSteps()
{
    return g_maxNullSteps.load(std::memory_order_relaxed);
}
void OMReactive::setMaxNullSteps(int maxNullSteps)
{
    g_maxNullSteps.store(maxNullSteps, std::memory_order_relaxed);
}
