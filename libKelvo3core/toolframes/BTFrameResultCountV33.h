// BTFrameResultCountV33: reads the words of the tool's "ResultCount" reference for API versions 33 to 36 and 40
// to 45: 8 bytes, the result count, the OK curve count and the 32-bit total result count (high word first); no
// NOK curve count, curves not counted by type.
// Every word is stored least significant byte first. No length field, no CRC: the buffer is the record.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "toolframes/BTFrameResultCount.h"

#include <cstdint>

class BTFrameResultCountV33 : public BTFrameResultCount {
public:
    BTFrameResultCountV33() = default;
    ~BTFrameResultCountV33() override = default;

    // 0 with the counts of the record; 8 (logged) for a buffer of any other length, with the result, OK curve
    // and total counts set to 0.
    int32_t extract(uint32_t& results, uint32_t& okCurves, uint32_t& nokCurves, bool& curvesByType, uint32_t& total,
                    const RhpBinary& aBuffer) override;
};
