#include "framework/OMThread.h"

#include "framework/IOxfEvent.h"
#include "framework/IOxfTimeout.h"
#include "framework/OMEvent.h"
#include "framework/OMOSEventGenerationParams.h"
#include "framework/OMOSFactory.h"
#include "framework/OMOSMessageQueue.h"
#include "framework/OMOSThread.h"
#include "framework/OMThreadManager.h"
#include "framework/OMTimerManager.h"
#include "framework/OXF.h"

namespace {

// The OMThread whose loop runs on the calling OS thread, and whether that object has been deleted
// by an event the loop dispatched (the loop then leaves without touching it again).
// (initial-exec: the loop reads them for every event; the library is loaded with the program)
thread_local OMThread* tls_loopThread __attribute__((tls_model("initial-exec"))) = nullptr;
thread_local bool tls_loopThreadDeleted __attribute__((tls_model("initial-exec"))) = false;

const OMOSEventGenerationParams& defaultParams()
{
    static const OMOSEventGenerationParams params;
    return params;
}

} // namespace

OMThread::OMThread(const char* name, int32_t priority, int32_t stackSize, int32_t messageQueueSize,
                   bool dynamicMessageQueue)
    : m_shouldDelete(true),
      m_guardEachEvent(false),
      m_running(true),
      m_acceptingEvents(true),
      m_endEventSeen(false),
      m_osThread(nullptr),
      m_loopStarted(false),
      m_loopFinished(false),
      m_endedFromOutside(false)
{
    m_osThread = OMOSFactory::instance()->createOMOSThread(&OMThread::doExecute, this, name, stackSize);
    init(messageQueueSize, dynamicMessageQueue);
    getOSThread()->setPriority(priority);
}

OMThread::OMThread(bool /*wrapCallingThread*/)
    : m_shouldDelete(true),
      m_guardEachEvent(false),
      m_running(true),
      m_acceptingEvents(true),
      m_endEventSeen(false),
      m_osThread(nullptr),
      m_loopStarted(false),
      m_loopFinished(false),
      m_endedFromOutside(false)
{
    m_osThread = OMOSFactory::instance()->createOMOSWrapperThread(0);
    init(100, true);
}

OMThread::OMThread(const char* name, int32_t processorCore, int32_t priority, int32_t stackSize,
                   int32_t messageQueueSize, bool dynamicMessageQueue)
    : OMThread(name, priority, stackSize, messageQueueSize, dynamicMessageQueue)
{
    if (processorCore >= 0 && processorCore < 64)
        getOSThread()->setAffinity(uint64_t(1) << processorCore);
}

void OMThread::init(int32_t messageQueueSize, bool dynamicMessageQueue)
{
    if (OMThreadManager* manager = OMThreadManager::instance())
        manager->registerThread(this);
    m_eventQueue.init(messageQueueSize, dynamicMessageQueue);
    if (OMOSMessageQueue* osQueue = m_eventQueue.getOSQueue())
        osQueue->setOwnerProcess(getOSThread()->getThreadId());
}

OMThread::~OMThread()
{
    if (tls_loopThread == this)
        tls_loopThreadDeleted = true;
    cleanupThread();
}

void OMThread::endDispatching()
{
    // Once the end event is queued, the thread may end and delete this object at any moment.
    const bool fromOtherThread = !isMyThread();
    m_acceptingEvents.store(false);
    queue(&m_endEvent, defaultParams());
    if (fromOtherThread)
        OMOSFactory::instance()->delayCurrentThread(1);
}

bool OMThread::queue(IOxfEvent* event, const IOxfEventGenerationParams& params)
{
    // (every event is an OMEvent, the one class of events: its queries are answered inline)
    if (!static_cast<OMEvent*>(event)->isFrameworkEvent()) {
        if (OXFEventQueuedHook hook = OXF::getEventQueuedHook())
            hook(this);
    }
    return m_eventQueue.put(event, params);
}

void OMThread::start(bool /*fork*/)
{
    if (OMOSThread* osThread = getOSThread()) {
        markLoopStarted();
        osThread->start();
    }
}

IOxfReactive::TakeEventStatus OMThread::dispatch(IOxfEvent* event)
{
    if (event == nullptr)
        return IOxfReactive::NotConsumed;
    // (every event is an OMEvent, the one class of events: its queries are answered inline)
    OMEvent* const omEvent = static_cast<OMEvent*>(event);
    // End and termination events belong to their owners, which a delivery may delete.
    const IOxfEvent::ID id = omEvent->getId();
    const bool ownedElsewhere = id == OMEndThreadEventId || id == OMReactiveTerminationEventId;
    // Every event is an OMEvent, so every event answers the timeout queries.
    const bool canceled = id == OMCancelledEventId
                          || (id == OMTimeoutEventId && static_cast<IOxfTimeout*>(event)->isCanceled());
    IOxfReactive::TakeEventStatus outcome = IOxfReactive::NotConsumed;
    if (!canceled && (m_acceptingEvents.load() || ownedElsewhere)) {
        if (IOxfReactive* destination = omEvent->getDestination())
            outcome = destination->handleEvent(event);
        if (ownedElsewhere)
            return outcome;
    }
    if (!ownedElsewhere)
        discard(event);
    return outcome;
}

// Frees an event taken from the queue. A cancelled event's destination may be gone already, so
// nobody is told about it.
void OMThread::discard(IOxfEvent* event)
{
    OMEvent* const omEvent = static_cast<OMEvent*>(event);
    if (omEvent->getId() == OMCancelledEventId)
        omEvent->setDestination(nullptr);
    omEvent->destroy();
}

bool OMThread::getShouldDelete() const
{
    return m_shouldDelete.load();
}
void OMThread::setShouldDeleteThread(bool shouldDelete)
{
    m_shouldDelete.store(shouldDelete);
}
void OMThread::setGuardEachEvent(bool guardEachEvent)
{
    m_guardEachEvent = guardEachEvent;
}

void OMThread::cancelEvent(IOxfEvent* event)
{
    doCancelEvent(event);
}
void OMThread::cancelEvents(IOxfReactive* destination)
{
    doCancelEvents(destination);
}

namespace {
struct CancelRequest {
    IOxfEvent* event;
    IOxfReactive* destination;
};
} // namespace

// Marks the event when it is still queued. Under the queue lock: the loop cannot take the event
// meanwhile, and the event cannot be freed under the check.
void OMThread::doCancelEvent(IOxfEvent* event)
{
    if (event == nullptr)
        return;
    CancelRequest request{event, nullptr};
    m_eventQueue.forEachQueued(
        [](IOxfEvent* queued, void* context) {
            CancelRequest* r = static_cast<CancelRequest*>(context);
            if (queued == r->event)
                queued->setId(OMCancelledEventId);
        },
        &request);
}

// Marks every queued event addressed to destination, under the queue lock (see doCancelEvent).
void OMThread::doCancelEvents(IOxfReactive* destination)
{
    CancelRequest request{nullptr, destination};
    m_eventQueue.forEachQueued(
        [](IOxfEvent* queued, void* context) {
            CancelRequest* r = static_cast<CancelRequest*>(context);
            if (queued->getDestination() == r->destination)
                queued->setId(OMCancelledEventId);
        },
        &request);
}

void OMThread::destroyThread()
{
    if (getShouldDelete()) {
        // The loop must have left before the object goes away.
        endOSThreadFromOutside();
        delete this;
    } else {
        cleanupThread();
    }
}

int OMThread::execute()
{
    bool objectDeleted = false;
    return runLoop(true, objectDeleted);
}

void OMThread::processAvailableEvents()
{
    bool objectDeleted = false;
    runLoop(false, objectDeleted);
}

int OMThread::runLoop(bool wait, bool& objectDeleted)
{
    OMThread* const outerLoop = tls_loopThread;
    const bool outerLoopDeleted = tls_loopThreadDeleted;
    tls_loopThread = this;
    tls_loopThreadDeleted = false;

    bool leave = false;
    while (!leave && m_running.load()) {
        if (OMTimerManager* timerManager = OMTimerManager::instance())
            timerManager->incBusy();
        bool sawModelEvent = false;
        bool passEnds = false;
        while (!passEnds && !leave) {
            if (m_guardEachEvent)
                m_guard.lock();
            IOxfEvent* event = m_eventQueue.get();
            if (event != nullptr) {
                OMEvent* const omEvent = static_cast<OMEvent*>(event);
                if (!omEvent->isFrameworkEvent())
                    sawModelEvent = true;
                if (omEvent->getId() == OMEndThreadEventId) {
                    if (m_endEventSeen) {
                        m_running.store(false);
                        leave = true;
                    } else {
                        // Queued again behind everything queued meanwhile.
                        m_endEventSeen = true;
                        endDispatching();
                    }
                } else {
                    IOxfReactive* destination = omEvent->getDestination();
                    IOxfReactive::TakeEventStatus outcome = dispatch(event);
                    if (!tls_loopThreadDeleted && outcome == IOxfReactive::ReachedTerminate && destination != nullptr)
                        destination->destroy();
                    if (tls_loopThreadDeleted)
                        leave = true;
                }
            }
            if (leave)
                break;
            // The pass ends once the queue has been found empty.
            passEnds = event == nullptr;
            if (m_guardEachEvent)
                m_guard.unlock();
        }
        if (leave)
            break;
        if (OMTimerManager* timerManager = OMTimerManager::instance())
            timerManager->decBusy();
        if (sawModelEvent) {
            if (OXFAfterProcessingHook hook = OXF::getAfterProcessingHook())
                hook(this);
        }
        if (!wait)
            break;
        m_eventQueue.pend();
    }

    objectDeleted = tls_loopThreadDeleted;
    if (!objectDeleted) {
        if (m_guardEachEvent && !m_running.load())
            m_guard.unlock();
        if (!m_running.load())
            m_loopFinished.store(true);
    }
    tls_loopThread = outerLoop;
    tls_loopThreadDeleted = outerLoopDeleted;
    return 0;
}

void OMThread::doExecute(void* thread)
{
    OMThread* self = static_cast<OMThread*>(thread);
    bool objectDeleted = false;
    self->runLoop(true, objectDeleted);
    // Deleted by one of its own events, or ended by another thread that destroys it: hands off.
    if (objectDeleted || self->m_endedFromOutside.load())
        return;
    OMOSThreadEndCallBack endAction = nullptr;
    OMOSHandle handle = nullptr;
    self->getThreadEndClbk(endAction, handle, true);
    if (OMOSThread* osThread = self->getOSThread())
        osThread->setEndOSThreadInDtor(false);
    self->destroyThread();
    // Hands the OS thread to the handle closer; the thread then ends by returning.
    if (endAction != nullptr)
        endAction(handle);
}

OMProtected* OMThread::getGuard()
{
    return &m_guard;
}

void OMThread::startThread(int flag)
{
    start(flag != 0);
}

void OMThread::endOSThreadFromOutside()
{
    OMOSThread* osThread = getOSThread();
    if (osThread == nullptr || osThread->isMyThread())
        return;
    m_endedFromOutside.store(true);
    if (m_loopStarted.load() && !m_loopFinished.load())
        endDispatching();
    osThread->setEndOSThreadInDtor(true);
    // Waits for the OS thread to finish (or, when it never started, lets it go without running).
    delete osThread;
    m_osThread.store(nullptr);
}

void OMThread::cleanupThread()
{
    if (OMThreadManager* manager = OMThreadManager::instance())
        manager->unregisterThread(this);
    endOSThreadFromOutside();
    // Sends from here on are refused (and free their events); what was queued before, up to the last send that
    // found the queue, is freed (the thread's own end event is left alone by destroy).
    if (OMOSMessageQueue* queue = m_eventQueue.detach()) {
        while (IOxfEvent* event = static_cast<IOxfEvent*>(queue->get())) {
            const IOxfEvent::ID id = event->getId();
            if (id != OMEndThreadEventId && id != OMReactiveTerminationEventId)
                discard(event);
        }
        delete queue;
    }
    m_guard.deleteMutex();
    // Still there only when called on the thread itself.
    delete m_osThread.exchange(nullptr);
}

OMOSThreadId OMThread::getOsThreadId() const
{
    OMOSThread* osThread = getOSThread();
    return osThread != nullptr ? osThread->getThreadId() : 0;
}

OMOSHandle OMThread::getOsHandle() const
{
    OMOSHandle handle = nullptr;
    if (OMOSThread* osThread = getOSThread())
        osThread->getOsHandle(handle);
    return handle;
}

bool OMThread::isMyThread() const
{
    OMOSThread* osThread = getOSThread();
    return osThread != nullptr && osThread->isMyThread();
}

void OMThread::resume()
{
    if (OMOSThread* osThread = getOSThread()) {
        markLoopStarted();
        osThread->resume();
    }
}

void OMThread::suspend()
{
    if (OMOSThread* osThread = getOSThread())
        osThread->suspend();
}

void OMThread::getThreadEndClbk(OMOSThreadEndCallBack& callback, OMOSHandle& handle, bool onMyThread)
{
    callback = nullptr;
    handle = nullptr;
    if (OMOSThread* osThread = getOSThread())
        osThread->getThreadEndClbk(callback, handle, onMyThread);
}

OMEventQueue& OMThread::getEventQueue()
{
    return m_eventQueue;
}
OMOSThread* OMThread::getOSThread() const
{
    return m_osThread.load();
}
void OMThread::setOSThread(OMOSThread* osThread)
{
    m_osThread.store(osThread);
}
void OMThread::markLoopStarted()
{
    m_loopStarted.store(true);
}
