// Enum_Tool_Lock_Services: the services of a tool that a controller can lock. Other values travel and are kept
// unchanged; they stand for services this program does not know.
// thread-safe: a plain enumeration.
#pragma once

#include <cstdint>

enum Enum_Tool_Lock_Services : int32_t {
    Enum_TOOL_LOCK_SERVICE_TIGHTENING = 0,
    Enum_TOOL_LOCK_SERVICE_LOOSENING = 1,
    Enum_TOOL_LOCK_SERVICE_TUNING = 2,
    Enum_TOOL_LOCK_SERVICE_REINDEXING = 3
};
