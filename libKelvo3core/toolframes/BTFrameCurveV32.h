// BTFrameCurveV32: reads the curve frame of a battery tool of API version 32 into a Curve: the header that ties
// the curve to its result, PSet and assembly process, the curve settings with the removable accessory and the
// ring bookkeeping, and the samples, which the tool writes into a circular byte ring and hands over whole.
//
// Frame (big-endian, offsets from the length field): GUIDs and ids at 2 to 63, the settings block at 64 (u32
// calibration, 21-byte accessory block at 68, ring end position at 92, start-block CRC at 94, final CRC at 96,
// sample count at 98, start step, start torque and record time at 100 to 105, sample period at 108, curve number at
// 110), the sample ring from 512 up to the CRC (RawCurveSize = L - 514 bytes) of 24-byte samples.
//
// The curve is the BytesCount = min(RawCurveSize, 48000) ring bytes before the end position, read circularly; its
// CRC is continued from the start-block CRC, from the start of the 512-byte block that holds its first byte (or,
// when it wraps inside the block of the end position, from the next block boundary), and must give the final CRC.
// Every ring byte read lies inside the RawCurveSize bytes of the ring: an end position beyond the ring is refused.
// Stateless: one object serves every call of a tool's session; not shared between threads.
#pragma once

#include "base/Loggable.h"
#include "base/RhpBinary.h"
#include "framework/OMString.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameCurve.h"
#include "toolframes/BTPartialFrameDateTimeV32.h"
#include "toolframes/BTPartialFrameGUIDV32.h"
#include "toolframes/BTPartialFrameRemovableAcccessoryParamNumDataV32.h"

#include <cstdint>
#include <vector>

class Curve;
class ToolParameters;

class BTFrameCurveV32 : public BTFrameCurve,
                        public BTPartialFrameRemovableAcccessoryParamNumDataV32,
                        public BTPartialFrameGUIDV32,
                        public BTPartialFrameDateTimeV32,
                        public virtual Loggable {
public:
    static constexpr uint32_t MAX_FRAME_SIZE = 48642;
    static constexpr uint32_t SETTINGS_OFFSET = 64;
    static constexpr uint32_t ACCESSORY_OFFSET = 68;
    static constexpr uint32_t RING_OFFSET = 512;
    // Bytes of the frame that are not ring: the head up to the ring and the CRC.
    static constexpr uint32_t NON_RING_SIZE = RING_OFFSET + 2;
    static constexpr uint32_t MAX_RAW_CURVE_SIZE = MAX_FRAME_SIZE - NON_RING_SIZE;
    static constexpr uint32_t SAMPLE_SIZE = 24;
    // BTFRAME_CURVE_V32_NB_MAX_BT_CURVE_MEASURE
    static constexpr uint32_t MAX_SAMPLES = 2000;
    static constexpr uint32_t MAX_CURVE_BYTES = MAX_SAMPLES * SAMPLE_SIZE;
    static constexpr uint32_t RING_BLOCK_SIZE = 512;

    // Where the curve lies in the ring and how its CRC begins.
    struct RingStart {
        uint32_t start = 0;
        uint16_t crc = 0;
        uint32_t skip = 0;
    };

    BTFrameCurveV32() = default;
    ~BTFrameCurveV32() override = default;

    // 1 <= size <= 48642.
    bool checkSize(uint32_t size) const override;
    // Envelope, then extractCurveBTData on the work area.
    int32_t extract(Curve& curve, const RhpBinary& aBuffer, ToolParameters& toolParameters, int32_t unitNumber,
                    int32_t spindleNumber) override;
    // Clears the curve, then the header and convert; fields are read at frame offsets.
    virtual int32_t extractCurveBTData(Curve& curve, uint16_t frameLength, const BTFieldCodec& frame,
                                       ToolParameters& toolParameters, int32_t unitNumber, int32_t spindleNumber);

    // Settings and samples.
    int32_t convert(Curve& curve, ToolParameters& toolParameters, const BTFieldCodec& frame, uint16_t frameLength,
                    int32_t unitNumber);

    // The ring start and the CRC's start for a curve of bytesCount bytes ending at recordPos in a ring of
    // rawCurveSize bytes (recordPos <= rawCurveSize).
    static RingStart locateCurve(const uint8_t* ring, uint32_t rawCurveSize, uint32_t bytesCount, uint32_t recordPos,
                                 uint16_t startBlockCrc);
    // Copies the curve's bytesCount ring bytes in recording order into samples and checks the end position and
    // the final CRC; 0, 7 ("Pos=") or 9 ("FinalCRC="), logged under the method "convert".
    int32_t copyCurve(const uint8_t* ring, uint32_t rawCurveSize, uint32_t bytesCount, uint32_t recordPos,
                      uint16_t startBlockCrc, uint16_t finalCrc, std::vector<uint8_t>& samples,
                      const OMString& fileField) const;

protected:
    // "[TU:<unit>]BTFrameCurveV32.cpp"
    static OMString prefixedFileField(int32_t unitNumber);
};
