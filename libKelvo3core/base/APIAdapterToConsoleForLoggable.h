// APIAdapterToConsoleForLoggable: the logger back end that writes each record as one line on standard output.
// Thread-safe in the sense that each line is written by one stream insertion; lines of threads may interleave.
#pragma once

#include "base/APIAdapterToOSForLoggable.h"

class APIAdapterToConsoleForLoggable : public APIAdapterToOSForLoggable {
public:
    APIAdapterToConsoleForLoggable() = default;
    ~APIAdapterToConsoleForLoggable() override = default;

    // Writes level name + " | " + record and a line end, flushed. Always true.
    bool write(const OMString& record, const int32_t& level) override;

    // The level's name ("SHUTDOWN" .. "DEBUG2"); empty for any other value.
    static const char* logLevelName(const int32_t& level);
};
