#include "framework/OMTimeout.h"

#include "framework/IOxfReactive.h"

namespace {
// Blocks per chunk until the timer manager sets its own capacity.
const int32_t DefaultPoolIncrement = 100;
} // namespace

OMTimeout::Pool& OMTimeout::getPool()
{
    static Pool pool(DefaultPoolIncrement, true);
    return pool;
}

void* OMTimeout::operator new(std::size_t size)
{
    return getPool().getMemory(size);
}

void OMTimeout::operator delete(void* block, std::size_t size)
{
    getPool().returnMemory(block, size);
}

OMTimeout::OMTimeout() : OMEvent(OMTimeoutEventId), m_canceled(false), m_delayTime(0), m_dueTime(0) {}

OMTimeout::OMTimeout(IOxfReactive* destination, uint32_t delay, const char* /*stateName*/)
    : OMEvent(OMTimeoutEventId, destination), m_canceled(false), m_delayTime(delay), m_dueTime(0)
{
}

OMTimeout::OMTimeout(const OMTimeout& other)
    : OMEvent(other), m_canceled(other.isCanceled()), m_delayTime(other.m_delayTime), m_dueTime(other.m_dueTime)
{
}

OMTimeout::~OMTimeout()
{
    IOxfReactive* destination = getDestination();
    if (destination != nullptr)
        destination->onTimeoutDestroyed(this);
}

void OMTimeout::cancel()
{
    setDestination(nullptr);
    m_canceled.store(true, std::memory_order_release);
}

bool OMTimeout::isCanceled() const
{
    return m_canceled.load(std::memory_order_acquire);
}
uint32_t OMTimeout::getDelayTime() const
{
    return m_delayTime;
}
void OMTimeout::setDelayTime(uint32_t delay)
{
    m_delayTime = delay;
}
uint32_t OMTimeout::getDueTime() const
{
    return m_dueTime;
}
void OMTimeout::setDueTime(uint32_t dueTime)
{
    m_dueTime = dueTime;
}
void OMTimeout::setTimeoutDelayId()
{
    setId(OMTimeoutDelayId);
}

bool OMTimeout::operator<(const OMTimeout& other) const
{
    return m_dueTime < other.m_dueTime;
}
bool OMTimeout::operator>(const OMTimeout& other) const
{
    return m_dueTime > other.m_dueTime;
}

bool OMTimeout::operator==(const OMTimeout& other) const
{
    return (isCanceled() && other.isCanceled()) || m_dueTime == other.m_dueTime;
}
