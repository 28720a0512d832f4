// OMEvent: the base of every event. A sender creates an event with new and hands it to a reactive's
// send; from then on the framework owns it and frees it after delivery (when deleteAfterConsume is
// set). Model event classes derive from it, construct it with id 0, store their parameters and then
// set their own constant id. Memory comes from the block pool (OMBlockPool), whose chunks come from
// the memory manager.
// Thread rule: not thread-safe beyond the cancel marks (id and destination may be changed by another
// thread while the event is queued).
#pragma once

#include "framework/IOxfTimeout.h"
#include "framework/OMBlockPool.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>

class OMEvent : public IOxfTimeout {
public:
    // From the block pool; delete passes the size of the object's own class.
    static void* operator new(std::size_t size)
    {
        if (void* block = OMBlockPool::allocate(size))
            return block;
        throw std::bad_alloc();
    }
    static void operator delete(void* block, std::size_t size) { OMBlockPool::release(block, size); }

    explicit OMEvent(ID id = 0, IOxfReactive* destination = nullptr)
        : m_id(id),
          m_deleteAfterConsume(true),
          m_frameworkEvent(false),
          m_auxiliary(nullptr),
          m_synchronous(false),
          m_destination(destination)
    {
    }
    OMEvent(const OMEvent& other);
    OMEvent& operator=(const OMEvent& other);
    ~OMEvent() override;

    // (final, and inline: the queue and the loop ask them of every event, through OMEvent, the one class of
    // events)
    void destroy() final
    {
        if (m_deleteAfterConsume)
            delete this;
    }
    bool isFrameworkEvent() const final { return m_frameworkEvent; }
    bool isTypeOf(ID id) const override;
    ID getId() const final { return m_id.load(std::memory_order_relaxed); }
    void setId(ID id) override;
    void* getAuxiliary() const override;
    void setAuxiliary(void* auxiliary) override;
    bool isSynchronous() const override;
    void setSynchronous(bool synchronous) override;
    IOxfReactive* getDestination() const final { return m_destination.load(std::memory_order_acquire); }
    void setDestination(IOxfReactive* destination) final
    {
        m_destination.store(destination, std::memory_order_release);
    }

    // Timeout queries, neutral here.
    void cancel() override;
    bool isCanceled() const override;
    uint32_t getDelayTime() const override;
    void setDelayTime(uint32_t delay) override;
    uint32_t getDueTime() const override;
    void setDueTime(uint32_t dueTime) override;

    bool getDeleteAfterConsume() const;
    void setDeleteAfterConsume(bool deleteAfterConsume);
    void setFrameworkEvent(bool frameworkEvent);

private:
    std::atomic<ID> m_id;
    bool m_deleteAfterConsume;
    bool m_frameworkEvent;
    void* m_auxiliary;
    bool m_synchronous;
    std::atomic<IOxfReactive*> m_destination;
};
