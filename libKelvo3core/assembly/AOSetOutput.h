// AOSetOutput: the assembly operation that switches an output event on (level 1) and completes as done at once
// with status code 10 (see AOOutputSwitch). Not thread-safe: as AssemblyOperation.
#pragma once

#include "assembly/AOOutputSwitch.h"

class AOSetOutput : public AOOutputSwitch<AOSetOutput> {
public:
    explicit AOSetOutput(IOxfActive* thread = nullptr) { initialise(thread); }
    AOSetOutput(const AOSetOutput& other, IOxfActive* thread = nullptr) : AOSetOutput(thread) { copyOperation(other); }
    AOSetOutput& operator=(const AOSetOutput& other)
    {
        copyOperation(other);
        return *this;
    }
    // Its own comparison (with the tight codes of the base), which no row option says.
    bool operator==(const AOSetOutput& other) const { return isEqual(&other); }
    bool operator!=(const AOSetOutput& other) const { return !isEqual(&other); }

    static constexpr const char* kClassName = "AOSetOutput";
    static constexpr int32_t kClassType = AO_SET_OUTPUT;
    static constexpr int32_t kStatusCode = 10;
    static constexpr int32_t kOutputLevel = 1;
    static constexpr const char* kTextFormat = "[Set O:%i; TU:%i; Sp:%i]";
};
