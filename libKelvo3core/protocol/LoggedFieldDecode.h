// LoggedFieldDecode: the ERROR records with which the fieldbus events report a payload they refuse (a field
// beyond the third, no separator, a length that the fields do not fill, too few fields).
// thread-safe: a pure function over the object's own logger.
#pragma once

#include "base/Loggable.h"
#include "protocol/ReplyFieldTable.h"

#include <cstdint>

class LoggedFieldDecode {
public:
    // The decode result of the outcome (0 or -1), after logging its failure at ERROR under the method label.
    static int32_t report(const Loggable& logger, const char* unit, const char* method,
                          const ReplyDecodeOutcome& outcome, int32_t length);
};
