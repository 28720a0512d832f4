// BTFrameADCDriver3V32: reads the battery tool's "ADCDriver3" record: 16 bytes, eight big-endian unsigned words,
// stored zero-extended into the values 2, 8, 1, 3, 4, 7, 6, 5 of ADCDriver3BT in record order. Every interface
// version. No length field, no checksum.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameADCDriver3.h"

#include <cstdint>

class BTFrameADCDriver3V32 : public BTFrameADCDriver3, public virtual Loggable {
public:
    BTFrameADCDriver3V32() = default;
    ~BTFrameADCDriver3V32() override = default;

    // 0 with the eight values set; 8 (logged), the values kept, for a buffer of another length.
    int32_t extract(ADCDriver3BT& readings, const RhpBinary& aBuffer) override;
};
