// OMOSMessageQueue: the item queue of the operating-system layer behind each thread's event queue.
// Thread rule: thread-safe (every access to the items holds the queue's lock; pend waits outside it).
#pragma once

#include "framework/OMList.h"
#include "framework/OMOSTypes.h"

class IOxfEventGenerationParams;

class OMOSMessageQueue {
public:
    // Called for each item by forEachItem.
    typedef void (*ItemVisitor)(void* item, void* context);

    virtual ~OMOSMessageQueue() = default;
    // Removes and returns the oldest item; null when empty (never blocks).
    virtual void* get() = 0;
    // Copies all items, oldest first, into the list without removing them.
    virtual void getMessageList(OMList<void*>& list) = 0;
    // Calls visit for every item, oldest first, with the queue locked: no item can be taken, and
    // none can be added, meanwhile. visit must not call back into the queue.
    virtual void forEachItem(ItemVisitor visit, void* context) = 0;
    virtual bool isEmpty() = 0;
    virtual bool isFull() = 0;
    // Returns when the queue is not empty.
    virtual void pend() = 0;
    // Appends an item; false when the queue is full and may not grow.
    virtual bool put(void* item, bool fromInterrupt) = 0;
    virtual bool put(void* item, const IOxfEventGenerationParams& params) = 0;
    virtual void setOwnerProcess(OMOSThreadId owner) = 0;
};
