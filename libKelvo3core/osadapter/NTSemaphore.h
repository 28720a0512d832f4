// NTSemaphore: the OS layer's counting semaphore (count never above its maximum; the name is not used).
// Thread rule: thread-safe.
#pragma once

#include "framework/OMMemoryManager.h"
#include "framework/OMOSSemaphore.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>

class NTSemaphore : public OMOSSemaphore {
public:
    OM_DECLARE_MEMORY_OPERATORS

    NTSemaphore(uint64_t initialCount, uint64_t maxCount, const char* name);
    ~NTSemaphore() override;
    void* getHandle() override;
    void signal() override;
    bool wait(int64_t timeout) override;

private:
    std::mutex m_mutex;
    std::condition_variable m_available;
    uint32_t m_count;
    uint32_t m_maxCount;
};
