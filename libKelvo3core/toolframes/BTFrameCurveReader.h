// BTFrameCurveReader: the one reader of the battery tool's curve records, run by every curve codec on the codec's
// BTCurveLayout. A record is [u16 L][header][settings and ring bookkeeping][sample ring from 512 up to the CRC]
// [u16 CRC]; the curve is the last BytesCount ring bytes before the end position, read circularly, and its own
// CRC, continued from the start-block CRC, must give the final CRC. Versions with extra point records place each
// one before or after the ring sample whose sample index it names, or in its place.
//
// Every read is bounded: fields by the work area of 48642 bytes, ring bytes by the RawCurveSize bytes of the ring
// (an end position beyond the ring is refused with 7), samples by the curve's buffers. The curve's uiTUId is the
// unit number and its uiCurveSpindleId the spindle number, in every version.
// Stateless: one object serves every call of a tool's session; not shared between threads.
#pragma once

#include "base/Loggable.h"
#include "base/RhpBinary.h"
#include "framework/OMString.h"
#include "toolframes/BTCurveLayout.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameCurve.h"
#include "toolframes/BTPartialFrameDateTimeV32.h"
#include "toolframes/BTPartialFrameGUIDV32.h"
#include "toolframes/BTPartialFrameRemovableAcccessoryParamNumDataV32.h"

#include <cstdint>
#include <vector>

class Curve;
class ToolParameters;

class BTFrameCurveReader : public BTFrameCurve,
                           public BTPartialFrameRemovableAcccessoryParamNumDataV32,
                           public BTPartialFrameGUIDV32,
                           public BTPartialFrameDateTimeV32,
                           public virtual Loggable {
public:
    static constexpr uint32_t MAX_FRAME_SIZE = 48642;
    static constexpr uint32_t RING_OFFSET = 512;
    // Bytes of the frame that are not ring: the head up to the ring and the CRC.
    static constexpr uint32_t NON_RING_SIZE = RING_OFFSET + 2;
    // BTFRAME_CURVE_V32_NB_MAX_BT_CURVE_MEASURE
    static constexpr uint32_t MAX_SAMPLES = 2000;
    static constexpr uint32_t RING_BLOCK_SIZE = 512;

    // Where the curve lies in the ring and how its CRC begins.
    struct RingStart {
        uint32_t start = 0;
        uint16_t crc = 0;
        uint32_t skip = 0;
    };

    explicit BTFrameCurveReader(const BTCurveLayout& layout) : itsLayout(layout) {}
    ~BTFrameCurveReader() override = default;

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

    const BTCurveLayout& getLayout() const { return itsLayout; }

    // The ring start and the CRC's start for a curve of bytesCount bytes ending at recordPos in a ring of
    // rawCurveSize bytes (bytesCount, recordPos <= rawCurveSize).
    static RingStart locateCurve(const uint8_t* ring, uint32_t rawCurveSize, uint32_t bytesCount, uint32_t recordPos,
                                 uint16_t startBlockCrc);

protected:
    // "[TU:<unit>]" + the layout's file name.
    OMString prefixedFileField(int32_t unitNumber) const;

private:
    // Copies the curve's ring bytes in recording order into the bytesCount bytes of samples and checks the end position and the final CRC: 0, 7, 9.
    int32_t copyCurve(const uint8_t* ring, uint32_t rawCurveSize, uint32_t bytesCount, uint32_t recordPos,
                      uint16_t startBlockCrc, uint16_t finalCrc, uint8_t* samples, const OMString& fileField) const;

    const BTCurveLayout& itsLayout;
};
