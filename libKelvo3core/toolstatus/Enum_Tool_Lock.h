// Enum_Tool_Lock: the lock ids (lock reasons) of a tool; value n is named by LockReasonNames::name(n). Only the
// values some code relies on are named here; every other value travels and is kept unchanged.
// thread-safe: a plain enumeration.
#pragma once

#include <cstdint>

enum Enum_Tool_Lock : int32_t {
    LCK_NO = 0,
    // Stands, towards a battery tool, for every lock its interface version cannot name.
    LCK_TOOL_UNSUPPORTED = 23,
    LCK_TOOL_WRITE_PARAMETER = 28,
    LCK_VWXML_IO_CONFIGURATION = 97,
    LCK_OPEN_PROTOCOL_EARLY_LOCK = 100
};
