// OMEventQueue: the event queue embedded in each thread; forwards to an OS message queue created
// by init (once). Without an OS queue, put refuses and isEmpty/isFull answer true.
// Thread rule: thread-safe, also while the OS queue is taken away: a call that found the queue finishes
// with it before detach (and cleanup) returns, one that comes later finds no queue. init, pend and
// detach belong to the owning thread (or to whoever cleans up after it has ended).
#pragma once

#include "framework/OMList.h"
#include "framework/OMMemoryManager.h"

#include <atomic>
#include <cstdint>

class IOxfEvent;
class IOxfEventGenerationParams;
class OMOSMessageQueue;

class OMEventQueue {
public:
    OM_DECLARE_MEMORY_OPERATORS

    OMEventQueue();
    OMEventQueue(const OMEventQueue&) = delete;
    OMEventQueue& operator=(const OMEventQueue&) = delete;
    virtual ~OMEventQueue();

    // The next event, or null (never blocks).
    virtual IOxfEvent* get();
    // Copies the queued events, oldest first, into the list without removing them.
    virtual void getMessageList(OMList<IOxfEvent*>& list);
    typedef void (*EventVisitor)(IOxfEvent* event, void* context);
    // Calls visit for every queued event, oldest first, with the queue locked (no event is taken or
    // added meanwhile); visit must not call back into the queue.
    void forEachQueued(EventVisitor visit, void* context);
    virtual bool isEmpty() const;
    virtual bool isFull() const;
    // Returns when the queue is not empty.
    virtual void pend();
    virtual bool put(IOxfEvent* event, const IOxfEventGenerationParams& params);

    void init(int32_t size, bool growable);
    OMOSMessageQueue* getOSQueue() const;
    // Takes the OS queue away and hands it to the caller, with what it still holds: returns once no call
    // that found the queue is still in it. Null when there is none.
    OMOSMessageQueue* detach();
    // Deletes the OS queue (the events still in it are not touched).
    void cleanup();

private:
    // The OS queue for one call, held until the call is over.
    class Use;

    std::atomic<OMOSMessageQueue*> m_osQueue;
    // Calls in progress with the OS queue they found.
    mutable std::atomic<int> m_users;
};
