// NTOSFactory: the OS layer behind OMOSFactory, on C++ standard threads, mutexes, condition
// variables and steady clocks. One process-wide instance.
// Thread rule: thread-safe.
#pragma once

#include "framework/OMOSFactory.h"

class NTOSFactory : public OMOSFactory {
public:
    constexpr NTOSFactory() = default;
    ~NTOSFactory() override = default;

    OMOSEventFlag* createOMOSEventFlag() override;
    OMOSTimer* createOMOSIdleTimer(OMOSTimerCallback callback, void* param) override;
    OMOSMessageQueue* createOMOSMessageQueue(bool growable, int32_t size) override;
    OMOSMutex* createOMOSMutex() override;
    OMOSSemaphore* createOMOSSemaphore(uint64_t initialCount, uint64_t maxCount, const char* name) override;
    OMOSThread* createOMOSThread(OMOSThreadEntry entry, void* param, const char* name, int32_t stackSize) override;
    OMOSTimer* createOMOSTickTimer(int32_t period, OMOSTimerCallback callback, void* param) override;
    OMOSThread* createOMOSWrapperThread(OMOSThreadId osThreadId) override;
    void delayCurrentThread(int32_t ms) override;
    OMOSThreadId getCurrentThreadId() override;
    bool waitOnThread(OMOSHandle handle, int32_t ms) override;
    void closeHandle(OMOSHandle handle) override;
};
