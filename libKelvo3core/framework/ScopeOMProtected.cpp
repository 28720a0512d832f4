#include "framework/ScopeOMProtected.h"

#include "framework/OMProtected.h"

ScopeOMProtected::ScopeOMProtected(const OMProtected* protectedObject) : m_locked(false), m_protected(protectedObject)
{
}

ScopeOMProtected::~ScopeOMProtected()
{
    unlock();
}

void ScopeOMProtected::lock()
{
    if (m_protected != nullptr) {
        m_protected->lock();
        m_locked = true;
    }
}

void ScopeOMProtected::unlock()
{
    if (m_locked) {
        m_locked = false;
        m_protected->unlock();
    }
}
