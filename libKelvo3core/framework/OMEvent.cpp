/*
 * Holds the event base's copying, its plain accessors and its do-nothing timeout answers. The id
 * and destination are atomics, each loaded and stored separately, so a copy taken while another
 * thread changes them may pair an old value with a new one. The remaining fields are plain members
 * without synchronization.
 */
#include "framework/OMEvent.h"

// Atomics can't be copied, so their values are loaded through the getters. The delete flag is
// copied too: a copy of an event that destroy leaves alone is also left alone.
OMEvent::OMEvent(const OMEvent& other)
    : IOxfTimeout(other),
      m_id(other.getId()),
      m_deleteAfterConsume(other.m_deleteAfterConsume),
      m_frameworkEvent(other.m_frameworkEvent),
      m_auxiliary(other.m_auxiliary),
      m_synchronous(other.m_synchronous),
      m_destination(other.getDestination())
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

bool OMEvent::isTypeOf(ID id) const
{
    // Compares with the current id, so the answer changes after setId.
    return getId() == id;
}
void OMEvent::setId(ID id)
{
    m_id.store(id, std::memory_order_relaxed);
}
void* OMEvent::getAuxiliary() const
{
    return m_auxiliary;
}
void OMEvent::setAuxiliary(void* auxiliary)
{
    m_auxiliary = auxiliary;
}
bool OMEvent::isSynchronous() const
{
    return m_synchronous;
}
void OMEvent::setSynchronous(bool synchronous)
{
    m_synchronous = synchronous;
}

// Does nothing here: isCanceled still returns false afterwards.
void OMEvent::cancel() {}
bool OMEvent::isCanceled() const
{
    return false;
}
uint32_t OMEvent::getDelayTime() const
{
    return 0;
}
void OMEvent::setDelayTime(uint32_t) {}
uint32_t OMEvent::getDueTime() const
{
    return 0;
}
void OMEvent::setDueTime(uint32_t) {}

bool OMEvent::getDeleteAfterConsume() const
{
    return m_deleteAfterConsume;
}
void OMEvent::setDeleteAfterConsume(bool deleteAfterConsume)
{
    m_deleteAfterConsume = deleteAfterConsume;
}
void OMEvent::setFrameworkEvent(bool frameworkEvent)
{
    m_frameworkEvent = frameworkEvent;
}
