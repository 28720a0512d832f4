// LockReasonNames: the names of the lock-reason codes that a controller reports for a locked tool service, and
// the title of each service's section in a lock status text.
// thread-safe: constant tables.
#pragma once

#include "toolstatus/Enum_Tool_Lock_Services.h"

#include <cstdint>

class LockReasonNames {
public:
    static constexpr uint32_t kLastCode = 102;
    // The name of a code read from a controller: codes 0 to kLastCode without a name of their own give
    // "LCK_RESERVED", codes above kLastCode "LCK_UNKNOWN" (the code is never used as an index unchecked).
    static const char* name(uint32_t code);
    // "  Tightening locks :\n" and the like; "  Unknown service locks :\n" for a service out of the four.
    static const char* sectionTitle(Enum_Tool_Lock_Services service);
};
