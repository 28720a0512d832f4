// LoggedCommandDecoding: the end of the logged decoding of a command payload: from how the reading ended, the
// result and the one message to log (none when a field's own test refused it and logged for itself).
// thread-safe: pure functions.
#pragma once

#include "framework/OMString.h"
#include "protocol/PayloadReadOutcome.h"

#include <cstdint>

class LoggedCommandDecoding {
public:
    // 0 when the payload ended at its length with count fields; -1 otherwise, with message set to "Error" (a
    // field without separator), "Unknown index <i>" (a field beyond the last), "sumBytesParsed != frameLength"
    // (an end other than the length, or no payload with a length other than 0) or "Incorrect number of
    // parameters <n>" (fewer fields, or no payload of length 0); message stays empty for a refused field.
    static int32_t result(const PayloadReadOutcome& outcome, int32_t count, OMString& message);
};
