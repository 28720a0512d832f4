// OMEvent: the base of every event. A sender creates an event with new and hands it to a reactive's
// send; from then on the framework owns it and frees it after delivery (when deleteAfterConsume is
// set). Model event classes derive from it, construct it with id 0, store their parameters and then
// set their own constant id. Memory comes from the block pool (OMBlockPool), whose chunks come from
// the memory manager.
// Thread rule: not thread-safe beyond the cancel marks (id and destination may be changed by another
// thread while the event is queued).
#pragma once

#include "framework/IOxfTimeout.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

class OMEvent : public IOxfTimeout {
public:
    // From the block pool; delete passes the size of the object's own class.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);

    explicit OMEvent(ID id = 0, IOxfReactive* destination = nullptr);
    OMEvent(const OMEvent& other);
    OMEvent& operator=(const OMEvent& other);
    ~OMEvent() override;

    void destroy() override;
    bool isFrameworkEvent() const override;
    bool isTypeOf(ID id) const override;
    ID getId() const override;
    void setId(ID id) override;
    void* getAuxiliary() const override;
    void setAuxiliary(void* auxiliary) override;
    bool isSynchronous() const override;
    void setSynchronous(bool synchronous) override;
    IOxfReactive* getDestination() const override;
    void setDestination(IOxfReactive* destination) override;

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
