// BatteryToolSessionTimings: every fixed wait of the battery tool session in one table: the pauses between the
// attempts of a reference read and write, the period of the result watch, the wait of the battery serial-number
// read and the poll period of the checksum update. The values are process-wide and start at the tool's
// defaults; tests shorten them (ScopedFast) so that nothing waits for real seconds.
// Thread rule: thread-safe (atomics); a change is seen by the next wait.
#pragma once

#include <atomic>
#include <cstdint>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BatteryToolSessionTimings {
public:
    static constexpr uint32_t defaultReadRetryPauseMs = 250;
    static constexpr uint32_t defaultWriteRetryPauseMs = 250;
    static constexpr uint32_t defaultResultPollPeriodMs = 700;
    static constexpr uint32_t defaultSerialNumberWaitMs = 150;
    static constexpr uint32_t defaultChecksumPollPeriodMs = 1000;

    static uint32_t readRetryPauseMs() { return s_readRetryPauseMs.load(); }
    static uint32_t writeRetryPauseMs() { return s_writeRetryPauseMs.load(); }
    static uint32_t resultPollPeriodMs() { return s_resultPollPeriodMs.load(); }
    static uint32_t serialNumberWaitMs() { return s_serialNumberWaitMs.load(); }
    static uint32_t checksumPollPeriodMs() { return s_checksumPollPeriodMs.load(); }

    static void setReadRetryPauseMs(uint32_t ms) { s_readRetryPauseMs = ms; }
    static void setWriteRetryPauseMs(uint32_t ms) { s_writeRetryPauseMs = ms; }
    static void setResultPollPeriodMs(uint32_t ms) { s_resultPollPeriodMs = ms; }
    static void setSerialNumberWaitMs(uint32_t ms) { s_serialNumberWaitMs = ms; }
    static void setChecksumPollPeriodMs(uint32_t ms) { s_checksumPollPeriodMs = ms; }
    // Every value back to its default.
    static void reset();

    // Blocks the calling thread for ms milliseconds (nothing for 0).
    static void pause(uint32_t ms);

    // For one scope every wait is cut to the given milliseconds; the defaults come back at its end.
    class ScopedFast {
    public:
        explicit ScopedFast(uint32_t ms = 1);
        ~ScopedFast();
        ScopedFast(const ScopedFast&) = delete;
        ScopedFast& operator=(const ScopedFast&) = delete;
    };

private:
    static std::atomic<uint32_t> s_readRetryPauseMs;
    static std::atomic<uint32_t> s_writeRetryPauseMs;
    static std::atomic<uint32_t> s_resultPollPeriodMs;
    static std::atomic<uint32_t> s_serialNumberWaitMs;
    static std::atomic<uint32_t> s_checksumPollPeriodMs;
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
