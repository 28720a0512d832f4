// AOResetOutput: the assembly operation that switches an output event off (level 0) and completes as done at
// once with status code 12 (see AOOutputSwitch). Not thread-safe: as AssemblyOperation.
#pragma once

#include "assembly/AOOutputSwitch.h"

class AOResetOutput : public AOOutputSwitch<AOResetOutput> {
public:
    explicit AOResetOutput(IOxfActive* thread = nullptr) { initialise(thread); }
    AOResetOutput(const AOResetOutput& other, IOxfActive* thread = nullptr) : AOResetOutput(thread)
    {
        copyOperation(other);
    }
    AOResetOutput& operator=(const AOResetOutput& other)
    {
        copyOperation(other);
        return *this;
    }
    // Its own comparison (with the tight codes of the base), which no row option says.
    bool operator==(const AOResetOutput& other) const { return isEqual(&other); }
    bool operator!=(const AOResetOutput& other) const { return !isEqual(&other); }

    static constexpr const char* kClassName = "AOResetOutput";
    static constexpr int32_t kClassType = AO_RESET_OUTPUT;
    static constexpr int32_t kStatusCode = 12;
    static constexpr int32_t kOutputLevel = 0;
    static constexpr const char* kTextFormat = "[Reset O:%i; TU:%i; S:%i]";
};
