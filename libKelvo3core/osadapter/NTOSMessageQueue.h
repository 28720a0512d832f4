// NTOSMessageQueue: the OS layer's message queue. Producers append under a short lock (NTShortLock, which
// sleeps rather than spins when it is held long); the consumer takes everything queued at once into its
// burst (one lock for the lot) and hands the burst out item by item under a lock of its own, which only
// cancellers and inspectors share. The items of the burst still count as queued: they are seen by
// getMessageList and forEachItem, and a queue that may not grow holds at most size - 1 items in burst
// and pending list together. pend watches for pending items for some microseconds before it waits on a
// condition variable, which producers notify only while the consumer waits: a busy queue costs no
// system calls. It does not watch on one processor, nor while threads sleep on a lock of the queue
// (whoever holds it is slow). Destroying the queue does not free the items.
// Thread rule: thread-safe (meant for one consumer, but gets from several threads are serialised).
#pragma once

#include "framework/OMMemoryManager.h"
#include "framework/OMOSMessageQueue.h"
#include "osadapter/NTShortLock.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <vector>

class NTOSMessageQueue : public OMOSMessageQueue {
public:
    OM_DECLARE_MEMORY_OPERATORS

    NTOSMessageQueue(bool growable, int32_t size);
    NTOSMessageQueue(const NTOSMessageQueue&) = delete;
    NTOSMessageQueue& operator=(const NTOSMessageQueue&) = delete;
    ~NTOSMessageQueue() override;

    void* get() override;
    void getMessageList(OMList<void*>& list) override;
    void forEachItem(ItemVisitor visit, void* context) override;
    bool isEmpty() override;
    bool isFull() override;
    void pend() override;
    bool put(void* item, bool fromInterrupt) override;
    bool put(void* item, const IOxfEventGenerationParams& params) override;
    void setOwnerProcess(OMOSThreadId owner) override;

private:
    // Called with both locks held.
    bool isFullLocked() const;

    const bool m_growable;
    // Items a queue that may not grow holds at most.
    const std::size_t m_capacity;

    // Keeps what producers read on every put (the fields above and the object's virtual table
    // pointer) off the line of the consumer's lock, which changes with every get.
    [[maybe_unused]] char m_separator0[64];

    // The consumer's side: the burst taken last and the next item of it to hand out.
    NTShortLock m_takeLock;
    std::vector<void*> m_burst;
    std::size_t m_next;
    // Items of the burst not handed out yet (read by put without the consumer's lock).
    std::atomic<std::size_t> m_burstLeft;

    // Keeps the two sides on cache lines of their own (the queue is not allocated over-aligned).
    [[maybe_unused]] char m_separator1[64];

    // The producers' side: the items queued since the last burst was taken.
    NTShortLock m_lock;
    std::condition_variable_any m_notEmpty;
    std::vector<void*> m_pending;
    int m_waiting;
    // A wake-up has been sent that no waiter has taken yet: the puts meanwhile send none (the waiter takes
    // everything pending at once).
    bool m_wakeSent;
    [[maybe_unused]] char m_separator2[64];
    // Whether m_pending has items, readable without the lock; changes once per burst, so the
    // consumer may watch it without slowing producers down.
    std::atomic<bool> m_hasPending;
};
