#include "osadapter/NTOSFactory.h"

#include "osadapter/NTMutex.h"
#include "osadapter/NTOSEventFlag.h"
#include "osadapter/NTOSMessageQueue.h"
#include "osadapter/NTSemaphore.h"
#include "osadapter/NTThread.h"
#include "osadapter/NTThreadHandle.h"
#include "osadapter/NTTimer.h"

#include <chrono>
#include <thread>

namespace {
// Constant-initialised, so it exists before any other static object uses it and is destroyed after them.
NTOSFactory g_factory;
const int32_t IdleTimerPeriod = 1;
} // namespace

OMOSFactory* OMOSFactory::instance()
{
    return &g_factory;
}

OMOSEventFlag* NTOSFactory::createOMOSEventFlag()
{
    return new NTOSEventFlag();
}

OMOSTimer* NTOSFactory::createOMOSIdleTimer(OMOSTimerCallback callback, void* param)
{
    return new NTTimer(IdleTimerPeriod, callback, param, true);
}

OMOSMessageQueue* NTOSFactory::createOMOSMessageQueue(bool growable, int32_t size)
{
    return new NTOSMessageQueue(growable, size);
}

OMOSMutex* NTOSFactory::createOMOSMutex()
{
    return new NTMutex();
}

OMOSSemaphore* NTOSFactory::createOMOSSemaphore(uint64_t initialCount, uint64_t maxCount, const char* name)
{
    return new NTSemaphore(initialCount, maxCount, name);
}

OMOSThread* NTOSFactory::createOMOSThread(OMOSThreadEntry entry, void* param, const char* /*name*/, int32_t stackSize)
{
    return new NTThread(entry, param, stackSize);
}

OMOSTimer* NTOSFactory::createOMOSTickTimer(int32_t period, OMOSTimerCallback callback, void* param)
{
    return new NTTimer(period, callback, param);
}

OMOSThread* NTOSFactory::createOMOSWrapperThread(OMOSThreadId osThreadId)
{
    return new NTThread(osThreadId);
}

void NTOSFactory::delayCurrentThread(int32_t ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

OMOSThreadId NTOSFactory::getCurrentThreadId()
{
    return NTThreadHandle::currentThreadId();
}

bool NTOSFactory::waitOnThread(OMOSHandle handle, int32_t ms)
{
    if (handle == nullptr)
        return false;
    NTThreadHandle* thread = static_cast<NTThreadHandle*>(handle);
    if (!thread->waitFinished(ms))
        return false;
    thread->join();
    thread->release();
    return true;
}

void NTOSFactory::closeHandle(OMOSHandle handle)
{
    if (handle != nullptr)
        static_cast<NTThreadHandle*>(handle)->release();
}
