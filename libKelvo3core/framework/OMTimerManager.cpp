#include "framework/OMTimerManager.h"

#include "framework/IOxfReactive.h"
#include "framework/OMOSEventFlag.h"
#include "framework/OMOSEventGenerationParams.h"
#include "framework/OMOSFactory.h"
#include "framework/OMOSMutex.h"
#include "framework/OMOSTimer.h"
#include "framework/OMResourceGuard.h"
#include "framework/OMTimeout.h"
#include "framework/OXF.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace {

std::atomic<OMTimerManager*> g_instance{nullptr};
// Ticks owed counted at the most into a due time (more than a minute and a half at the program's tick).
const int64_t kMostLateTicks = 1024;

const uint32_t ClockTopBit = 0x80000000u;
const uint32_t ClockMask = 0x7FFFFFFFu;

bool isCanceledTimeout(IOxfTimeout* timeout)
{
    return timeout->isCanceled();
}

typedef OMResourceGuard<OMOSMutex> StoreLock;

} // namespace

OMTimerManager* OMTimerManager::create(int32_t tickTime, int32_t maxTimeouts, bool realTime)
{
    if (instance() != nullptr)
        return nullptr;
    OXF::ensureCleanupAtExit();
    OMTimerManager* manager = new OMTimerManager(tickTime, maxTimeouts, realTime);
    OMTimerManager* expected = nullptr;
    if (!g_instance.compare_exchange_strong(expected, manager)) {
        delete manager;
        return nullptr;
    }
    // The timeout pool grows by the store's capacity and starts with one chunk of it.
    OMTimeout::Pool& pool = OMTimeout::getPool();
    pool.setIncrement(maxTimeouts);
    pool.setAllowGrowthNotice(false);
    pool.returnMemory(pool.getMemory(sizeof(OMTimeout)), sizeof(OMTimeout));
    pool.setAllowGrowthNotice(true);
    manager->initTimer();
    return manager;
}

OMTimerManager* OMTimerManager::instance()
{
    return g_instance.load(std::memory_order_acquire);
}

void OMTimerManager::cleanup()
{
    delete g_instance.exchange(nullptr, std::memory_order_acq_rel);
}

OMTimerManager::OMTimerManager(int32_t tickTime, int32_t maxTimeouts, bool realTime)
    : m_now(0),
      m_tick(tickTime),
      m_realTime(realTime),
      m_hold(false),
      m_closed(false),
      m_timeouts(maxTimeouts),
      m_storeLock(nullptr),
      m_busyLock(nullptr),
      m_timer(nullptr)
{
}

OMTimerManager::~OMTimerManager()
{
    OMTimerManager* self = this;
    g_instance.compare_exchange_strong(self, nullptr);
    close();
    m_now = 0;
    delete m_storeLock;
    delete m_busyLock;
    m_storeLock = nullptr;
    m_busyLock = nullptr;
}

void OMTimerManager::close()
{
    // The tick thread stops before the store is emptied. A timeout scheduled meanwhile (a reactive still running) no
    // longer asks the timer what it owes: it is taken out of reach under the store lock first.
    OMOSTimer* timer = nullptr;
    {
        StoreLock lock(m_storeLock);
        std::swap(timer, m_timer);
    }
    delete timer;
    StoreLock lock(m_storeLock);
    m_closed.store(true);
    m_timeouts.forEach([](IOxfTimeout* timeout) {
        if (timeout->getId() == OMTimeoutDelayId) {
            // Nobody will post it any more: wake its waiting thread now.
            static_cast<OMOSEventFlag*>(timeout->getAuxiliary())->signal();
            timeout->setDestination(nullptr);
        }
        discard(timeout);
    });
    m_timeouts.clear();
}

bool OMTimerManager::isClosed() const
{
    return m_closed.load();
}

void OMTimerManager::initTimer()
{
    OMOSFactory* factory = OMOSFactory::instance();
    if (m_storeLock == nullptr)
        m_storeLock = factory->createOMOSMutex();
    if (m_busyLock == nullptr)
        m_busyLock = factory->createOMOSMutex();
    if (m_timer != nullptr)
        return;
    OXFTimerFactory timerFactory = OXF::getTimerFactory();
    m_timer = timerFactory != nullptr ? timerFactory(m_tick, &OMTimerManager::tickCallback, this)
                                      : factory->createOMOSTickTimer(m_tick, &OMTimerManager::tickCallback, this);
}

void OMTimerManager::tickCallback(void* timerManager)
{
    static_cast<OMTimerManager*>(timerManager)->tick();
}

void OMTimerManager::tick()
{
    StoreLock lock(m_storeLock);
    m_now += static_cast<uint32_t>(m_tick);
    postDue();
}

void OMTimerManager::goNextAndPost()
{
    StoreLock lock(m_storeLock);
    while (!m_timeouts.isEmpty() && m_timeouts.top()->isCanceled()) {
        IOxfTimeout* top = m_timeouts.top();
        m_timeouts.trim();
        discard(top);
    }
    if (!m_timeouts.isEmpty())
        m_now = m_timeouts.top()->getDueTime();
    postDue();
}

// Called with the store lock held.
void OMTimerManager::postDue()
{
    while (!m_timeouts.isEmpty()) {
        IOxfTimeout* top = m_timeouts.top();
        if (m_now < top->getDueTime())
            break;
        m_timeouts.trim();
        if (top->isCanceled())
            discard(top);
        else
            post(top);
    }
    if ((m_now & ClockTopBit) != 0) {
        // Keep the clock below 2^31; the pending timeouts keep their distance to it.
        m_timeouts.forEach([](IOxfTimeout* timeout) { timeout->setDueTime(timeout->getDueTime() & ClockMask); });
        m_now &= ClockMask;
    }
}

void OMTimerManager::post(IOxfTimeout* timeout)
{
    if (timeout->getId() == OMTimeoutDelayId) {
        static_cast<OMOSEventFlag*>(timeout->getAuxiliary())->signal();
        timeout->setDestination(nullptr);
        timeout->cancel();
        discard(timeout);
        return;
    }
    IOxfReactive* destination = timeout->getDestination();
    if (destination != nullptr) {
        OMOSEventGenerationParams params(static_cast<const void*>(this));
        destination->send(timeout, params);
    } else {
        // Cancelled meanwhile (or never addressed): nobody to tell.
        discard(timeout);
    }
}

bool OMTimerManager::schedule(IOxfTimeout* timeout, IOxfTimeout** member)
{
    if (timeout == nullptr)
        return false;
    StoreLock lock(m_storeLock);
    if (m_closed.load()) {
        if (member != nullptr)
            *member = nullptr;
        return false;
    }
    // The clock moves only when the tick thread runs: ticks it owes (held up on a loaded machine) come at once
    // when it runs again, and would end a timeout that early. Counted in, no timeout falls due before its delay
    // has passed, less the clock's resolution of one tick.
    const int64_t late = m_timer != nullptr ? std::clamp<int64_t>(m_timer->lateCalls(), 0, kMostLateTicks) : 0;
    timeout->setDueTime(m_now + timeout->getDelayTime() + static_cast<uint32_t>(late) * static_cast<uint32_t>(m_tick));
    const bool added = (!m_timeouts.isFull() || purgeCanceled()) && m_timeouts.add(timeout);
    if (member != nullptr)
        *member = added ? timeout : nullptr;
    return added;
}

void OMTimerManager::cancelTimeouts(IOxfReactive* destination)
{
    StoreLock lock(m_storeLock);
    m_timeouts.forEach([destination](IOxfTimeout* timeout) {
        if (timeout->getDestination() == destination) {
            destination->onTimeoutDestroyed(timeout);
            timeout->cancel();
        }
    });
}

bool OMTimerManager::forget(IOxfTimeout** member, const IOxfEvent* timeout)
{
    StoreLock lock(m_storeLock);
    if (member == nullptr || timeout == nullptr || *member == nullptr || *member != timeout)
        return false;
    *member = nullptr;
    return true;
}

void OMTimerManager::cancel(IOxfTimeout** timeout)
{
    StoreLock lock(m_storeLock);
    if (*timeout != nullptr) {
        (*timeout)->cancel();
        *timeout = nullptr;
    }
}

// Called with the store lock held.
bool OMTimerManager::purgeCanceled()
{
    bool removed = false;
    while (IOxfTimeout* canceled = m_timeouts.removeFirst(isCanceledTimeout)) {
        discard(canceled);
        removed = true;
    }
    return removed;
}

void OMTimerManager::discard(IOxfTimeout* timeout)
{
    timeout->destroy();
}

void OMTimerManager::set(IOxfReactive* destination, uint32_t delay, IOxfTimeout*& timeout, uint32_t& now)
{
    OMTimeout* created = new OMTimeout(destination, delay);
    if (!schedule(created)) {
        created->setDestination(nullptr);
        delete created;
        created = nullptr;
    }
    timeout = created;
    now = getElapsedTime();
}

uint32_t OMTimerManager::getElapsedTime() const
{
    StoreLock lock(m_storeLock);
    return m_now;
}

bool OMTimerManager::getUserFlag() const
{
    return false;
}
void OMTimerManager::clearHold()
{
    m_hold = false;
}
void OMTimerManager::setHold()
{
    m_hold = true;
}
