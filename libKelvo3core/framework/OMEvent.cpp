#include "framework/OMEvent.h"

#include "framework/OMBlockPool.h"

#include <new>

OMEvent::OMEvent(ID id, IOxfReactive* destination)
    : m_id(id), m_deleteAfterConsume(true), m_frameworkEvent(false), m_auxiliary(nullptr),
      m_synchronous(false), m_destination(destination)
{
}

OMEvent::OMEvent(const OMEvent& other)
    : IOxfTimeout(other), m_id(other.getId()), m_deleteAfterConsume(other.m_deleteAfterConsume),
      m_frameworkEvent(other.m_frameworkEvent), m_auxiliary(other.m_auxiliary),
      m_synchronous(other.m_synchronous), m_destination(other.getDestination())
{
}

OMEvent& OMEvent::operator=(const OMEvent& other)
{
    if (this != &other) {
        m_id.store(other.getId(), std::memory_order_relaxed);
        m_deleteAfterConsume = other.m_deleteAfterConsume;
        m_frameworkEvent = other.m_frameworkEvent;
        m_auxiliary = other.m_auxiliary;
        m_synchronous = other.m_synchronous;
        m_destination.store(other.getDestination(), std::memory_order_relaxed);
    }
    return *this;
}

OMEvent::~OMEvent()
{
    m_destination.store(nullptr, std::memory_order_relaxed);
}

void* OMEvent::operator new(std::size_t size)
{
    if (void* block = OMBlockPool::allocate(size))
        return block;
    throw std::bad_alloc();
}

void OMEvent::operator delete(void* block, std::size_t size)
{
    OMBlockPool::release(block, size);
}

void OMEvent::destroy()
{
    if (m_deleteAfterConsume)
        delete this;
}

bool OMEvent::isFrameworkEvent() const { return m_frameworkEvent; }
bool OMEvent::isTypeOf(ID id) const { return getId() == id; }
IOxfEvent::ID OMEvent::getId() const { return m_id.load(std::memory_order_relaxed); }
void OMEvent::setId(ID id) { m_id.store(id, std::memory_order_relaxed); }
void* OMEvent::getAuxiliary() const { return m_auxiliary; }
void OMEvent::setAuxiliary(void* auxiliary) { m_auxiliary = auxiliary; }
bool OMEvent::isSynchronous() const { return m_synchronous; }
void OMEvent::setSynchronous(bool synchronous) { m_synchronous = synchronous; }
IOxfReactive* OMEvent::getDestination() const { return m_destination.load(std::memory_order_acquire); }
void OMEvent::setDestination(IOxfReactive* destination) { m_destination.store(destination, std::memory_order_release); }

void OMEvent::cancel() {}
bool OMEvent::isCanceled() const { return false; }
uint32_t OMEvent::getDelayTime() const { return 0; }
void OMEvent::setDelayTime(uint32_t) {}
uint32_t OMEvent::getDueTime() const { return 0; }
void OMEvent::setDueTime(uint32_t) {}

bool OMEvent::getDeleteAfterConsume() const { return m_deleteAfterConsume; }
void OMEvent::setDeleteAfterConsume(bool deleteAfterConsume) { m_deleteAfterConsume = deleteAfterConsume; }
void OMEvent::setFrameworkEvent(bool frameworkEvent) { m_frameworkEvent = frameworkEvent; }
