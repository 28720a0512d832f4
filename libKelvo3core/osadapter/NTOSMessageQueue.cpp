#include "osadapter/NTOSMessageQueue.h"

#include "framework/IOxfEventGenerationParams.h"

#include <chrono>

// Lock order: the consumer's lock before the producers' lock.

namespace {

// How long pend watches for pending items before it sleeps.
const std::chrono::microseconds PendSpinTime(10);

} // namespace

NTOSMessageQueue::NTOSMessageQueue(bool growable, int32_t size)
    : m_growable(growable),
      m_capacity(size > 1 ? static_cast<std::size_t>(size) - 1 : 0),
      m_separator0(),
      m_next(0),
      m_burstLeft(0),
      m_separator1(),
      m_waiting(0),
      m_wakeSent(false),
      m_separator2(),
      m_hasPending(false)
{
    // A queue that may not grow never allocates once made.
    const std::size_t reserved = size > 1 ? static_cast<std::size_t>(size) : 1;
    m_burst.reserve(reserved);
    m_pending.reserve(reserved);
}

NTOSMessageQueue::~NTOSMessageQueue() = default;

void* NTOSMessageQueue::get()
{
    std::lock_guard<NTShortLock> take(m_takeLock);
    if (m_next == m_burst.size()) {
        m_burst.clear();
        m_next = 0;
        std::lock_guard<NTShortLock> lock(m_lock);
        if (m_pending.empty())
            return nullptr;
        // The whole pending list becomes the burst; the old burst's storage takes the new items.
        m_burst.swap(m_pending);
        m_hasPending.store(false, std::memory_order_relaxed);
        if (!m_growable)
            m_burstLeft.store(m_burst.size(), std::memory_order_relaxed);
    }
    if (!m_growable)
        m_burstLeft.fetch_sub(1, std::memory_order_relaxed);
    void* const item = m_burst[m_next++];
    // The next item asked from memory while this one is dispatched: it was made on the producer's core.
    if (m_next < m_burst.size())
        __builtin_prefetch(m_burst[m_next]);
    return item;
}

void NTOSMessageQueue::getMessageList(OMList<void*>& list)
{
    std::lock_guard<NTShortLock> take(m_takeLock);
    std::lock_guard<NTShortLock> lock(m_lock);
    for (std::size_t i = m_next; i < m_burst.size(); ++i)
        list.add(m_burst[i]);
    for (void* item : m_pending)
        list.add(item);
}

void NTOSMessageQueue::forEachItem(ItemVisitor visit, void* context)
{
    std::lock_guard<NTShortLock> take(m_takeLock);
    std::lock_guard<NTShortLock> lock(m_lock);
    for (std::size_t i = m_next; i < m_burst.size(); ++i)
        visit(m_burst[i], context);
    for (void* item : m_pending)
        visit(item, context);
}

bool NTOSMessageQueue::isEmpty()
{
    std::lock_guard<NTShortLock> take(m_takeLock);
    std::lock_guard<NTShortLock> lock(m_lock);
    return m_next == m_burst.size() && m_pending.empty();
}

bool NTOSMessageQueue::isFull()
{
    std::lock_guard<NTShortLock> take(m_takeLock);
    std::lock_guard<NTShortLock> lock(m_lock);
    return isFullLocked();
}

bool NTOSMessageQueue::isFullLocked() const
{
    return !m_growable && (m_burst.size() - m_next) + m_pending.size() >= m_capacity;
}

void NTOSMessageQueue::pend()
{
    {
        std::lock_guard<NTShortLock> take(m_takeLock);
        if (m_next != m_burst.size())
            return;
    }
    // A producer that is about to put finds the consumer still awake and need not wake it. Not worth it on
    // one processor (no producer runs meanwhile), nor while threads sleep on a lock of the queue (its holder
    // is slow: a canceller walking the queue, or a producer that lost its processor).
    if (NTShortLock::watchingPays() && !m_lock.hasSleepers() && !m_takeLock.hasSleepers()) {
        const auto spinEnd = std::chrono::steady_clock::now() + PendSpinTime;
        for (int spin = 1;; ++spin) {
            if (m_hasPending.load(std::memory_order_relaxed))
                return;
            NTShortLock::relax();
            if (spin % 8 == 0 && (std::chrono::steady_clock::now() >= spinEnd || m_lock.hasSleepers()))
                break;
        }
    }
    std::unique_lock<NTShortLock> lock(m_lock);
    ++m_waiting;
    m_notEmpty.wait(lock, [this] { return !m_pending.empty(); });
    --m_waiting;
    m_wakeSent = false;
}

bool NTOSMessageQueue::put(void* item, bool /*fromInterrupt*/)
{
    std::lock_guard<NTShortLock> lock(m_lock);
    if (!m_growable && m_burstLeft.load(std::memory_order_relaxed) + m_pending.size() >= m_capacity)
        return false;
    m_pending.push_back(item);
    if (m_pending.size() == 1)
        m_hasPending.store(true, std::memory_order_relaxed);
    // Notified under the lock: a woken consumer may delete the queue as soon as it returns.
    if (m_waiting != 0 && !m_wakeSent) {
        m_wakeSent = true;
        m_notEmpty.notify_one();
    }
    return true;
}

bool NTOSMessageQueue::put(void* item, const IOxfEventGenerationParams&)
{
    // (the interrupt flag changes nothing here: no need to ask the parameters for it)
    return NTOSMessageQueue::put(item, false);
}

void NTOSMessageQueue::setOwnerProcess(OMOSThreadId /*owner*/) {}
