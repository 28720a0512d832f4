// BTFrameResult: the codec interface of the battery tool's stored tightening result record; one concrete codec per
// record layout, named after the interface version that introduced the layout. No data. A build returns true when it
// appended its record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe:
// used on the thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class Result;
class ToolParameters;

class BTFrameResult {
public:
    BTFrameResult() = default;
    BTFrameResult(const BTFrameResult&) = delete;
    BTFrameResult& operator=(const BTFrameResult&) = delete;
    virtual ~BTFrameResult() = default;

    // True when 1 <= size <= the version's largest result record.
    virtual bool checkSize(uint32_t size) const = 0;
    // Decodes the record into result; installs the record's accessory into tool; corrupted is set when the record is
    // refused.
    virtual int32_t extract(Result& result, const RhpBinary& aBuffer, ToolParameters& tool, int32_t unitNumber,
                            int32_t spindleNumber, int32_t& corrupted)
        = 0;
};
