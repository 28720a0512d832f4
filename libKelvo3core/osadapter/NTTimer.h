// NTTimer: the OS layer's timer thread: it calls the callback once per period at a fixed rate, on
// absolute deadlines of the steady clock (NTTickSchedule), until stopped or the framework is ending.
// Calls that fall behind (a slow callback, a loaded machine) are made up at once, so the count of
// calls keeps up with the time passed. Destroying it from another thread stops the thread at once
// and joins it; destroyed from its own callback, it hands the thread to the handle closer and the
// thread ends after the callback returns. The idle variant has a 1 ms period (thread priorities are
// not applied).
// Thread rule: thread-safe.
#pragma once

#include "framework/OMMemoryManager.h"
#include "framework/OMOSTimer.h"
#include "framework/OMOSTypes.h"
#include "osadapter/NTTickSchedule.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

class NTThreadHandle;

class NTTimer : public OMOSTimer {
public:
    OM_DECLARE_MEMORY_OPERATORS

    NTTimer(int32_t period, OMOSTimerCallback callback, void* param, bool idle = false);
    NTTimer(const NTTimer&) = delete;
    NTTimer& operator=(const NTTimer&) = delete;
    ~NTTimer() override;

    void* getHandle() override;
    void setAffinity(uint64_t mask) override;
    // From the steady clock and the calls made so far (a call counts once it has returned).
    int64_t lateCalls() const override;

private:
    // What the timer thread shares with the object; it outlives the object while the thread runs.
    struct Stop {
        std::mutex mutex;
        std::condition_variable changed;
        bool requested = false;
        // The calls made so far, written by the timer thread after each call returns.
        std::atomic<int64_t> delivered{0};
    };

    static void run(std::shared_ptr<Stop> stop, NTTickSchedule schedule, OMOSTimerCallback callback, void* param);

    OMOSTimerCallback m_callback;
    NTThreadHandle* m_handle;
    OMOSThreadId m_id;
    void* m_param;
    std::shared_ptr<Stop> m_stop;
    // The calls' deadlines as the thread keeps them, read only for their start and period.
    const NTTickSchedule m_schedule;
};
