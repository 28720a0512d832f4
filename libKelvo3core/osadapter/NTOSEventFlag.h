// NTOSEventFlag: the OS layer's auto-reset event flag, initially not signalled: a wait that sees the
// flag signalled resets it.
// Thread rule: thread-safe.
#pragma once

#include "framework/OMMemoryManager.h"
#include "framework/OMOSEventFlag.h"

#include <condition_variable>
#include <mutex>

class NTOSEventFlag : public OMOSEventFlag {
public:
    OM_DECLARE_MEMORY_OPERATORS

    NTOSEventFlag();
    ~NTOSEventFlag() override;
    void* getHandle() override;
    void reset() override;
    void signal() override;
    void wait(int32_t ms) override;

private:
    std::mutex m_mutex;
    std::condition_variable m_signalled;
    bool m_set;
};
