// BTFrameLiveResultV42: the tool's "LiveResult" reference: a 26-byte summary of the tightening the tool has just
// run (date, type, general status and, for a tightening, the trends, torque, angle and current of its one step),
// decoded into a Result; and the 26 zero bytes that erase the live result in the tool. API versions 42 to 62.
// No length field, no CRC: the buffer is the record.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameLiveResult.h"
#include "toolframes/BTPartialFrameDateTimeV32.h"

#include <cstdint>

class BTFrameLiveResultV42 : public BTFrameLiveResult, public BTPartialFrameDateTimeV32, public virtual Loggable {
public:
    BTFrameLiveResultV42() = default;
    ~BTFrameLiveResultV42() override = default;

    // Appends 26 zero bytes; always true.
    bool buildEraseLiveResult(RhpBinary& aBuffer) override;
    // Resets aResult and fills it from the record; the tool parameters are not used. 8 for a buffer that is not
    // 26 bytes and 7 for a record without a live result (aResult untouched in both cases); 7 for an unknown
    // general status (aResult reset); otherwise the status of the date's partial frame.
    int32_t extract(Result& aResult, const RhpBinary& aBuffer, const ToolParameters& tool, int32_t unitNumber,
                    int32_t spindleNumber) override;
};
