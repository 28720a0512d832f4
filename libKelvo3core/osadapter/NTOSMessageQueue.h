// NTOSMessageQueue: the OS layer's message queue: a ring of items under a recursive mutex, with an
// auto-reset "not empty" flag set on the empty-to-non-empty change and reset by the get that empties
// the queue, so a waiting consumer wakes once per burst and drains it with repeated gets. Destroying
// the queue does not free the items.
// Thread rule: thread-safe.
#pragma once

#include "framework/OMMemoryManager.h"
#include "framework/OMOSMessageQueue.h"
#include "framework/OMQueue.h"
#include "osadapter/NTMutex.h"
#include "osadapter/NTOSEventFlag.h"

#include <cstdint>

class NTOSMessageQueue : public OMOSMessageQueue {
public:
    OM_DECLARE_MEMORY_OPERATORS

    NTOSMessageQueue(bool growable, int32_t size);
    ~NTOSMessageQueue() override;

    void* get() override;
    void getMessageList(OMList<void*>& list) override;
    bool isEmpty() override;
    bool isFull() override;
    void pend() override;
    bool put(void* item, bool fromInterrupt) override;
    bool put(void* item, const IOxfEventGenerationParams& params) override;
    void setOwnerProcess(OMOSThreadId owner) override;

private:
    OMQueue<void*> m_queue;
    NTMutex m_mutex;
    NTOSEventFlag m_notEmpty;
};
