// OMThread: an active context: one OS thread with one event queue, taking the queued events one at
// a time and handing each to the reactive it is addressed to. Created suspended; start runs it.
// endDispatching ends it in order: from then on only end and termination events are delivered,
// everything queued is freed, and the loop stops when it takes its end event the second time. A
// thread that ends by itself deletes its object (shouldDelete) and hands its OS thread to the handle
// closer, which joins it. A thread is never killed from outside: cleaning up or destroying it from
// another thread asks its loop to end and waits for its OS thread to finish.
// Cancelling marks events that are still queued (the not yet dispatched part of the burst the loop
// has taken included) under the queue lock, so a cancelled event is never dispatched; an event the
// loop has taken already is not touched.
// Thread rule: queue, endDispatching and the cancel operations are thread-safe, also while a thread
// that is kept (not deleted) ends and frees its queue: a send then is refused and frees its event. The
// loop and everything it calls run on the thread itself.
#pragma once

#include "framework/IOxfActive.h"
#include "framework/OMEndThreadEvent.h"
#include "framework/OMEventQueue.h"
#include "framework/OMOSTypes.h"
#include "framework/OMProtected.h"

#include <atomic>
#include <cstdint>

class OMOSThread;

class OMThread : public IOxfActive {
public:
    // A new thread, suspended until start. The name is not given to the OS.
    explicit OMThread(const char* name, int32_t priority = 0, int32_t stackSize = 0, int32_t messageQueueSize = 100,
                      bool dynamicMessageQueue = true);
    // A thread object for the calling OS thread (queue of 100 that may grow).
    explicit OMThread(bool wrapCallingThread);
    // A new thread bound to a processor core (applied as the OS processor affinity).
    OMThread(const char* name, int32_t processorCore, int32_t priority, int32_t stackSize, int32_t messageQueueSize,
             bool dynamicMessageQueue);
    OMThread(const OMThread&) = delete;
    OMThread& operator=(const OMThread&) = delete;
    ~OMThread() override;

    void endDispatching() override;
    bool queue(IOxfEvent* event, const IOxfEventGenerationParams& params) override;
    void start(bool fork = false) override;
    IOxfReactive::TakeEventStatus dispatch(IOxfEvent* event) override;
    bool getShouldDelete() const;
    void cancelEvent(IOxfEvent* event) override;
    void cancelEvents(IOxfReactive* destination) override;
    // Cancel the event, or every event addressed to destination, when still queued.
    virtual void doCancelEvent(IOxfEvent* event);
    virtual void doCancelEvents(IOxfReactive* destination);
    void destroyThread() override;
    // The blocking event loop; returns when the end event has been taken twice.
    virtual int execute();
    // The passes of the loop without waiting: returns as soon as the queue is empty.
    virtual void processAvailableEvents();
    OMProtected* getGuard() override;
    void startThread(int flag);
    virtual void cleanupThread();

    // Whether the object is deleted when its OS thread ends (on by default).
    void setShouldDeleteThread(bool shouldDelete);
    // Take the guard around each event taken from the queue.
    void setGuardEachEvent(bool guardEachEvent);

    OMOSThreadId getOsThreadId() const;
    // A new reference to the OS thread; the caller closes it (OMOSFactory::closeHandle or waitOnThread).
    OMOSHandle getOsHandle() const;
    bool isMyThread() const;
    void resume();
    // Not supported: a thread is never suspended from outside.
    void suspend();
    void getThreadEndClbk(OMOSThreadEndCallBack& callback, OMOSHandle& handle, bool onMyThread);
    OMEventQueue& getEventQueue();

    // The entry function of every OS thread made for an OMThread.
    static void doExecute(void* thread);

protected:
    OMOSThread* getOSThread() const;
    // Puts another OS thread object in place of the current one (which the caller disposes of).
    void setOSThread(OMOSThread* osThread);
    void markLoopStarted();

private:
    void init(int32_t messageQueueSize, bool dynamicMessageQueue);
    int runLoop(bool wait, bool& objectDeleted);
    void endOSThreadFromOutside();
    static void discard(IOxfEvent* event);

    std::atomic<bool> m_shouldDelete;
    bool m_guardEachEvent;
    std::atomic<bool> m_running;
    std::atomic<bool> m_acceptingEvents;
    OMEndThreadEvent m_endEvent;
    bool m_endEventSeen;
    OMProtected m_guard;
    OMEventQueue m_eventQueue;
    std::atomic<OMOSThread*> m_osThread;
    std::atomic<bool> m_loopStarted;
    std::atomic<bool> m_loopFinished;
    std::atomic<bool> m_endedFromOutside;
};
