#include "framework/OMThreadManager.h"

#include "framework/OMEvent.h"
#include "framework/OMOSEventGenerationParams.h"
#include "framework/OMOSFactory.h"
#include "framework/OMResourceGuard.h"
#include "framework/OMThread.h"
#include "framework/OXF.h"

#include <atomic>

namespace {

std::atomic<bool> g_destroyed{false};
const int32_t StopWaitMs = 1000;

// Waits for a thread behind a handle; the handle is closed either way.
void waitAndClose(OMOSHandle handle)
{
    if (handle == nullptr)
        return;
    OMOSFactory* factory = OMOSFactory::instance();
    if (!factory->waitOnThread(handle, StopWaitMs))
        factory->closeHandle(handle);
}

} // namespace

OMThreadManager* OMThreadManager::instance()
{
    static OMThreadManager manager;
    return g_destroyed.load() ? nullptr : &manager;
}

OMThreadManager::OMThreadManager() = default;

OMThreadManager::~OMThreadManager()
{
    g_destroyed.store(true);
    OMResourceGuard<OMProtected> guard(&m_guard);
    m_threads.removeAll();
}

void OMThreadManager::notifyThread(OMThread* thread)
{
    static OMEvent notification(OMThreadManagerNotificationId);
    notification.setDeleteAfterConsume(false);
    notification.setFrameworkEvent(true);
    if (thread != nullptr) {
        OMOSEventGenerationParams params;
        thread->queue(&notification, params);
    }
}

OMProtected* OMThreadManager::getGuard()
{
    return &m_guard;
}

void OMThreadManager::registerThread(OMThread* thread)
{
    OMResourceGuard<OMProtected> guard(&m_guard);
    if (!m_threads.find(thread))
        m_threads.add(thread);
}

void OMThreadManager::unregisterThread(OMThread* thread)
{
    OMResourceGuard<OMProtected> guard(&m_guard);
    m_threads.remove(thread);
}

bool OMThreadManager::isRegistered(OMThread* thread) const
{
    OMResourceGuard<OMProtected> guard(&m_guard);
    return m_threads.find(thread);
}

OMThread* OMThreadManager::stopAllThreads(OMThread* except)
{
    OXF::setEnding(true);
    OMThread* mainThread = OXF::getTheMainThread(false);
    OMThread* callers = nullptr;
    OMList<OMOSHandle> handles;
    {
        OMResourceGuard<OMProtected> guard(&m_guard);
        for (OMThread* thread : m_threads) {
            if (!thread->getShouldDelete() || thread == mainThread || thread == except)
                continue;
            if (thread->isMyThread()) {
                callers = thread;
            } else {
                handles.add(thread->getOsHandle());
                thread->endDispatching();
            }
        }
    }
    for (OMOSHandle handle : handles)
        waitAndClose(handle);
    if (mainThread != nullptr && mainThread != callers && mainThread != except) {
        OMOSHandle handle = mainThread->getOsHandle();
        mainThread->endDispatching();
        waitAndClose(handle);
    }
    return callers;
}

OMThread* OMThreadManager::destroyAllThreads()
{
    OXF::setEnding(true);
    OMThread* mainThread = OXF::getTheMainThread(false);
    OMThread* callers = nullptr;
    for (;;) {
        OMThread* thread = nullptr;
        {
            OMResourceGuard<OMProtected> guard(&m_guard);
            if (m_threads.isEmpty())
                break;
            thread = m_threads.getFirst();
            m_threads.removeFirst();
        }
        if (!thread->getShouldDelete() || thread == mainThread)
            continue;
        if (thread->isMyThread())
            callers = thread;
        else
            thread->destroyThread();
    }
    return callers;
}
