#include "osadapter/NTOSEventFlag.h"

#include <chrono>

NTOSEventFlag::NTOSEventFlag() : m_set(false) {}
NTOSEventFlag::~NTOSEventFlag() = default;
void* NTOSEventFlag::getHandle()
{
    return this;
}

void NTOSEventFlag::reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_set = false;
}

void NTOSEventFlag::signal()
{
    // Notified under the lock: a woken waiter may delete the flag as soon as it returns.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_set = true;
    m_signalled.notify_one();
}

void NTOSEventFlag::wait(int32_t ms)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    auto isSet = [this] { return m_set; };
    if (ms < 0)
        m_signalled.wait(lock, isSet);
    else
        m_signalled.wait_for(lock, std::chrono::milliseconds(ms), isSet);
    m_set = false;
}
