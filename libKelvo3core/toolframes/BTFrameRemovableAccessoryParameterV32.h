// BTFrameRemovableAccessoryParameterV32: the battery tool's "RAParameters" record, from interface version 32: 94
// bytes, big-endian: length 94 (0-1), the tool-dependent GUID of a battery-tool accessory (2-17, zero for another
// accessory), the accessory's GUID (18-33), its calibration date (34-41), its number (42-43), its description of at
// most 26 characters (44-69), the numeric block (70-90), a reserved 0 (91) and the CRC of bytes 0 to 91 (92-93,
// Crc16CCITTNimbra from 0).
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameRemovableAccessoryParameter.h"
#include "toolframes/BTPartialFrameDateTimeV32.h"
#include "toolframes/BTPartialFrameDescriptionV32.h"
#include "toolframes/BTPartialFrameGUIDV32.h"
#include "toolframes/BTPartialFrameRemovableAcccessoryParamNumDataV32.h"

#include <cstdint>

class BTFrameRemovableAccessoryParameterV32 : public BTFrameRemovableAccessoryParameter,
                                              public virtual Loggable,
                                              public BTPartialFrameRemovableAcccessoryParamNumDataV32,
                                              public BTPartialFrameGUIDV32,
                                              public BTPartialFrameDateTimeV32,
                                              public BTPartialFrameDescriptionV32 {
public:
    static constexpr uint32_t kRecordSize = 94;

    BTFrameRemovableAccessoryParameterV32() = default;
    ~BTFrameRemovableAccessoryParameterV32() override = default;

    // Appends the record and returns true; false, nothing appended, when a part of it cannot be written.
    bool build(RhpBinary& aBuffer, const RemovableAccessory& accessory) override;
    // 0 with the accessory set from the record; 8 for a buffer that is not 94 bytes long, 9 for a CRC that does not
    // match (both logged, the accessory untouched), or the status of a part that refuses its bytes.
    int32_t extract(RemovableAccessory& accessory, const RhpBinary& aBuffer) override;
};
