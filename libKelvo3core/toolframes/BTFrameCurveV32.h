// BTFrameCurveV32: reads the curve frame of a battery tool of API version 32 into a Curve: the header that ties
// the curve to its result, PSet and assembly process, the curve settings with the removable accessory and the
// ring bookkeeping, and the samples, which the tool writes into a circular byte ring and hands over whole.
//
// Frame (big-endian, offsets from the length field): GUIDs and ids at 2 to 63, the settings block at 64 (u32
// calibration, 21-byte accessory block at 68, ring end position at 92, start-block CRC at 94, final CRC at 96,
// sample count at 98, start step, start torque and record time at 100 to 105, sample period at 108, curve number at
// 110), the sample ring from 512 up to the CRC (RawCurveSize = L - 514 bytes) of 24-byte samples, each channel
// rounded half-up before it is stored. The decoding is BTFrameCurveReader's.
// Stateless: one object serves every call of a tool's session; not shared between threads.
#pragma once

#include "toolframes/BTFrameCurveReader.h"

class BTFrameCurveV32 : public BTFrameCurveReader {
public:
    BTFrameCurveV32();
    ~BTFrameCurveV32() override = default;
};
