/*
 * Decodes one stored curve record into a Curve. extract opens the envelope, extractCurveBTData
 * reads the identifying header, and convert reads the settings, unrolls the ring of samples and
 * scales them. copyCurve and locateCurve put the ring into recording order and check its CRC
 * before a sample is used. itsLayout supplies the offsets and limits by which record layouts
 * differ. Samples are then either appended in order or merged with two extra points. The curve is
 * filled step by step, so after a failure in the later stages it holds whatever was set until
 * then.
 */
#include "toolframes/BTFrameCurveReader.h"

#include "results/Curve.h"
#include "utilities/NumberFunctions.h"
#include "toolframes/BTFrameEnvelope.h"
#include "toolframes/BTFrameStatus.h"
#include "toolparams/RemovableAccessoryForBT.h"
#include "toolparams/ToolParameters.h"
#include "utilities/Crc16CCITTNimbra.h"
#include "utilities/TimeValue.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <type_traits>

namespace {
// This is 1/65536, which turns a fixed-point number with 16 fraction bits into a double: 98304
// becomes 1.5.
const double kCurveFixed16 = 0.0000152587890625;

// The field of T's width and signedness at the offset; 0 when it does not lie inside the fields.
template <typename T>
T fieldAt(const BTFieldCodec& fields, uint32_t offset)
{
    using Type = BTFieldCodec::Type;
    // Anything that is not one or two bytes wide falls through to the 32-bit types, so T must not
    // be wider than four bytes.
    const Type type = std::is_signed<T>::value ? (sizeof(T) == 1   ? Type::I8
                                                  : sizeof(T) == 2 ? Type::I16
                                                                   : Type::I32)
                                               : (sizeof(T) == 1   ? Type::U8
                                                  : sizeof(T) == 2 ? Type::U16
                                                                   : Type::U32);
    int64_t value = 0;
    fields.readField(offset, type, value);
    return static_cast<T>(value);
}

uint32_t ringBlockStart(uint32_t position)
{
    // Rounds down to a multiple of the block size; a position already on a boundary is returned
    // unchanged.
    return position - position % BTFrameCurveReader::RING_BLOCK_SIZE;
}

// One sample in model units.
struct CurveSample {
    double angle = 0;
    double current = 0;
    double overallAngle = 0;
    double speed = 0;
    double torque = 0;
    double torqueRate = 0;
    int32_t ctrlMarker = 0;
    int32_t mntrMarker = 0;

    // A marked sample must survive the merge: mergeCurveSamples lets an extra point replace a ring
    // sample only when both markers are 0.
    bool isMarked() const { return ctrlMarker != 0 || mntrMarker != 0; }
};

// The value of one raw unit of each channel, computed once per record.
struct ChannelScales {
    double angle = 0;
    double current = 0;
    double speed = 0;
    double torque = 0;
    double torqueRate = 0;
};

// A sample record's fields read through the bounded codec: a field outside the range reads as 0.
struct CheckedSampleFields {
    // Held by reference, so the codec must outlive this object.
    const BTFieldCodec& fields;
    uint32_t at;

    template <typename T>
    T field(uint32_t offset) const
    {
        return fieldAt<T>(fields, at + offset);
    }
};

// A sample record's fields read straight from its bytes, for a record known to lie wholly in memory (the
// curve's own copy of the ring, sampleSize bytes a record); the same values as CheckedSampleFields there.
struct WholeSampleFields {
    const uint8_t* record;

    template <typename T>
    T field(uint32_t offset) const
    {
        using Raw = typename std::make_unsigned<T>::type;
        // Assembled high byte first, then narrowed through the unsigned type to recover the sign:
        // bytes FF FE give 65534, which becomes -2 as int16_t.
        uint32_t value = 0;
        for (uint32_t k = 0; k < sizeof(T); ++k)
            value = (value << 8) | record[offset + k];
        return static_cast<T>(static_cast<Raw>(value));
    }
};

// The sample of the record in the layout's sample record (every field read lies in its sampleSize bytes).
template <typename Fields>
CurveSample curveSampleOf(const Fields& record, const BTCurveLayout& layout, const ChannelScales& scales)
{
    // The 24-byte record has 32-bit current and speed and a torque rate. Any other size is read
    // with 16-bit current and speed and no torque rate, its measured values ending before byte 14.
    const bool wide = layout.sampleSize == 24;
    double torque = record.template field<int16_t>(0) * scales.torque;
    double angle = record.template field<int32_t>(2) * scales.angle;
    double current = (wide ? record.template field<int32_t>(6) : record.template field<int16_t>(6)) * scales.current;
    double speed = (wide ? record.template field<int32_t>(10) : record.template field<int16_t>(8)) * scales.speed;
    double overallAngle = record.template field<int32_t>(wide ? 14 : 10) * scales.angle;
    double torqueRate = wide ? record.template field<int32_t>(18) * scales.torqueRate : 0.0;
    // Rounding comes after scaling, so it works on model units: an angle of 12.34 is stored as
    // 12.3.
    if (layout.roundsSamples) {
        torque = roundHalfUpToDecimals(torque, 4);
        angle = roundHalfUpToDecimals(angle, 1);
        current = roundHalfUpToDecimals(current, 3);
        speed = roundHalfUpToDecimals(speed, 2);
        overallAngle = roundHalfUpToDecimals(overallAngle, 1);
        torqueRate = roundHalfUpToDecimals(torqueRate, 4);
    }
    CurveSample s;
    s.torque = torque;
    s.angle = angle;
    s.current = current;
    s.speed = speed;
    s.overallAngle = overallAngle;
    s.torqueRate = torqueRate;
    // The markers are the last two bytes whatever the size, bytes 22 and 23 of a 24-byte record.
    s.ctrlMarker = record.template field<uint8_t>(layout.sampleSize - 2);
    s.mntrMarker = record.template field<uint8_t>(layout.sampleSize - 1);
    return s;
}

// The sample at the offset of the bytes, in the layout's sample record.
CurveSample curveSampleAt(const BTFieldCodec& bytes, uint32_t at, const BTCurveLayout& layout,
                          const ChannelScales& scales)
{
    return curveSampleOf(CheckedSampleFields{bytes, at}, layout, scales);
}

// The ring samples of the curve's copy, converted as they are asked for.
class RingSamples {
public:
    // Keeps a pointer and two references and copies nothing, so the bytes, the layout and the
    // scales must outlive this object.
    RingSamples(const uint8_t* bytes, uint32_t count, const BTCurveLayout& layout, const ChannelScales& scales)
        : itsBytes(bytes), itsCount(count), itsLayout(layout), itsScales(scales)
    {
    }

    uint32_t size() const { return itsCount; }
    // j < size().
    CurveSample operator[](uint32_t j) const
    {
        return curveSampleOf(WholeSampleFields{itsBytes + j * itsLayout.sampleSize}, itsLayout, itsScales);
    }

private:
    const uint8_t* itsBytes;
    uint32_t itsCount;
    const BTCurveLayout& itsLayout;
    const ChannelScales& itsScales;
};

void storeCurveSample(Curve& curve, const CurveSample& s, uint32_t position)
{
    // Positions beyond the curve's buffer are dropped silently, and the test is made before the
    // position is narrowed to 16 bits.
    if (position >= Curve::kBufferSize)
        return;
    curve.setCurvePoint(s.angle, s.current, s.overallAngle, s.speed, s.torque, s.torqueRate, s.ctrlMarker, s.mntrMarker,
                        static_cast<uint16_t>(position), 0.0, 0.0);
}

// An extra point record: its sample, the sample index it belongs to and where it goes.
struct ExtraCurvePoint {
    CurveSample sample;
    // Wider than the stored 16 bits so that it compares directly with ring indexes, which can be
    // negative.
    int64_t sampleIndex = 0;
    // A value other than 1 or 2 matches neither loop of the merge, and the point is left out.
    uint8_t placement = 0;
};

// Places the ring samples and the extra points by sample index: an extra point with placement 1 goes before its
// ring sample, which it replaces when that sample carries no marker; one with placement 2 goes after it, or in
// its place when the ring sample carries no marker and nothing was placed before it. At most 2004 positions.
void mergeCurveSamples(Curve& curve, const RingSamples& ring, const ExtraCurvePoint (&extra)[2], uint32_t measNb,
                       uint32_t storedPointCount, uint32_t sampleIndexEnd, uint32_t countLimit)
{
    const uint32_t bufferSize = Curve::kBufferSize;
    // n is the number of positions the curve will have and i the next one to write; both move as
    // extra points are inserted or replace a sample.
    uint32_t n = std::min(measNb, countLimit);
    uint32_t i = 0;
    // Gives the sample index of the first ring sample: with sampleIndexEnd 500 and measNb 100 it
    // is 399, and the last sample has 498. With sampleIndexEnd 10 it is -91, which signed
    // arithmetic keeps from wrapping to a large index that matches nothing sensible.
    const int64_t firstIndex = static_cast<int64_t>(sampleIndexEnd) - 1 - static_cast<int64_t>(measNb);
    for (uint32_t j = 0; j < ring.size() && i < n; ++j) {
        const int64_t index = firstIndex + j;
        const CurveSample sample = ring[j];
        bool placed = false;
        for (const ExtraCurvePoint& e : extra) {
            // With i = 5 and n = 100 the point is stored at 5, i becomes 6 and n becomes 101,
            // which leaves room for the ring sample behind it.
            if (i < n && e.placement == 1 && e.sampleIndex == index) {
                storeCurveSample(curve, e.sample, i);
                ++i;
                placed = true;
                if (n <= bufferSize - 1)
                    ++n;
            }
        }
        if (i < n) {
            if (placed && !sample.isMarked()) {
                // The extra point takes the place of this unmarked sample. Continuing the numbers
                // above, i returns to 5 and n to 100, and the increment at the loop's end moves on
                // to 6.
                --i;
                --n;
            } else {
                storeCurveSample(curve, sample, i);
            }
        }
        for (const ExtraCurvePoint& e : extra) {
            if (i >= n)
                break;
            if (e.placement != 2 || e.sampleIndex != index)
                continue;
            // If something must be kept at i, the point goes one position further and the count
            // grows while the buffer has room. Otherwise i is not moved, and the store below
            // overwrites the unmarked ring sample. Setting placed afterwards makes a second point
            // for the same index go behind the first.
            if (placed || sample.isMarked()) {
                ++i;
                if (n < bufferSize)
                    ++n;
            }
            if (i >= n)
                break;
            storeCurveSample(curve, e.sample, i);
            placed = true;
        }
        ++i;
    }
    // The whole range is shown when the stored count covers it or a start torque is set. Otherwise
    // inserted points push the oldest positions out of the window: n = 101 with 100 stored points
    // gives first index 1 and count 100. The start torque is read back from the curve, so convert
    // must set it before the merge.
    if (storedPointCount >= n || curve.getRCurveSettingsStartTorque() != 0.0) {
        curve.setUiFirstPointIndex(0);
        curve.setUiCurvePointCount(n);
    } else {
        curve.setUiFirstPointIndex(std::min<uint32_t>(n - storedPointCount, 2));
        curve.setUiCurvePointCount(storedPointCount);
    }
}
} // namespace

bool BTFrameCurveReader::checkSize(uint32_t size) const
{
    return size >= 1 && size <= MAX_FRAME_SIZE;
}

int32_t BTFrameCurveReader::extract(Curve& curve, const RhpBinary& aBuffer, ToolParameters& toolParameters,
                                    int32_t unitNumber, int32_t spindleNumber)
{
    BTFrameEnvelope envelope(MAX_FRAME_SIZE);
    const OMString fileField = prefixedFileField(unitNumber);
    const int32_t opened = envelope.open(aBuffer, *this, fileField.c_str());
    // Returns before the curve is touched, so a record whose envelope does not open leaves the
    // earlier curve content in place.
    if (opened != BTFrameStatus::SUCCESS)
        return opened;
    return extractCurveBTData(curve, envelope.getDeclaredLength(), envelope.fields(), toolParameters, unitNumber,
                              spindleNumber);
}

int32_t BTFrameCurveReader::extractCurveBTData(Curve& curve, uint16_t frameLength, const BTFieldCodec& frame,
                                               ToolParameters& toolParameters, int32_t unitNumber,
                                               int32_t spindleNumber)
{
    const BTCurveLayout& layout = itsLayout;
    // Must come before any setter, or values of an earlier record would remain in fields this
    // layout does not carry.
    curve.resetToDefault();
    curve.setUiTUId(static_cast<uint32_t>(unitNumber));
    curve.setUiCurveSpindleId(static_cast<uint32_t>(spindleNumber));
    const double maximum = toolParameters.getItsToolCharacteristics().getRToolMaximumTorque();
    // Only a warning: decoding goes on, and the digits are still derived from this maximum.
    if (maximum <= 0.0) {
        const OMString fileField = prefixedFileField(unitNumber);
        KLOG(Loggable::WARNING, fileField.c_str(), "extractCurveBTData", "rMaxTorque negative or null");
    }
    curve.setUiNbDigits(decimalsForMagnitude(maximum));

    // The header lies inside the work area, which is larger than any header.
    int32_t status = extractGUID(&curve.getSCurveGUID(), frame.getData() + 2);
    // Each step runs only while the status is SUCCESS, and the first failure is returned after the
    // chain. The date starts at 18, right behind the 16-byte GUID at 2.
    if (status == BTFrameStatus::SUCCESS) {
        TimeValue date;
        status = extractDateTime(&date, frame.getData() + 18);
        curve.setTCurveDate(date);
    }
    // Offset 0 means that the layout lacks the field; calibrationDivisor, storedPointCount,
    // elapsedTime and extraPoint0 follow the same convention.
    if (status == BTFrameStatus::SUCCESS && layout.resultType != 0)
        curve.setTResultType(fieldAt<uint16_t>(frame, layout.resultType));
    if (status == BTFrameStatus::SUCCESS)
        status = extractGUID(&curve.getSPsetGUID(), frame.getData() + layout.psetGuid);
    if (status == BTFrameStatus::SUCCESS)
        status = extractGUID(&curve.getSResultGUID(), frame.getData() + layout.resultGuid);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    curve.setUiAPId(fieldAt<uint16_t>(frame, layout.apId));
    curve.setUiPsetId(fieldAt<uint16_t>(frame, layout.psetId));
    curve.setBGlobalReport(fieldAt<uint8_t>(frame, layout.globalReport) != 0);
    return convert(curve, toolParameters, frame, frameLength, unitNumber);
}

int32_t BTFrameCurveReader::convert(Curve& curve, ToolParameters& toolParameters, const BTFieldCodec& frame,
                                    uint16_t frameLength, int32_t unitNumber)
{
    const BTCurveLayout& layout = itsLayout;
    const OMString fileField = prefixedFileField(unitNumber);
    const char* const method = "convert";

    const ToolIdentification& identification = toolParameters.getItsToolIdentification();
    curve.setSToolManufacturerName(identification.getSManufacturerName());
    curve.setSToolModel(identification.getSModel());
    curve.setSToolSerialNumber(identification.getSSerialNumber());
    curve.setSToolComment(identification.getSUserComment());

    // The accessory stored in the record replaces the one in toolParameters. That change outlives
    // the call, even when a later check refuses the curve.
    RemovableAccessoryForBT accessory;
    extractRemovableAccessoryParamNumData(accessory, frame.getData() + layout.accessory);
    toolParameters.setItsRemovableAccessory(accessory);

    // A calibration of 98304 is 1.5; with an accessory coefficient of 2 the result is 3. A divisor
    // of 131072, which is 2.0, then brings it to 1.5. A zero divisor is skipped, leaving the
    // coefficient undivided.
    double torqueCoefficient = static_cast<double>(fieldAt<uint32_t>(frame, layout.calibration)) * kCurveFixed16
                               * accessory.getRCalibrationValueCoeff();
    if (layout.calibrationDivisor != 0) {
        const uint32_t divisor = fieldAt<uint32_t>(frame, layout.calibrationDivisor);
        if (divisor != 0)
            torqueCoefficient /= static_cast<double>(divisor) * kCurveFixed16;
    }

    curve.setRCurveSettingsStartTorque(roundHalfUpToDecimals(
        toolParameters.getOSKATorque(fieldAt<int16_t>(frame, layout.startTorque), torqueCoefficient),
        layout.startTorqueDecimals));
    curve.setUiCurveSettingsStartStepId(fieldAt<int16_t>(frame, layout.startStep));
    // The sign is extended before the value becomes unsigned, so a stored -1 is passed on as
    // 4294967295.
    curve.setRCurveSettingsRecordTime(toolParameters.getOSKATime(
        static_cast<uint32_t>(static_cast<int32_t>(fieldAt<int16_t>(frame, layout.recordTime)))));

    const uint32_t measNb = fieldAt<uint16_t>(frame, layout.measNb);
    const bool hasStoredCount = layout.storedPointCount != 0;
    const uint32_t storedPointCount = hasStoredCount ? fieldAt<uint16_t>(frame, layout.storedPointCount) : 0;
    // More stored points than measured ones are accepted, fewer are not. Layouts without the count
    // skip this test and use 0.
    if (hasStoredCount && storedPointCount < measNb) {
        KLOG(Loggable::ERROR, fileField.c_str(), method,
             OMString::format("Incorrect Point Count =%u / %u", measNb, storedPointCount));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    // Logged without stopping; for layouts with extra points, the limit is applied later as
    // countLimit of mergeCurveSamples.
    if (measNb > MAX_SAMPLES) {
        if (layout.countLimitWording == BTCurveLayout::CountLimitWording::ReceiveLimit)
            KLOG(Loggable::ERROR, fileField.c_str(), method,
                 OMString::format("Limit number of point to BTFRAME_CURVE_V32_NB_MAX_BT_CURVE_MEASURE - receive %u",
                                  MAX_SAMPLES));
        else
            KLOG(Loggable::ERROR, fileField.c_str(), method,
                 "uiCurvePointCount > BTFRAME_CURVE_V32_NB_MAX_BT_CURVE_MEASURE , limit number of point to "
                 "BTFRAME_CURVE_V32_NB_MAX_BT_CURVE_MEASURE");
    }

    const uint32_t samplePeriod = fieldAt<uint16_t>(frame, layout.samplePeriod);
    // The product stays within 32 bits: the largest period, 65535, gives 1638375000.
    curve.setUiCurvePointDuration(static_cast<uint32_t>(toolParameters.getOSKATime(samplePeriod * 25000u)));
    curve.setUiCurveNb(layout.curveNumberIs32Bits ? fieldAt<uint32_t>(frame, layout.curveNumber)
                                                  : fieldAt<uint16_t>(frame, layout.curveNumber));
    if (layout.elapsedTime != 0)
        curve.setRCurveTimeElapsed(toolParameters.getOSKATime(fieldAt<uint32_t>(frame, layout.elapsedTime)));

    // A ring beyond the work area (a length field above the largest record) is refused like one beyond the bound.
    const int32_t rawCurveSize = static_cast<int32_t>(frameLength) - static_cast<int32_t>(NON_RING_SIZE);
    // The size is signed so that a frame shorter than NON_RING_SIZE shows as negative instead of
    // wrapping. The view is then asked for zero bytes and the test below refuses the record; a
    // ring of exactly 0 bytes passes.
    const BTFieldCodec ring = frame.view(RING_OFFSET, rawCurveSize < 0 ? 0u : static_cast<uint32_t>(rawCurveSize));
    if (rawCurveSize < 0 || rawCurveSize > layout.maxRawCurveSize
        || ring.getSize() != static_cast<uint32_t>(rawCurveSize)) {
        KLOG(Loggable::ERROR, fileField.c_str(), method,
             OMString::format("Incorrect calculated RawCurveSize=%d", rawCurveSize));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const uint32_t ringSize = static_cast<uint32_t>(rawCurveSize);
    // Without a stored count the ring is cut to the layout's maximum. With one, the count decides
    // how much is wanted, and a result above the maximum is refused rather than cut.
    uint32_t bytesCount = std::min(ringSize, layout.maxCurveBytes);
    if (hasStoredCount) {
        bytesCount = std::min(ringSize, layout.sampleSize * storedPointCount);
        if (bytesCount > layout.maxCurveBytes) {
            KLOG(Loggable::ERROR, fileField.c_str(), method,
                 OMString::format("BytesCount=%u > sizeof(pExtractedCurve->Points)=%u", bytesCount,
                                  layout.maxCurveBytes));
            return BTFrameStatus::INVALID_CONTENT;
        }
    }

    // Every byte of the copy is written by copyCurve before it is read.
    const std::unique_ptr<uint8_t[]> bytes(new uint8_t[bytesCount != 0 ? bytesCount : 1]);
    // Has to succeed before any sample is converted, because the copy is uninitialised until then.
    int32_t status = copyCurve(ring.getData(), ringSize, bytesCount, fieldAt<uint16_t>(frame, layout.recordPos),
                               fieldAt<uint16_t>(frame, layout.startBlockCrc),
                               fieldAt<uint16_t>(frame, layout.finalCrc), bytes.get(), fileField);
    if (status != BTFrameStatus::SUCCESS)
        return status;

    if (bytesCount % layout.sampleSize != 0) {
        KLOG(Loggable::ERROR, fileField.c_str(), method,
             OMString::format("BytesCount=%u not multiple of sizeof(%s)=%u", bytesCount, layout.sampleName,
                              layout.sampleSize));
        return BTFrameStatus::INVALID_CONTENT;
    }
    const uint32_t pointCount = bytesCount / layout.sampleSize;
    // A stored count above measNb passes only if the ring is the limit: with 24-byte samples,
    // measNb 100 and 120 stored points, a ring of 2400 bytes gives 100 points and is accepted,
    // while one of 2880 bytes gives 120 and is refused.
    if (pointCount != measNb) {
        KLOG(Loggable::ERROR, fileField.c_str(), method,
             OMString::format("pExtractedCurve->PointCount=%u != measNb=%u", pointCount, measNb));
        return BTFrameStatus::INVALID_CONTENT;
    }

    // The conversions are treated as linear: the value of one raw unit is asked for once and
    // multiplied by the raw reading of each sample.
    ChannelScales scales;
    scales.angle = toolParameters.getOSKAAngle(1);
    // Turning the sign here reverses both the angle and the overall angle, since both use this
    // scale.
    if (layout.anglesFollowRotationDirection && toolParameters.convertRotationDirection(0) != 0)
        scales.angle = -scales.angle;
    scales.current = toolParameters.getOSKACurrent(1);
    scales.speed = toolParameters.getOSKASpeed(1);
    scales.torque = toolParameters.getOSKATorque(1, torqueCoefficient);
    if (layout.sampleSize == 24)
        scales.torqueRate = toolParameters.getOSKATorqueRate(1, torqueCoefficient);

    // pointCount whole sample records: bytesCount is a multiple of the sample size.
    const RingSamples ringSamples(bytes.get(), pointCount, layout, scales);
    // Without extra points the samples are simply appended in recording order, and the first index
    // and point count are not set here.
    if (layout.extraPoint0 == 0) {
        for (uint32_t j = 0; j < pointCount; ++j) {
            const CurveSample s = ringSamples[j];
            curve.addCurvePoint(s.angle, s.current, s.overallAngle, s.speed, s.torque, s.torqueRate, s.ctrlMarker,
                                s.mntrMarker, 0.0, 0.0);
        }
        return BTFrameStatus::SUCCESS;
    }

    ExtraCurvePoint extra[2];
    const uint32_t extraOffsets[2] = {layout.extraPoint0, layout.extraPoint1};
    for (uint32_t r = 0; r < 2; ++r) {
        // The extra points lie in the frame outside the ring copy, so they are read through the
        // bounded codec. Behind a 24-byte sample, the index is at byte 24 and the placement at
        // byte 26.
        extra[r].sample = curveSampleAt(frame, extraOffsets[r], layout, scales);
        extra[r].sampleIndex = fieldAt<uint16_t>(frame, extraOffsets[r] + layout.sampleSize);
        extra[r].placement = fieldAt<uint8_t>(frame, extraOffsets[r] + layout.sampleSize + 2);
    }
    mergeCurveSamples(curve, ringSamples, extra, measNb, storedPointCount,
                      fieldAt<uint16_t>(frame, layout.sampleIndexEnd), MAX_SAMPLES);
    return BTFrameStatus::SUCCESS;
}

BTFrameCurveReader::RingStart BTFrameCurveReader::locateCurve(const uint8_t* ring, uint32_t rawCurveSize,
                                                              uint32_t bytesCount, uint32_t recordPos,
                                                              uint16_t startBlockCrc)
{
    RingStart where;
    // The curve ends at recordPos. With recordPos 3000 and 2400 bytes it starts at 600; with
    // recordPos 1000 in a ring of 4800 it wraps and starts at 3400. copyCurve has already ensured
    // that bytesCount fits the ring, so the second sum cannot drop below zero.
    if (bytesCount <= recordPos) {
        where.start = recordPos - bytesCount;
    } else {
        where.start = rawCurveSize + recordPos - bytesCount;
        // The start lies in, or right at the end of, the block where recording stopped, so newer
        // bytes may have replaced that block's beginning. The given CRC is then applied from the
        // next block boundary: a start 10 bytes before it gives a skip of 10, and those bytes stay
        // outside the CRC.
        if (where.start <= ringBlockStart(recordPos) + RING_BLOCK_SIZE) {
            where.crc = startBlockCrc;
            where.skip = where.start % RING_BLOCK_SIZE == 0 ? 0 : RING_BLOCK_SIZE - where.start % RING_BLOCK_SIZE;
            return where;
        }
    }
    // In the other cases the given CRC belongs to the block's beginning, so the older ring bytes
    // between there and the start are run through it first.
    const uint32_t blockStart = ringBlockStart(where.start);
    where.crc = Crc16CCITTNimbra::compute(startBlockCrc, ring + blockStart, where.start - blockStart);
    return where;
}

int32_t BTFrameCurveReader::copyCurve(const uint8_t* ring, uint32_t rawCurveSize, uint32_t bytesCount,
                                      uint32_t recordPos, uint16_t startBlockCrc, uint16_t finalCrc, uint8_t* samples,
                                      const OMString& fileField) const
{
    // Messages carry the name of the calling method, not of this one.
    const char* const method = "convert";
    // An end position beyond the ring would steer the reads past it.
    if (recordPos > rawCurveSize || bytesCount > rawCurveSize) {
        KLOG(Loggable::ERROR, fileField.c_str(), method,
             OMString::format("Pos=%u != uiRecordPos=%u && != RawCurveSize=%u", recordPos, recordPos, rawCurveSize));
        return BTFrameStatus::INVALID_CONTENT;
    }
    const RingStart where = locateCurve(ring, rawCurveSize, bytesCount, recordPos, startBlockCrc);
    // The curve in recording order: from its start up to the end of the ring, then from the ring's beginning;
    // its CRC continues over the copy after the bytes to skip.
    const uint32_t head = std::min(bytesCount, rawCurveSize - where.start);
    // With a ring of 4800, start 3400 and 2400 bytes, head is 1400 and the other 1000 bytes come
    // from offset 0.
    if (head > 0)
        std::memcpy(samples, ring + where.start, head);
    if (bytesCount > head)
        std::memcpy(samples + head, ring, bytesCount - head);
    const uint32_t pos = bytesCount > head ? bytesCount - head : where.start + head;
    // Limited to the curve's length so that the subtraction below cannot wrap; a curve shorter
    // than the skip adds no bytes to the CRC.
    const uint32_t skip = std::min(where.skip, bytesCount);
    const uint16_t crc = Crc16CCITTNimbra::compute(where.crc, samples + skip, bytesCount - skip);
    // Ending at the ring's end is accepted too: with recordPos 0 the curve is the last bytesCount
    // bytes, and pos equals rawCurveSize.
    if (pos != recordPos && pos != rawCurveSize) {
        KLOG(Loggable::ERROR, fileField.c_str(), method,
             OMString::format("Pos=%u != uiRecordPos=%u && != RawCurveSize=%u", pos, recordPos, rawCurveSize));
        return BTFrameStatus::INVALID_CONTENT;
    }
    // The samples are already copied at this point, so the caller must rely on the status and not
    // on the buffer.
    if (crc != finalCrc) {
        KLOG(Loggable::ERROR, fileField.c_str(), method,
             OMString::format("FinalCRC=%u != CRC=%u", uint32_t(finalCrc), uint32_t(crc)));
        return BTFrameStatus::INCORRECT_CRC;
    }
    return BTFrameStatus::SUCCESS;
}

OMString BTFrameCurveReader::prefixedFileField(int32_t unitNumber) const
{
    // Unit 3 gives "[TU:3]" followed by the layout's file name. Callers hold the string in a local
    // variable because the log calls take its c_str() pointer.
    return OMString::format("[TU:%d]", unitNumber) + itsLayout.fileName;
}
