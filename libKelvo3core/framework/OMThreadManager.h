// OMThreadManager: the registry of all live OMThread objects of the process, made on first use;
// the framework's end stops and destroys the threads through it.
// Thread rule: thread-safe (its guard protects the list).
#pragma once

#include "framework/OMList.h"
#include "framework/OMProtected.h"

class IOxfActive;
class OMThread;

class OMThreadManager {
public:
    // The registry; null once it has been destroyed at process exit.
    static OMThreadManager* instance();

    OMThreadManager();
    OMThreadManager(const OMThreadManager&) = delete;
    OMThreadManager& operator=(const OMThreadManager&) = delete;
    virtual ~OMThreadManager();

    // Queues the framework's notification event (-10) into the thread's queue.
    virtual void notifyThread(OMThread* thread);
    virtual OMProtected* getGuard();

    void registerThread(OMThread* thread);
    void unregisterThread(OMThread* thread);
    bool isRegistered(OMThread* thread) const;
    // Asks every registered thread that deletes itself (but the main thread and except) to end and
    // waits up to 1000 ms for each; then the main thread. Returns the calling thread's object when it
    // was among them (it is not asked to end).
    OMThread* stopAllThreads(OMThread* except);
    // Empties the registry, destroying each thread that deletes itself (but the main thread); the
    // calling thread's object is returned instead, for the caller to destroy last.
    OMThread* destroyAllThreads();

private:
    OMProtected m_guard;
    OMList<OMThread*> m_threads;
};
