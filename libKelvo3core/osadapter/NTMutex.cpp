#include "osadapter/NTMutex.h"

NTMutex::NTMutex() = default;
NTMutex::~NTMutex() = default;
void* NTMutex::getHandle()
{
    return &m_mutex;
}
void NTMutex::lock()
{
    m_mutex.lock();
}
void NTMutex::unlock()
{
    m_mutex.unlock();
}
