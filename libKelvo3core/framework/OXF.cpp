#include "framework/OXF.h"

#include "framework/OMHandleCloser.h"
#include "framework/OMList.h"
#include "framework/OMMainThread.h"
#include "framework/OMOSEventFlag.h"
#include "framework/OMOSFactory.h"
#include "framework/OMThreadManager.h"
#include "framework/OMTimeout.h"
#include "framework/OMTimerManager.h"

#include <atomic>
#include <cstdlib>

namespace {

const int32_t DefaultTickTime = 100;
const int32_t DefaultMaxTimeouts = 100;
const int32_t kOxfStopWaitMs = 1000;

std::atomic<bool> g_ending{false};
std::atomic<OMThread*> g_mainThread{nullptr};
// The main thread the framework made itself (and so deletes).
std::atomic<OMThread*> g_ownMainThread{nullptr};
std::atomic<IOxfMemoryAllocator*> g_memoryManager{nullptr};
std::atomic<OXFTimerFactory> g_timerFactory{nullptr};
std::atomic<bool> g_timerFactorySet{false};
std::atomic<OXFEventQueuedHook> g_eventQueuedHook{nullptr};
std::atomic<OXFAfterProcessingHook> g_afterProcessingHook{nullptr};
std::atomic<int32_t> g_mainThreadStackSize{0};

// Main threads made by the framework and cleaned up by OXF::end: reactive objects may still be bound
// to them (their sends are refused), so they are deleted only at process exit.
OMList<OMThread*>& retiredMainThreads()
{
    static OMList<OMThread*> threads;
    return threads;
}

// The close function of the handle closer: waits for the thread behind the handle, then closes it.
void closeThreadHandle(OMOSHandle handle)
{
    OMOSFactory* factory = OMOSFactory::instance();
    if (!factory->waitOnThread(handle, -1))
        factory->closeHandle(handle);
}

// Cleans up the main thread and keeps it for deletion at process exit when the framework made it.
void releaseMainThread()
{
    OMThread* mainThread = g_mainThread.exchange(nullptr);
    if (mainThread == nullptr)
        return;
    mainThread->cleanupThread();
    OMThread* own = mainThread;
    if (g_ownMainThread.compare_exchange_strong(own, nullptr))
        retiredMainThreads().add(mainThread);
}

// Closes the timer manager's store: its tick thread stops and the stored timeouts go, while the reactives they tell
// about still exist; what is scheduled from then on is refused.
void closeTimers()
{
    if (OMTimerManager* timerManager = OMTimerManager::instance())
        timerManager->close();
}

// Process exit: the framework's own threads stop and its objects go, before the statics they use. Reactive threads
// the program did not end may still run: the closed timer manager stays for them.
void cleanupAtExit()
{
    OXF::setEnding(true);
    closeTimers();
    OMHandleCloser::shutdown(kOxfStopWaitMs);
    releaseMainThread();
    for (OMThread* thread : retiredMainThreads())
        delete thread;
    retiredMainThreads().removeAll();
}

bool registerCleanupAtExit()
{
    // Everything the exit clean-up uses is made first, so that it is destroyed after it.
    OMOSFactory::instance();
    OMTimeout::getPool();
    OMThreadManager::instance();
    retiredMainThreads();
    std::atexit(cleanupAtExit);
    return true;
}

} // namespace

bool OXF::initialize(int32_t ticktime, int32_t maxTimeouts, bool realTime)
{
    if (maxTimeouts == 0)
        maxTimeouts = DefaultMaxTimeouts;
    if (ticktime == 0)
        ticktime = DefaultTickTime;
    setEnding(false);
    ensureCleanupAtExit();
    OMTimerManager::create(ticktime, maxTimeouts, realTime);
    setTimerFactory(nullptr);
    getTheMainThread(true);
    if (OMHandleCloser* closer = OMHandleCloser::instance(&closeThreadHandle))
        closer->startBehavior();
    return true;
}

void OXF::start(bool fork, int32_t mainThreadStackSize)
{
    g_mainThreadStackSize.store(mainThreadStackSize);
    if (OMThread* mainThread = getTheMainThread(true))
        mainThread->start(fork);
}

void OXF::end()
{
    setEnding(true);
    OMTimerManager* timerManager = OMTimerManager::instance();
    // Lets the tick thread see the flag.
    OMOSFactory::instance()->delayCurrentThread(timerManager != nullptr ? timerManager->m_tick : 0);
    closeTimers();
    OMThreadManager* manager = OMThreadManager::instance();
    OMHandleCloser* closer = OMHandleCloser::instance();
    OMThread* callers = manager != nullptr ? manager->stopAllThreads(closer != nullptr ? closer->getThread() : nullptr)
                                           : nullptr;
    OMHandleCloser::shutdown(kOxfStopWaitMs);
    if (manager != nullptr) {
        OMThread* remaining = manager->destroyAllThreads();
        if (callers == nullptr)
            callers = remaining;
    }
    releaseMainThread();
    // No thread of the framework is left to reach the store and its lock.
    OMTimerManager::cleanup();
    g_memoryManager.store(nullptr);
    g_timerFactory.store(nullptr);
    g_timerFactorySet.store(false);
    g_eventQueuedHook.store(nullptr);
    g_afterProcessingHook.store(nullptr);
    if (callers != nullptr)
        callers->destroyThread();
}

void OXF::cleanup()
{
    setEnding(true);
    closeTimers();
    OMThreadManager* manager = OMThreadManager::instance();
    OMThread* callers = nullptr;
    if (manager != nullptr) {
        callers = manager->stopAllThreads(nullptr);
        OMThread* remaining = manager->destroyAllThreads();
        if (callers == nullptr)
            callers = remaining;
    }
    end();
    if (callers != nullptr)
        callers->destroyThread();
}

void OXF::delay(int32_t ms)
{
    OMOSFactory* factory = OMOSFactory::instance();
    if (OMTimerManager* timerManager = OMTimerManager::instance()) {
        OMOSEventFlag* flag = factory->createOMOSEventFlag();
        flag->reset();
        OMTimeout* timeout = new OMTimeout(nullptr, static_cast<uint32_t>(ms < 0 ? 0 : ms));
        timeout->setTimeoutDelayId();
        timeout->setAuxiliary(flag);
        if (timerManager->schedule(timeout)) {
            flag->wait(-1);
            delete flag;
            return;
        }
        // No room in the store: the wait is measured by the OS instead of never ending.
        delete timeout;
        delete flag;
    }
    factory->delayCurrentThread(ms);
}

OMThread* OXF::getTheMainThread(bool create)
{
    OMThread* mainThread = g_mainThread.load();
    if (mainThread != nullptr || !create)
        return mainThread;
    ensureCleanupAtExit();
    OMMainThread* made = new OMMainThread();
    if (g_mainThread.compare_exchange_strong(mainThread, made)) {
        g_ownMainThread.store(made);
        return made;
    }
    delete made;
    return mainThread;
}

bool OXF::setTheMainThread(OMThread* thread)
{
    OMThread* expected = nullptr;
    return g_mainThread.compare_exchange_strong(expected, thread);
}

bool OXF::setMemoryManager(IOxfMemoryAllocator* manager)
{
    IOxfMemoryAllocator* expected = nullptr;
    return manager != nullptr && g_memoryManager.compare_exchange_strong(expected, manager);
}

bool OXF::setTimerFactory(OXFTimerFactory factory)
{
    if (g_timerFactorySet.exchange(true))
        return false;
    g_timerFactory.store(factory);
    return true;
}

void OXF::setEventQueuedHook(OXFEventQueuedHook hook)
{
    g_eventQueuedHook.store(hook);
}
void OXF::setAfterProcessingHook(OXFAfterProcessingHook hook)
{
    g_afterProcessingHook.store(hook);
}
bool OXF::isEnding()
{
    return g_ending.load();
}
void OXF::setEnding(bool ending)
{
    g_ending.store(ending);
}

void OXF::terminateProcess(int exitCode)
{
    setEnding(true);
    std::_Exit(exitCode);
}

IOxfMemoryAllocator* OXF::getMemoryManager()
{
    return g_memoryManager.load();
}
OXFTimerFactory OXF::getTimerFactory()
{
    return g_timerFactory.load();
}
OXFEventQueuedHook OXF::getEventQueuedHook()
{
    return g_eventQueuedHook.load();
}
OXFAfterProcessingHook OXF::getAfterProcessingHook()
{
    return g_afterProcessingHook.load();
}
int32_t OXF::getMainThreadStackSize()
{
    return g_mainThreadStackSize.load();
}

void OXF::ensureCleanupAtExit()
{
    static const bool registered = registerCleanupAtExit();
    (void)registered;
}
