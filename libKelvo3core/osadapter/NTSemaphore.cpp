#include "osadapter/NTSemaphore.h"

#include <chrono>

NTSemaphore::NTSemaphore(uint64_t initialCount, uint64_t maxCount, const char* /*name*/)
    : m_count(static_cast<uint32_t>(initialCount)), m_maxCount(static_cast<uint32_t>(maxCount))
{
    if (m_count > m_maxCount)
        m_count = m_maxCount;
}

NTSemaphore::~NTSemaphore() = default;
void* NTSemaphore::getHandle()
{
    return this;
}

void NTSemaphore::signal()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_count < m_maxCount) {
        ++m_count;
        m_available.notify_one();
    }
}

bool NTSemaphore::wait(int64_t timeout)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    auto available = [this] { return m_count > 0; };
    if (timeout < 0)
        m_available.wait(lock, available);
    else if (!m_available.wait_for(lock, std::chrono::milliseconds(timeout), available))
        return false;
    --m_count;
    return true;
}
