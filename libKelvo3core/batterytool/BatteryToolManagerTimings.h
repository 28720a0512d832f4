// BatteryToolManagerTimings: every fixed wait of the battery tool device manager in one table (the pause of a
// forced reconnection between the disconnection and the new connection, the tool poll period a new manager hands
// its sessions: a checksum update polls the tool at this period) and the bound of its waits for a
// condition (the statechart's termination in shutdown). The values are process-wide and start at the manager's
// defaults; tests shorten the fixed waits (ScopedFast) and keep the bounds, which end early when all goes well.
// Thread rule: thread-safe (atomics); a change is seen by the next wait.
#pragma once

#include <atomic>
#include <cstdint>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BatteryToolManagerTimings {
public:
    static constexpr uint32_t defaultReconnectPauseMs = 250;
    static constexpr uint32_t defaultTerminationWaitMs = 5000;
    static constexpr uint32_t defaultToolPollPeriodMs = 1300;

    static uint32_t reconnectPauseMs() { return s_reconnectPauseMs.load(); }
    static void setReconnectPauseMs(uint32_t ms) { s_reconnectPauseMs = ms; }
    static uint32_t terminationWaitMs() { return s_terminationWaitMs.load(); }
    static void setTerminationWaitMs(uint32_t ms) { s_terminationWaitMs = ms; }
    static uint32_t toolPollPeriodMs() { return s_toolPollPeriodMs.load(); }
    static void setToolPollPeriodMs(uint32_t ms) { s_toolPollPeriodMs = ms; }
    // Every value back to its default.
    static void reset();

    // For one scope every wait is cut to the given milliseconds; the defaults come back at its end.
    class ScopedFast {
    public:
        explicit ScopedFast(uint32_t ms = 1);
        ~ScopedFast();
        ScopedFast(const ScopedFast&) = delete;
        ScopedFast& operator=(const ScopedFast&) = delete;
    };

private:
    static std::atomic<uint32_t> s_reconnectPauseMs;
    static std::atomic<uint32_t> s_terminationWaitMs;
    static std::atomic<uint32_t> s_toolPollPeriodMs;
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
