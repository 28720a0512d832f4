// BTManagerCommErrorReport: the texts of the communication error counters: the event-log text of each error code,
// the report of the counters and connection times ("readComErr"), the answer of their reset ("resetComErr") and
// the listing of the event log ("log").
// Pure functions; no state.
#pragma once

#include "framework/OMList.h"
#include "framework/OMString.h"

#include <array>
#include <cstdint>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BTManagerCommErrorReport {
public:
    // Error codes 0 to 29, one counter each.
    static constexpr int codeCount = 30;
    using Counters = std::array<uint32_t, codeCount>;

    // The event-log text of a code from 0 to 29; null for any other code.
    static const char* eventText(int code);
    // The six blocks of the report: counters 0 to 24 (25 to 29 are not shown), then both times.
    static OMString report(const Counters& counters, int32_t lastConnectionTime, int32_t lastDisconnectionTime);
    // The answer of the reset.
    static OMString resetText();
    // The heading for at most maxEntries entries, then each entry (oldest first) indented by three blanks.
    static OMString listing(const OMList<OMString>& entries, int maxEntries);
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
