/*
 * Turns a Curve into the sealed bytes of a battery tool's curve record. The constructor picks one
 * row of the offset table, and write follows that row: it divides the curve's values by the tool's
 * one-unit scales, lays the samples out as a block, copies the block into a ring that may wrap,
 * and fills the 512-byte header in front of it. The ring has to be complete before the header's
 * final CRC is computed, and the seal comes last because it covers everything else.
 */
#include "BTCurveWriter.h"

#include "results/Curve.h"
#include "toolframes/BTPartialFrameDateTimeV32.h"
#include "toolframes/BTPartialFrameGUIDV32.h"
#include "toolframes/BTPartialFrameRemovableAcccessoryParamNumDataV32.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

// Frame offsets of one version's curve record; 0 where the version has no such field.
struct BTCurveWriter::Layout {
    int32_t apiVersion;
    uint32_t resultType, psetGuid, resultGuid, apId, psetId, globalReport;
    uint32_t calibration, divisor, accessory, storedPoints, recordPos, startBlockCrc, finalCrc;
    uint32_t extra0, extra1, measNb, sampleIndexEnd;
    uint32_t startStep, startTorque, recordTime, samplePeriod, curveNumber, elapsedTime;
    uint32_t sampleSize;
    // 48000 for the versions without a stored point count, else 0 (the stored count bounds the curve).
    uint32_t fixedCurveBytes;
    bool negatesInvertedAngles;
    uint32_t curveNumberSize;
};

namespace {
// Rows must stay in rising version order, because the constructor keeps the last one that matches.
// An offset of 0 switches its field off in write. The extra point records are one sample plus 3
// bytes long: 127 - 100 = 27 for 24-byte samples, 121 - 102 = 19 for 16-byte ones.
const BTCurveWriter::Layout kCurveWriterLayouts[] = {
    {32, 0, 26, 42, 58, 60, 63, 64, 0, 68, 0, 92, 94, 96, 0, 0, 98, 0, 100, 102, 104, 108, 110, 0, 24, 48000, true, 2},
    {33, 0, 26, 42, 58, 60, 63, 64, 0, 68, 0, 92, 94, 96, 0, 0, 98, 0, 100, 102, 104, 108, 110, 0, 24, 48000, true, 4},
    {36, 0, 26, 42, 58, 60, 63, 64, 0, 68, 90, 94, 96, 98, 0, 0, 100, 0, 102, 104, 106, 110, 112, 0, 24, 0, true, 4},
    {42,  0,   26,  42,  58,  60,  63,  64,  0,   68, 90, 94, 96,    98,
     100, 127, 154, 156, 158, 160, 162, 166, 168, 0,  24, 0,  false, 4},
    {47,  26,  28,  44,  60,  62,  65,  66,  0,   70, 92, 96, 98,    100,
     102, 129, 156, 158, 160, 162, 164, 168, 170, 0,  24, 0,  false, 4},
    {50,  26,  28,  44,  60,  62,  65,  66,  0,   70,  92, 96, 98,    100,
     102, 121, 140, 142, 144, 146, 148, 152, 154, 158, 16, 0,  false, 4},
    {56,  26,  28,  44,  60,  62,  65,  66,  70,  74,  96, 100, 102,   104,
     106, 125, 144, 146, 148, 150, 152, 156, 158, 162, 16, 0,   false, 4},
};

class CurveFieldWriter : public BTPartialFrameGUIDV32,
                         public BTPartialFrameDateTimeV32,
                         public BTPartialFrameRemovableAcccessoryParamNumDataV32 {};

// Writes the low width bytes of v, highest byte first, so a negative value comes out in two's
// complement: -2 in 2 bytes is FF FE. The offset is not checked; the frame must already be large
// enough.
void putCurveField(std::vector<uint8_t>& f, uint32_t at, int64_t v, uint32_t width)
{
    for (uint32_t i = 0; i < width; ++i)
        f[at + i] = static_cast<uint8_t>(v >> (8 * (width - 1 - i)));
}

// Rounds to the nearest integer, because a value made as raw times scale may divide back to
// slightly less or more than raw. A zero scale gives 0 instead of a division by zero.
int64_t rawCurveValue(double value, double scale)
{
    return scale == 0.0 ? 0 : std::llround(value / scale);
}

// The channels of every counted sample of a curve.
struct CurveChannels {
    // The buffers have the full buffer size whatever the curve's point count, so an extra point
    // may name any buffer index; samples that the curve does not fill in stay 0.
    explicit CurveChannels(const Curve& curve)
        : angle(Curve::kBufferSize),
          current(Curve::kBufferSize),
          overall(Curve::kBufferSize),
          speed(Curve::kBufferSize),
          torque(Curve::kBufferSize),
          rate(Curve::kBufferSize),
          ctrl(Curve::kBufferSize),
          mntr(Curve::kBufferSize)
    {
        // Only needed as an argument of getStepTorque; its value is not used afterwards.
        double maximum = 0.0;
        curve.getStepAngle(angle.data(), -1);
        curve.getStepCurrent(current.data(), -1);
        curve.getStepOverallAngle(overall.data(), -1);
        curve.getStepSpeed(speed.data(), -1);
        curve.getStepTorque(torque.data(), -1, maximum);
        curve.getStepTorqueRate(rate.data(), -1);
        curve.getStepCtrlMarker(ctrl.data(), -1);
        curve.getStepMntrMarker(mntr.data(), -1);
    }
    std::vector<double> angle, current, overall, speed, torque, rate;
    std::vector<int32_t> ctrl, mntr;
};

struct CurveRawScales {
    double angle, current, speed, torque, rate;
};

// Sample i of the channels at the offset, in the version's sample record.
void putCurveSample(std::vector<uint8_t>& f, uint32_t at, const CurveChannels& c, uint32_t i, const CurveRawScales& s,
                    uint32_t sampleSize)
{
    // The 24-byte sample has 4-byte current and speed and a rate at 18; the 16-byte one has 2-byte
    // current and speed and no rate. In both, the two markers are the last two bytes.
    const bool wide = sampleSize == 24;
    putCurveField(f, at, rawCurveValue(c.torque[i], s.torque), 2);
    putCurveField(f, at + 2, rawCurveValue(c.angle[i], s.angle), 4);
    putCurveField(f, at + 6, rawCurveValue(c.current[i], s.current), wide ? 4 : 2);
    putCurveField(f, at + (wide ? 10 : 8), rawCurveValue(c.speed[i], s.speed), wide ? 4 : 2);
    putCurveField(f, at + (wide ? 14 : 10), rawCurveValue(c.overall[i], s.angle), 4);
    if (wide)
        putCurveField(f, at + 18, rawCurveValue(c.rate[i], s.rate), 4);
    putCurveField(f, at + sampleSize - 2, c.ctrl[i], 1);
    putCurveField(f, at + sampleSize - 1, c.mntr[i], 1);
}
} // namespace

BTCurveWriter::BTCurveWriter(int32_t apiVersion)
{
    // Later matches replace earlier ones: version 45 matches the rows 32, 33, 36 and 42 and ends
    // with 42. Outside 32 to 62 the pointer stays null, which isSupported, getSampleSize and write
    // test.
    for (const Layout& layout : kCurveWriterLayouts)
        if (layout.apiVersion <= apiVersion && apiVersion <= 62)
            itsLayout = &layout;
}

uint32_t BTCurveWriter::getSampleSize() const
{
    return itsLayout == nullptr ? 0 : itsLayout->sampleSize;
}

RhpBinary BTCurveWriter::write(const Curve& curve, const ToolParameters& toolParameters, const BTToolSide& side,
                               const BTCurveRecordShape& shape) const
{
    if (itsLayout == nullptr)
        return RhpBinary();
    const Layout& l = *itsLayout;
    const CurveFieldWriter fields;
    ToolParameters tool(toolParameters);
    tool.setItsRemovableAccessory(side.accessory);
    // This must be the same coefficient that the curve's torques were made with, or the division
    // by the torque scale gives other raw values.
    double k = static_cast<double>(side.rawCalibration) * 0.0000152587890625
               * side.accessory.getRCalibrationValueCoeff();
    if (l.divisor != 0 && shape.rawDivisor != 0)
        k /= static_cast<double>(shape.rawDivisor) * 0.0000152587890625;
    CurveRawScales scales = {tool.getOSKAAngle(1), tool.getOSKACurrent(1), tool.getOSKASpeed(1),
                             tool.getOSKATorque(1, k), tool.getOSKATorqueRate(1, k)};
    // Up to the row of version 36, an inverted tool stores its angles with the opposite sign.
    // Negating the scale flips both the angle and the overall angle, since they share it.
    if (l.negatesInvertedAngles && tool.convertRotationDirection(0) != 0)
        scales.angle = -scales.angle;

    const CurveChannels channels(curve);
    // A given ringPoints must not exceed Curve::kBufferSize, as the channels are indexed without a
    // check.
    const uint32_t points = shape.ringPoints < 0 ? curve.getUiCurvePointCount() : uint32_t(shape.ringPoints);
    const uint32_t stored = shape.storedPoints < 0 ? points : uint32_t(shape.storedPoints);
    const uint32_t size = l.sampleSize;
    std::vector<uint8_t> bytes(points * size, 0);
    for (uint32_t i = 0; i < points; ++i)
        putCurveSample(bytes, i * size, channels, i, scales, size);

    // The ring: the curve's bytes end just before recordPos, read circularly.
    const uint32_t curveBytes = static_cast<uint32_t>(bytes.size());
    // The ring grows to hold at least the curve, so no sample overwrites another.
    const uint32_t ringSize = std::max(shape.ring.size, curveBytes);
    const uint32_t recordPos = std::min(shape.ring.recordPos, ringSize);
    std::vector<uint8_t> ring(ringSize, shape.ring.filler);
    // With a ring of 4096, a recordPos of 1000 and 2400 curve bytes, the start is 4096 + 1000 -
    // 2400 = 2696: 1400 bytes fill the ring's end and 1000 continue from its beginning.
    const uint32_t start = curveBytes <= recordPos ? recordPos - curveBytes : ringSize + recordPos - curveBytes;
    for (uint32_t i = 0; i < curveBytes; ++i)
        ring[(start + i) % ringSize] = bytes[i];
    // The number of bytes under the final CRC follows the stored count, not the samples written,
    // so a larger stored count also takes in the filler before the curve. The ring size caps it.
    const uint32_t checked = std::min(ringSize, l.fixedCurveBytes != 0 ? l.fixedCurveBytes : stored * size);

    // 512 header bytes, the ring, and 2 bytes for the seal's CRC; fields not written below stay 0.
    std::vector<uint8_t> f(512 + ringSize + 2, 0);
    fields.buildGUID(f.data() + 2, curve.getSCurveGUID());
    fields.buildDateTime(f.data() + 18, &curve.getTCurveDate());
    if (l.resultType != 0)
        putCurveField(f, l.resultType, curve.getTResultType(), 2);
    fields.buildGUID(f.data() + l.psetGuid, curve.getSPsetGUID());
    fields.buildGUID(f.data() + l.resultGuid, curve.getSResultGUID());
    putCurveField(f, l.apId, curve.getUiAPId(), 2);
    putCurveField(f, l.psetId, curve.getUiPsetId(), 2);
    putCurveField(f, l.globalReport, curve.getBGlobalReport(), 1);
    putCurveField(f, l.calibration, side.rawCalibration, 4);
    if (l.divisor != 0)
        putCurveField(f, l.divisor, shape.rawDivisor, 4);
    fields.buildRemovableAccessoryParamNumData(f.data() + l.accessory, side.accessory);
    if (l.storedPoints != 0)
        putCurveField(f, l.storedPoints, stored, 2);
    putCurveField(f, l.recordPos, recordPos, 2);
    putCurveField(f, l.startBlockCrc, shape.ring.startBlockCrc, 2);
    if (checked <= ringSize && recordPos <= ringSize)
        putCurveField(f, l.finalCrc, BTRecordWriter::curveFinalCrc(ring, checked, recordPos, shape.ring.startBlockCrc),
                      2);
    putCurveField(f, l.measNb, points, 2);
    // An extra point whose sample index lies outside the buffer keeps zero sample bytes, but its
    // index and placement are still written.
    if (l.extra0 != 0) {
        putCurveField(f, l.sampleIndexEnd, shape.sampleIndexEnd < 0 ? points + 1 : uint32_t(shape.sampleIndexEnd), 2);
        const uint32_t extraAt[2] = {l.extra0, l.extra1};
        for (uint32_t r = 0; r < 2; ++r) {
            const BTCurveExtraPoint& e = shape.extra[r];
            if (e.sample < Curve::kBufferSize)
                putCurveSample(f, extraAt[r], channels, e.sample, scales, size);
            putCurveField(f, extraAt[r] + size, e.sampleIndex, 2);
            putCurveField(f, extraAt[r] + size + 2, e.placement, 1);
        }
    }
    putCurveField(f, l.startStep, curve.getUiCurveSettingsStartStepId(), 2);
    putCurveField(f, l.startTorque, rawCurveValue(curve.getRCurveSettingsStartTorque(), scales.torque), 2);
    putCurveField(f, l.recordTime, rawCurveValue(curve.getRCurveSettingsRecordTime(), tool.getOSKATime(1)), 2);
    // One raw unit of the sample period is 25000 raw units of the tool's time.
    putCurveField(f, l.samplePeriod, rawCurveValue(curve.getUiCurvePointDuration(), tool.getOSKATime(25000)), 2);
    putCurveField(f, l.curveNumber, curve.getUiCurveNb(), l.curveNumberSize);
    if (l.elapsedTime != 0)
        putCurveField(f, l.elapsedTime, rawCurveValue(curve.getRCurveTimeElapsed(), tool.getOSKATime(1)), 4);
    // An empty vector's data() may be null, which memcpy must not be given even for 0 bytes.
    if (ringSize > 0)
        std::memcpy(f.data() + 512, ring.data(), ringSize);
    BTRecordWriter::seal(f);
    return RhpBinary(f.data(), static_cast<uint32_t>(f.size()));
}
