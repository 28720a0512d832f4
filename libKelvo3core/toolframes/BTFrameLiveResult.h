// BTFrameLiveResult: the codec interface of the battery tool's live result; one concrete codec per record layout,
// named after the interface version that introduced the layout. No data. A build returns true when it appended its
// record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe: used on the
// thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class Result;
class ToolParameters;

class BTFrameLiveResult {
public:
    BTFrameLiveResult() = default;
    BTFrameLiveResult(const BTFrameLiveResult&) = delete;
    BTFrameLiveResult& operator=(const BTFrameLiveResult&) = delete;
    virtual ~BTFrameLiveResult() = default;

    // The request that erases the live result.
    virtual bool buildEraseLiveResult(RhpBinary& aBuffer) = 0;
    // tool is not used by the record.
    virtual int32_t extract(Result& result, const RhpBinary& aBuffer, const ToolParameters& tool, int32_t unitNumber,
                            int32_t spindleNumber)
        = 0;
};
