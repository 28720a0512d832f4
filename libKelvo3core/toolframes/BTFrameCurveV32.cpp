#include "toolframes/BTFrameCurveV32.h"

#include "results/Curve.h"
#include "toolframes/BTDecimals.h"
#include "toolframes/BTFrameEnvelope.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTLayoutDecoder.h"
#include "toolframes/BTLayoutRow.h"
#include "toolparams/RemovableAccessoryForBT.h"
#include "toolparams/ToolParameters.h"
#include "utilities/Crc16CCITTNimbra.h"
#include "utilities/TimeValue.h"

namespace {
const char* const kUnit = "BTFrameCurveV32.cpp";

using Type = BTFieldCodec::Type;
using Conv = BTRawUnits::Conversion;
typedef BTLayoutRow<Curve> CurveRow;

// The ids and the report of the header (frame offsets).
const CurveRow kHeader[] = {
    {58, Type::U16, Conv::None, 1.0, [](Curve& c, int64_t raw, double) { c.setUiAPId(uint32_t(raw)); }},
    {60, Type::U16, Conv::None, 1.0, [](Curve& c, int64_t raw, double) { c.setUiPsetId(uint32_t(raw)); }},
    {63, Type::U8, Conv::None, 1.0, [](Curve& c, int64_t raw, double) { c.setBGlobalReport(raw != 0); }},
};

// Start torque and start step of the settings block (frame offsets).
const CurveRow kSettings[] = {
    {102, Type::I16, Conv::Torque, 1.0,
     [](Curve& c, int64_t, double v) { c.setRCurveSettingsStartTorque(BTDecimals::roundToDecimals(v, 4)); }},
    {100, Type::I16, Conv::None, 1.0, [](Curve& c, int64_t raw, double) { c.setUiCurveSettingsStartStepId(int32_t(raw)); }},
};

// Offsets of the ring bookkeeping.
const uint32_t kRecordPosOffset = 92;
const uint32_t kStartBlockCrcOffset = 94;
const uint32_t kFinalCrcOffset = 96;
const uint32_t kMeasNbOffset = 98;
const uint32_t kRecordTimeOffset = 104;
const uint32_t kSamplePeriodOffset = 108;
const uint32_t kCurveNumberOffset = 110;

uint16_t u16At(const BTFieldCodec& fields, uint32_t offset)
{
    uint16_t value = 0;
    fields.readU16(offset, value);
    return value;
}

int16_t i16At(const BTFieldCodec& fields, uint32_t offset)
{
    int16_t value = 0;
    fields.readI16(offset, value);
    return value;
}

int32_t i32At(const BTFieldCodec& fields, uint32_t offset)
{
    int32_t value = 0;
    fields.readI32(offset, value);
    return value;
}

uint8_t u8At(const BTFieldCodec& fields, uint32_t offset)
{
    uint8_t value = 0;
    fields.readU8(offset, value);
    return value;
}

uint32_t blockStartOf(uint32_t position)
{
    return position - position % BTFrameCurveV32::RING_BLOCK_SIZE;
}
} // namespace

bool BTFrameCurveV32::checkSize(uint32_t size) const
{
    return size >= 1 && size <= MAX_FRAME_SIZE;
}

int32_t BTFrameCurveV32::extract(Curve& curve, const RhpBinary& aBuffer, ToolParameters& toolParameters,
                                 int32_t unitNumber, int32_t spindleNumber)
{
    BTFrameEnvelope envelope(MAX_FRAME_SIZE);
    const OMString fileField = prefixedFileField(unitNumber);
    const int32_t opened = envelope.open(aBuffer, *this, fileField.c_str());
    if (opened != BTFrameStatus::SUCCESS)
        return opened;
    return extractCurveBTData(curve, envelope.getDeclaredLength(), envelope.fields(), toolParameters, unitNumber,
                              spindleNumber);
}

int32_t BTFrameCurveV32::extractCurveBTData(Curve& curve, uint16_t frameLength, const BTFieldCodec& frame,
                                            ToolParameters& toolParameters, int32_t unitNumber, int32_t spindleNumber)
{
    curve.resetToDefault();
    curve.setUiTUId(static_cast<uint32_t>(unitNumber));
    curve.setUiCurveSpindleId(static_cast<uint32_t>(spindleNumber));
    const double maximum = toolParameters.getItsToolCharacteristics().getRToolMaximumTorque();
    if (maximum <= 0.0) {
        const OMString fileField = prefixedFileField(unitNumber);
        KLOG(Loggable::WARNING, fileField.c_str(), "extractCurveBTData", "rMaxTorque negative or null");
    }
    curve.setUiNbDigits(BTDecimals::getDisplayDecimals(maximum));

    int32_t status = extractGUID(&curve.getSCurveGUID(), frame.getData() + 2);
    if (status == BTFrameStatus::SUCCESS) {
        TimeValue date;
        status = extractDateTime(&date, frame.getData() + 18);
        curve.setTCurveDate(date);
    }
    if (status == BTFrameStatus::SUCCESS)
        status = extractGUID(&curve.getSPsetGUID(), frame.getData() + 26);
    if (status == BTFrameStatus::SUCCESS)
        status = extractGUID(&curve.getSResultGUID(), frame.getData() + 42);
    if (status == BTFrameStatus::SUCCESS)
        status = BTLayoutDecoder::decode(frame, 0, kHeader, curve);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    return convert(curve, toolParameters, frame, frameLength, unitNumber);
}

int32_t BTFrameCurveV32::convert(Curve& curve, ToolParameters& toolParameters, const BTFieldCodec& frame,
                                 uint16_t frameLength, int32_t unitNumber)
{
    const OMString fileField = prefixedFileField(unitNumber);
    const char* const method = "convert";

    const ToolIdentification& identification = toolParameters.getItsToolIdentification();
    curve.setSToolManufacturerName(identification.getSManufacturerName());
    curve.setSToolModel(identification.getSModel());
    curve.setSToolSerialNumber(identification.getSSerialNumber());
    curve.setSToolComment(identification.getSUserComment());

    RemovableAccessoryForBT accessory;
    extractRemovableAccessoryParamNumData(accessory, frame.getData() + ACCESSORY_OFFSET);
    toolParameters.setItsRemovableAccessory(accessory);

    uint32_t rawCalibration = 0;
    frame.readU32(SETTINGS_OFFSET, rawCalibration);
    const double torqueCoefficient =
        static_cast<double>(rawCalibration) * 0.0000152587890625 * accessory.getRCalibrationValueCoeff();

    const BTRawUnits units(toolParameters, torqueCoefficient);
    int32_t status = BTLayoutDecoder::decode(frame, 0, kSettings, curve, &units);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    curve.setRCurveSettingsRecordTime(
        toolParameters.getOSKATime(static_cast<uint32_t>(static_cast<int32_t>(i16At(frame, kRecordTimeOffset)))));

    const uint16_t measNb = u16At(frame, kMeasNbOffset);
    if (measNb > MAX_SAMPLES)
        KLOG(Loggable::ERROR, fileField.c_str(), method,
             OMString::format("Limit number of point to BTFRAME_CURVE_V32_NB_MAX_BT_CURVE_MEASURE - receive %u",
                              MAX_SAMPLES));

    const uint32_t samplePeriod = u16At(frame, kSamplePeriodOffset);
    curve.setUiCurvePointDuration(static_cast<uint32_t>(toolParameters.getOSKATime(samplePeriod * 25000u)));
    curve.setUiCurveNb(u16At(frame, kCurveNumberOffset));

    const int32_t rawCurveSize = static_cast<int32_t>(frameLength) - static_cast<int32_t>(NON_RING_SIZE);
    if (rawCurveSize < 0 || rawCurveSize > static_cast<int32_t>(MAX_RAW_CURVE_SIZE)) {
        KLOG(Loggable::ERROR, fileField.c_str(), method,
             OMString::format("Incorrect calculated RawCurveSize=%d", rawCurveSize));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const uint32_t ringSize = static_cast<uint32_t>(rawCurveSize);
    const uint32_t bytesCount = ringSize < MAX_CURVE_BYTES ? ringSize : MAX_CURVE_BYTES;
    const BTFieldCodec ring = frame.view(RING_OFFSET, ringSize);
    if (ring.getSize() != ringSize)
        return BTFrameStatus::INCORRECT_DATA_SIZE;

    std::vector<uint8_t> samples;
    status = copyCurve(ring.getData(), ringSize, bytesCount, u16At(frame, kRecordPosOffset),
                       u16At(frame, kStartBlockCrcOffset), u16At(frame, kFinalCrcOffset), samples, fileField);
    if (status != BTFrameStatus::SUCCESS)
        return status;

    if (bytesCount % SAMPLE_SIZE != 0) {
        KLOG(Loggable::ERROR, fileField.c_str(), method,
             OMString::format("BytesCount=%u not multiple of sizeof(CurveBTPoint_st)=%u", bytesCount, SAMPLE_SIZE));
        return BTFrameStatus::INVALID_CONTENT;
    }
    const uint32_t pointCount = bytesCount / SAMPLE_SIZE;
    if (pointCount != measNb) {
        KLOG(Loggable::ERROR, fileField.c_str(), method,
             OMString::format("pExtractedCurve->PointCount=%u != measNb=%u", pointCount, uint32_t(measNb)));
        return BTFrameStatus::INVALID_CONTENT;
    }

    double angleScale = toolParameters.getOSKAAngle(1);
    if (toolParameters.convertRotationDirection(0) != 0)
        angleScale = -angleScale;
    const double currentScale = toolParameters.getOSKACurrent(1);
    const double speedScale = toolParameters.getOSKASpeed(1);
    const double torqueScale = toolParameters.getOSKATorque(1, torqueCoefficient);
    const double torqueRateScale = toolParameters.getOSKATorqueRate(1, torqueCoefficient);

    const BTFieldCodec points(samples.data(), static_cast<uint32_t>(samples.size()));
    for (uint32_t i = 0; i < pointCount; ++i) {
        const uint32_t at = i * SAMPLE_SIZE;
        const double torque = BTDecimals::roundToDecimals(i16At(points, at) * torqueScale, 4);
        const double angle = BTDecimals::roundToDecimals(i32At(points, at + 2) * angleScale, 1);
        const double current = BTDecimals::roundToDecimals(i32At(points, at + 6) * currentScale, 3);
        const double speed = BTDecimals::roundToDecimals(i32At(points, at + 10) * speedScale, 2);
        const double overallAngle = BTDecimals::roundToDecimals(i32At(points, at + 14) * angleScale, 1);
        const double torqueRate = BTDecimals::roundToDecimals(i32At(points, at + 18) * torqueRateScale, 4);
        curve.addCurvePoint(angle, current, overallAngle, speed, torque, torqueRate, u8At(points, at + 22),
                            u8At(points, at + 23), 0.0, 0.0);
    }
    return BTFrameStatus::SUCCESS;
}

BTFrameCurveV32::RingStart BTFrameCurveV32::locateCurve(const uint8_t* ring, uint32_t rawCurveSize,
                                                        uint32_t bytesCount, uint32_t recordPos,
                                                        uint16_t startBlockCrc)
{
    RingStart where;
    if (bytesCount <= recordPos) {
        where.start = recordPos - bytesCount;
    } else {
        where.start = rawCurveSize + recordPos - bytesCount;
        if (where.start <= blockStartOf(recordPos) + RING_BLOCK_SIZE) {
            where.crc = startBlockCrc;
            where.skip = where.start % RING_BLOCK_SIZE == 0 ? 0 : RING_BLOCK_SIZE - where.start % RING_BLOCK_SIZE;
            return where;
        }
    }
    const uint32_t blockStart = blockStartOf(where.start);
    where.crc = Crc16CCITTNimbra::compute(startBlockCrc, ring + blockStart, where.start - blockStart);
    return where;
}

int32_t BTFrameCurveV32::copyCurve(const uint8_t* ring, uint32_t rawCurveSize, uint32_t bytesCount, uint32_t recordPos,
                                   uint16_t startBlockCrc, uint16_t finalCrc, std::vector<uint8_t>& samples,
                                   const OMString& fileField) const
{
    const char* const method = "convert";
    // An end position beyond the ring would steer the reads past it.
    if (recordPos > rawCurveSize || bytesCount > rawCurveSize) {
        KLOG(Loggable::ERROR, fileField.c_str(), method,
             OMString::format("Pos=%u != uiRecordPos=%u && != RawCurveSize=%u", recordPos, recordPos, rawCurveSize));
        return BTFrameStatus::INVALID_CONTENT;
    }
    RingStart where = locateCurve(ring, rawCurveSize, bytesCount, recordPos, startBlockCrc);
    samples.resize(bytesCount);
    uint32_t pos = where.start;
    uint16_t crc = where.crc;
    uint32_t skip = where.skip;
    for (uint32_t i = 0; i < bytesCount; ++i) {
        if (pos == rawCurveSize)
            pos = 0;
        const uint8_t byte = ring[pos];
        samples[i] = byte;
        if (skip > 0)
            --skip;
        else
            crc = Crc16CCITTNimbra::computeByte(crc, byte);
        ++pos;
    }
    if (pos != recordPos && pos != rawCurveSize) {
        KLOG(Loggable::ERROR, fileField.c_str(), method,
             OMString::format("Pos=%u != uiRecordPos=%u && != RawCurveSize=%u", pos, recordPos, rawCurveSize));
        return BTFrameStatus::INVALID_CONTENT;
    }
    if (crc != finalCrc) {
        KLOG(Loggable::ERROR, fileField.c_str(), method,
             OMString::format("FinalCRC=%u != CRC=%u", uint32_t(finalCrc), uint32_t(crc)));
        return BTFrameStatus::INCORRECT_CRC;
    }
    return BTFrameStatus::SUCCESS;
}

OMString BTFrameCurveV32::prefixedFileField(int32_t unitNumber)
{
    return OMString::format("[TU:%d]", unitNumber) + kUnit;
}
