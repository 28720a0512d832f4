#include "framework/OMProtected.h"

#include "framework/OMOSFactory.h"
#include "framework/OMOSMutex.h"

OMProtected::OMProtected() : m_mutex(nullptr)
{
    initializeMutex();
}

OMProtected::OMProtected(bool createNow) : m_mutex(nullptr)
{
    if (createNow)
        initializeMutex();
}

OMProtected::OMProtected(const OMProtected& other) : m_mutex(nullptr)
{
    if (other.m_mutex != nullptr)
        initializeMutex();
}

OMProtected& OMProtected::operator=(const OMProtected& other)
{
    // Mutexes are never shared: the object keeps its own.
    if (other.m_mutex != nullptr)
        initializeMutex();
    return *this;
}

OMProtected::~OMProtected()
{
    deleteMutex();
}

const OMProtected* OMProtected::getGuard() const
{
    return this;
}

void OMProtected::initializeMutex()
{
    if (m_mutex == nullptr)
        m_mutex = OMOSFactory::instance()->createOMOSMutex();
}

void OMProtected::deleteMutex()
{
    delete m_mutex;
    m_mutex = nullptr;
}

void OMProtected::lock() const
{
    if (m_mutex != nullptr)
        m_mutex->lock();
}

void OMProtected::unlock() const
{
    if (m_mutex != nullptr)
        m_mutex->unlock();
}

bool OMProtected::hasMutex() const
{
    return m_mutex != nullptr;
}
