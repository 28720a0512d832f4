// NTMutex: the OS layer's mutex, recursive for its owning thread.
// Thread rule: thread-safe.
#pragma once

#include "framework/OMMemoryManager.h"
#include "framework/OMOSMutex.h"

#include <mutex>

class NTMutex : public OMOSMutex {
public:
    OM_DECLARE_MEMORY_OPERATORS

    NTMutex();
    ~NTMutex() override;
    void* getHandle() override;
    void lock() override;
    void unlock() override;

private:
    std::recursive_mutex m_mutex;
};
