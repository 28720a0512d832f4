// BTManagerCommErrorLog: the battery tool device manager's log history (the last 100 texts, each behind its time
// "[hh:mm:ss] "), its communication error counters (one for each code 0 to 29, an event-log text each) and the
// times of the last connection and disconnection, with the texts of the "readComErr", "resetComErr" and "log"
// commands.
// Thread-safe: the history behind its own lock, the counters atomic; the times are only ever reset.
#pragma once

#include "batterytool/BTManagerCommErrorReport.h"
#include "framework/OMList.h"
#include "framework/OMString.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BTManagerCommErrorLog {
public:
    static constexpr int maxEntries = 100;
    static constexpr int counterCount = BTManagerCommErrorReport::codeCount;
    using Counters = std::array<uint32_t, counterCount>;

    // "[hh:mm:ss] " and the text, appended; the oldest goes beyond maxEntries.
    void add(const OMString& text);
    OMList<OMString> entries() const;
    // A known code counts; its event-log text, null for any other code (which is not counted).
    const char* countError(int code);
    Counters counters() const;
    void setCounters(const Counters& counters);
    // The report of the counters and times.
    OMString report() const;
    // Both times and every counter back to 0; the answer text.
    OMString reset();
    // The history, oldest first.
    OMString listing() const;

private:
    mutable std::mutex logLock;
    std::deque<OMString> logEntries;
    std::array<std::atomic<uint32_t>, counterCount> tCommErrorCounters{};
    int32_t lastConnectionTime = 0;
    int32_t lastDisconnectionTime = 0;
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
