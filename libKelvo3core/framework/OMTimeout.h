// OMTimeout: the event of a timed transition (id -2), scheduled by a reactive through the timer
// manager and posted to it when due; a delay timeout (id -8) wakes a thread blocked in OXF::delay.
// cancel clears the destination and marks the timeout, so it is freed without delivery. Destroying
// a timeout that still has a destination tells it through onTimeoutDestroyed. Blocks come from one
// process-wide pool.
// Thread rule: cancel belongs to the destination's thread and runs under the timer manager's lock
// (OMReactive::cancelTimeout); the timer manager reads the mark under that lock.
#pragma once

#include "framework/OMEvent.h"
#include "framework/OMSelfLinkedMemoryAllocator.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

class OMTimeout : public OMEvent {
public:
    typedef OMSelfLinkedMemoryAllocator<OMTimeout, 0> Pool;

    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);
    // The pool every timeout comes from.
    static Pool& getPool();

    OMTimeout();
    OMTimeout(IOxfReactive* destination, uint32_t delay, const char* stateName = nullptr);
    OMTimeout(const OMTimeout& other);
    OMTimeout& operator=(const OMTimeout&) = delete;
    ~OMTimeout() override;

    void cancel() override;
    bool isCanceled() const override;
    uint32_t getDelayTime() const override;
    void setDelayTime(uint32_t delay) override;
    uint32_t getDueTime() const override;
    void setDueTime(uint32_t dueTime) override;

    // Makes this a delay timeout (id -8).
    void setTimeoutDelayId();

    bool operator<(const OMTimeout& other) const;
    bool operator>(const OMTimeout& other) const;
    // Equal when both are cancelled or their due times are equal.
    bool operator==(const OMTimeout& other) const;

private:
    std::atomic<bool> m_canceled;
    uint32_t m_delayTime;
    uint32_t m_dueTime;
};
