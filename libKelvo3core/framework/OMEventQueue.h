// OMEventQueue: the event queue embedded in each thread; forwards to an OS message queue created
// by init (once). Without an OS queue, put refuses and isEmpty/isFull answer true.
// Thread rule: thread-safe while the OS queue exists (init and cleanup belong to the owning thread).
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
    // Deletes the OS queue (the events still in it are not touched).
    void cleanup();

private:
    std::atomic<OMOSMessageQueue*> m_osQueue;
};
