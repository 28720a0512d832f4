// RepeatedLogRecords: while one lives (a transfer holds one), a warning or error record of the model that was
// written already is counted instead of written again, so that a warning of every result reaches the log once; as
// the last one ends, each record counted so is written once more, followed by " (<n> times)", n being how often it
// came in all. Records of other levels and records written outside any of them pass as they are.
// Thread-safe: records come from every thread; the objects are made and ended on any thread.
#pragma once

#include "framework/OMString.h"

#include <cstdint>

class RepeatedLogRecords {
public:
    RepeatedLogRecords();
    ~RepeatedLogRecords();
    RepeatedLogRecords(const RepeatedLogRecords&) = delete;
    RepeatedLogRecords& operator=(const RepeatedLogRecords&) = delete;

    // Whether the record of that level is to be written now (false: it was counted). Called for every record.
    static bool admit(int32_t level, const OMString& record);
    // How often the record came since the first of the living objects was made (0 outside them).
    static uint64_t count(const OMString& record);
};
