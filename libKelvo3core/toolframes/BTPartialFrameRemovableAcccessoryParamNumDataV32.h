// BTPartialFrameRemovableAcccessoryParamNumDataV32: writes and reads the 21-byte numeric block of a removable
// accessory that the accessory, result and curve records of the battery tool carry (big-endian, two's complement):
//   0 s32 calibration coefficient x 65536      4 s32 torque/current factor x 65536    8 s32 gear ratio x 10000
//  12 s16 efficiency x 10000                  14 s16 maximum input torque x 10       16 u8 inverter (not 0 = true)
//  17 u8 reindex maximum torque               18 u8 reindex maximum speed (truncated) 19 s8 rotation direction
//  20 u8 tube-nut accessory (not 0 = true)
// Written values are rounded half up to whole numbers and stored in the field's width (low bits kept). The
// accessory's other attributes travel in the records' own fields. No data.
// Not thread-safe: used on the thread of the record codec that inherits it.
#pragma once

#include <cstdint>

class RemovableAccessory;

class BTPartialFrameRemovableAcccessoryParamNumDataV32 {
public:
    static constexpr uint32_t kBlockSize = 21;

    BTPartialFrameRemovableAcccessoryParamNumDataV32() = default;
    virtual ~BTPartialFrameRemovableAcccessoryParamNumDataV32() = default;

    // Writes the 21 bytes at block; always true. The caller guarantees 21 bytes there.
    virtual bool buildRemovableAccessoryParamNumData(uint8_t* block, const RemovableAccessory& accessory) const;
    // Sets the ten attributes of the block from the 21 bytes at block; always 0.
    virtual int32_t extractRemovableAccessoryParamNumData(RemovableAccessory& accessory, const uint8_t* block) const;
};
