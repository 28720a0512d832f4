// APIAdapterToConsoleForLoggable: the logger back end that writes each record as one line on standard output.
// Thread-safe in the sense that each line is written by one stream insertion; lines of threads may interleave.
// Usable at any time of the start-up: the stream is made on first use.
#pragma once

#include "base/APIAdapterToOSForLoggable.h"

#include <iosfwd>

class APIAdapterToConsoleForLoggable : public APIAdapterToOSForLoggable {
public:
    APIAdapterToConsoleForLoggable() = default;
    ~APIAdapterToConsoleForLoggable() override = default;

    // Writes level name + " | " + record and a line end, flushed, also after a write the output refused. Always
    // true.
    bool write(const OMString& record, const int32_t& level) override;

    // The level's name ("SHUTDOWN" .. "DEBUG2"); empty for any other value.
    static const char* logLevelName(const int32_t& level);

    // Standard output, made first when a record comes before the standard streams exist (a record written
    // during the start-up of a file that runs before every file that makes the streams).
    static std::ostream& console();
};
