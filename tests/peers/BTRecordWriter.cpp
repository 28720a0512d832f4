/*
 * Encodes a Result as the stored record a battery tool would send, and provides the sealing and
 * the ring CRC that curve records use too. writeResult hands most versions to the writer class of
 * their layout and encodes version 32 itself, in one of three forms: tightening, loosening or
 * batch action. Each form sizes a zero-filled frame first, because the field helpers index it
 * unchecked, then writes the shared head, its own fields and finally the seal. Physical values are
 * divided by the tool's one-unit scales, with the record's accessory installed.
 */
#include "BTRecordWriter.h"

#include "BTCurveWriter.h"
#include "BTResultWriterV33.h"
#include "BTResultWriterV41.h"
#include "BTResultWriterV45.h"
#include "BTResultWriterV57.h"

#include "results/Curve.h"
#include "results/LedState.h"
#include "results/LooseningResult.h"
#include "results/LooseningResultBySpindle.h"
#include "results/Result.h"
#include "results/RunReverseReport.h"
#include "results/SpindleActionResult.h"
#include "results/SpindleActionTrend.h"
#include "results/TightCode.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningResultByStep.h"
#include "results/TighteningStepResultBySpindle.h"
#include "toolframes/BTPartialFrameDateTimeV32.h"
#include "toolframes/BTPartialFrameGUIDV32.h"
#include "toolframes/BTPartialFrameRemovableAcccessoryParamNumDataV32.h"
#include "toolparams/ToolParameters.h"
#include "utilities/Crc16CCITTNimbra.h"
#include "utilities/TimeValue.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// The numbers belong together: 318 bytes before the steps, ten steps of 78 and the 2-byte CRC make
// 1100.
const BTRecordWriter::ResultLayout kResultV32 = {1100, 318, 78, 10};

// The partial frames of the library write the GUID, date-time and accessory fields, as the tool lays them out.
class FieldWriter : public BTPartialFrameGUIDV32,
                    public BTPartialFrameDateTimeV32,
                    public BTPartialFrameRemovableAcccessoryParamNumDataV32 {};

void put8(std::vector<uint8_t>& f, uint32_t at, int64_t v)
{
    f[at] = static_cast<uint8_t>(v);
}
// Keeps the low 16 bits, high byte first: 554 becomes 02 2A, and negative raw values come out in
// two's complement.
void put16(std::vector<uint8_t>& f, uint32_t at, int64_t v)
{
    f[at] = static_cast<uint8_t>(v >> 8);
    f[at + 1] = static_cast<uint8_t>(v);
}
void put32(std::vector<uint8_t>& f, uint32_t at, int64_t v)
{
    for (uint32_t i = 0; i < 4; ++i)
        f[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}
// Copies at most n bytes and no terminator: a shorter text is followed by the zeros already in the
// frame, and a text of n bytes or more fills the field without one.
void putText(std::vector<uint8_t>& f, uint32_t at, const OMString& text, uint32_t n)
{
    const uint32_t length = std::min<uint32_t>(static_cast<uint32_t>(std::strlen(text.c_str())), n);
    std::memcpy(f.data() + at, text.c_str(), length);
}

// The raw value whose conversion by a scale of one raw unit gives the value.
int64_t rawOf(double value, double scale)
{
    // Rounding to the nearest integer undoes the small error of a value computed as raw times
    // scale; cutting off the fraction could give the raw value below.
    return scale == 0.0 ? 0 : std::llround(value / scale);
}

// The tool parameters as the reading side sees them: the record's accessory installed.
ToolParameters withAccessory(const ToolParameters& tool, const BTToolSide& side)
{
    ToolParameters copy(tool);
    copy.setItsRemovableAccessory(side.accessory);
    return copy;
}

// The calibration that the record's torques are read with: the record's own, or the tool's when they are equal or
// the record's is 0.
double torqueCalibration(const ToolParameters& tool, const BTToolSide& side)
{
    // 16.16 fixed point times the accessory's coefficient: raw 98304 with a coefficient of 1.0
    // gives 1.5. The tool's own calibration is used only when the product is 0, that is when
    // either factor is 0.
    const double own = static_cast<double>(side.rawCalibration) * side.accessory.getRCalibrationValueCoeff()
                       * 0.0000152587890625;
    return own != 0.0 ? own : tool.getCalibrationValue(0);
}

// The first 44 bytes are the same in all three forms. Bytes 0 and 1 are left for seal, and the
// type at 26 tells a reader which form follows.
void writeHead(std::vector<uint8_t>& f, const FieldWriter& fields, Result& result, uint16_t type)
{
    fields.buildGUID(f.data() + 2, *result.getItsUid());
    fields.buildDateTime(f.data() + 18, &result.getTimeEnd());
    put16(f, 26, type);
    fields.buildGUID(f.data() + 28, *result.getItsUid_APRes());
}

// Codes are numbered from 1 and have 30 bytes each, so a block at 76 ends at 196, where the
// tightening form puts its AP number. A missing code leaves its 30 bytes zero and does not move
// the later ones.
void writeTightCodes(std::vector<uint8_t>& f, const Result& result, uint32_t at)
{
    for (uint32_t i = 1; i <= 4; ++i) {
        const TightCode* code = result.getItsTightCode(i);
        if (code != nullptr)
            putText(f, at + 30 * (i - 1), code->getSCode(), 30);
    }
}

// The AP number has its own offset because the tightening form puts the cycle number between it
// and the status block (196, 198, 200), while the other two forms have them side by side. The
// block takes 8 bytes from statusAt.
void writeStatuses(std::vector<uint8_t>& f, const Result& result, uint32_t apAt, uint32_t statusAt)
{
    put16(f, apAt, result.getUiIdAP());
    put8(f, statusAt, result.getTenumBatchStatus());
    put8(f, statusAt + 1, result.getTenumGeneralStatus());
    put16(f, statusAt + 2, result.getUiBatchCount());
    put16(f, statusAt + 4, result.getUiBatchCountNOK());
    put16(f, statusAt + 6, result.getUiBatchSize());
}

// The raw step type of a control and strategy pair (the first of the types that give it).
uint32_t stepTypeOf(int32_t control, int32_t strategy)
{
    // The index in the table is the raw type: control 6 with strategy 4 gives 4. A pair that is
    // not listed gives 0, the same as the pair -1, -1.
    static const int32_t kMap[13][2] = {{-1, -1}, {7, 7}, {7, 6}, {6, 3}, {6, 4}, {0, 0}, {1, 0},
                                        {2, 0},   {3, 0}, {4, 0}, {5, 0}, {0, 1}, {1, 1}};
    for (uint32_t type = 0; type < 13; ++type)
        if (kMap[type][0] == control && kMap[type][1] == strategy)
            return type;
    return 0;
}

// Fills one 78-byte step block, the trends taking its last ten bytes. Bytes 0 and 11 to 14 are not
// written and stay 0. Angles take 4 bytes; torques, currents, times and rates take 2, so their raw
// values must fit in 16 bits to survive.
void writeStep(std::vector<uint8_t>& f, uint32_t at, const TighteningResultByStep& step,
               const TighteningStepResultBySpindle& stepResult, const ToolParameters& tool, double calibration)
{
    const SpindleActionResult& s = stepResult.getItsSpindleActionResult();
    const double angle = tool.getOSKAAngle(1);
    // Torque and torque rate depend on the calibration, so it must be the one that a reader
    // derives from the record's calibration and accessory fields.
    const double torque = tool.getOSKATorque(1, calibration);
    const double current = tool.getOSKACurrent(1);
    const double time = tool.getOSKATime(1);
    const double rate = tool.getOSKATorqueRate(1, calibration);
    put32(f, at + 1, step.getIIdStep());
    put32(f, at + 5, stepTypeOf(s.getTEnumStepControl(), s.getTEnumStepStrategy()));
    put8(f, at + 9, s.getTEnumStopSource());
    // Only status 1 is stored as 1; every other status becomes 0.
    put8(f, at + 10, stepResult.getTighteningReportStatus() == 1 ? 1 : 0);
    put8(f, at + 15, s.getBCycleLastStep());
    put8(f, at + 16, s.getBCycleStartTorque());
    put8(f, at + 17, s.getBRehit());
    put8(f, at + 18, s.getBRemoveFastenerTorqueLimit());
    put8(f, at + 19, s.getBSlipOff());
    put8(f, at + 20, s.getBStickSlip());
    put32(f, at + 21, rawOf(s.getR2ndPartAngle1(), angle));
    put32(f, at + 25, rawOf(s.getR2ndPartAngle2(), angle));
    put32(f, at + 29, rawOf(s.getRAngle(), angle));
    put16(f, at + 33, rawOf(s.getRTorque(), torque));
    put16(f, at + 35, rawOf(s.getRCurrent(), current));
    put32(f, at + 37, rawOf(s.getROverallAngle(), angle));
    put16(f, at + 41, rawOf(s.getROverallTime(), time));
    put32(f, at + 43, rawOf(s.getRRundownAngle(), angle));
    put32(f, at + 47, rawOf(s.getRPlasticAngle(), angle));
    put16(f, at + 51, rawOf(s.getRTorqueOffset(), torque));
    put16(f, at + 53, rawOf(s.getRTime(), time));
    put16(f, at + 55, rawOf(s.getRMeanTorque(), torque));
    put16(f, at + 57, rawOf(s.getRMinTorque(), torque));
    put16(f, at + 59, rawOf(s.getRMaxTorque(), torque));
    put8(f, at + 61, s.getTEnumResultType());
    put16(f, at + 62, rawOf(s.getRMinTorqueRate(), rate));
    put16(f, at + 64, rawOf(s.getRMaxTorqueRate(), rate));
    put16(f, at + 66, rawOf(s.getRTorqueRate(), rate));
    const SpindleActionTrend& t = s.getItsSpindleActionTrend();
    // The order of this list is the byte order in the record, from offset 68 to 77.
    const int32_t trends[10] = {t.getTEnum2ndPartAngle1Trend(), t.getTEnum2ndPartAngle2Trend(),
                                t.getTEnumAngleTrend(),         t.getTEnumCurrentTrend(),
                                t.getTEnumOverallAngleTrend(),  t.getTEnumOverallTimeTrend(),
                                t.getTEnumRundownAngleTrend(),  t.getTEnumTimeTrend(),
                                t.getTEnumTorqueRateTrend(),    t.getTEnumTorqueTrend()};
    for (uint32_t i = 0; i < 10; ++i)
        put8(f, at + 68 + i, trends[i]);
}
} // namespace

// Only version 32 gets a layout here. A null layout therefore does not mean that the version is
// unsupported: isSupported and writeResult ask the other writers as well.
BTRecordWriter::BTRecordWriter(int32_t apiVersion)
    : itsApiVersion(apiVersion), itsResultLayout(apiVersion == 32 ? &kResultV32 : nullptr)
{
}

bool BTRecordWriter::isSupported() const
{
    // This must name the same writers as the dispatch in writeResult, or the two would disagree on
    // a version.
    return itsResultLayout != nullptr || BTResultWriterV33::writes(itsApiVersion)
           || BTResultWriterV41(itsApiVersion).isSupported() || BTResultWriterV45(itsApiVersion).isSupported()
           || BTResultWriterV57(itsApiVersion).isSupported();
}

// Also works on a frame that was sealed before, since both fields are overwritten. The frame needs
// at least 4 bytes, so that length and CRC do not overlap, and at most 65535 for the length to fit
// its field.
void BTRecordWriter::seal(std::vector<uint8_t>& frame)
{
    const uint32_t length = static_cast<uint32_t>(frame.size());
    // The length goes in first because the CRC covers it: in a 56-byte frame the CRC runs over
    // bytes 0 to 53 and is stored at 54 and 55.
    put16(frame, 0, length);
    put16(frame, length - 2, Crc16CCITTNimbra::compute(0, frame.data(), length - 2));
}

RhpBinary BTRecordWriter::writeResult(const Result& constResult, const ToolParameters& toolParameters,
                                      const BTToolSide& side, int32_t spindleNumber) const
{
    if (BTResultWriterV33::writes(itsApiVersion))
        return BTResultWriterV33::writeResult(itsApiVersion, constResult, toolParameters, side, spindleNumber);
    if (BTResultWriterV41(itsApiVersion).isSupported())
        return BTResultWriterV41(itsApiVersion).writeResult(constResult, toolParameters, side, spindleNumber);
    if (BTResultWriterV45(itsApiVersion).isSupported())
        return BTResultWriterV45(itsApiVersion).writeResult(constResult, toolParameters, side, spindleNumber);
    if (BTResultWriterV57(itsApiVersion).isSupported())
        return BTResultWriterV57(itsApiVersion).writeResult(constResult, toolParameters, side, spindleNumber);
    if (itsResultLayout == nullptr)
        return RhpBinary();
    // The cast is needed because writeHead takes a non-const Result; the code here only calls
    // getters and finders on it.
    Result& result = const_cast<Result&>(constResult);
    const FieldWriter fields;
    const ToolParameters tool = withAccessory(toolParameters, side);
    const double calibration = torqueCalibration(tool, side);

    std::vector<uint8_t> f;
    if (const TighteningResult* tightening = result.getTighteningResult()) {
        // Only steps with a result for this spindle are kept, up to the layout's maximum. They are
        // packed without gaps, so a block's position is not the step's place in the tightening;
        // the step id inside the block identifies it.
        std::vector<std::pair<const TighteningResultByStep*, const TighteningStepResultBySpindle*>> steps;
        for (const TighteningResultByStep* step : tightening->getItsTighteningResultByStep()) {
            const TighteningStepResultBySpindle* stepResult = step->findItsTighteningStepResultBySpindle(spindleNumber);
            if (stepResult != nullptr && steps.size() < itsResultLayout->maxSteps)
                steps.emplace_back(step, stepResult);
        }
        // The record ends after its last step: three steps give 318 + 3 * 78 + 2 = 554 bytes.
        // assign also sets every byte to 0, which is what fields without data keep.
        f.assign(itsResultLayout->firstStep + itsResultLayout->stepSize * steps.size() + 2, 0);
        writeHead(f, fields, result, 1);
        fields.buildGUID(f.data() + 44, *const_cast<TighteningResult*>(tightening)->getItsUid_PsetPar());
        // A spindle without a curve leaves this GUID zero.
        if (const UniqueIdentifier* curve = result.findItsUid_CrvRes(spindleNumber))
            fields.buildGUID(f.data() + 60, *curve);
        writeTightCodes(f, result, 76);
        writeStatuses(f, result, 196, 200);
        put16(f, 198, tightening->getUiCycleId());
        // One bit per lamp: green and red together give 1 + 4 = 5. Without a LED state the field
        // stays 0.
        if (const LedState* led = result.findItsLedState(spindleNumber))
            put16(f, 208,
                  (led->getBGreenLedState() ? 1 : 0) | (led->getBYellowLedState() ? 2 : 0)
                      | (led->getBRedLedState() ? 4 : 0) | (led->getBFourthLedState() ? 8 : 0));
        put32(f, 210, side.rawCalibration);
        fields.buildRemovableAccessoryParamNumData(f.data() + 214, side.accessory);
        // The number of step blocks actually written, not the number of steps in the tightening.
        put16(f, 236, static_cast<int64_t>(steps.size()));
        if (const TighteningResultBySpindle* bySpindle = tightening->findItsTighteningResultBySpindle(
                static_cast<uint32_t>(spindleNumber))) {
            put8(f, 238, bySpindle->getTStopSource());
            put8(f, 239, bySpindle->getTReport() == 1 ? 1 : 0);
        }
        put8(f, 256, tightening->getBIsCycleStartTorqueReached());
        for (size_t k = 0; k < steps.size(); ++k)
            writeStep(f, itsResultLayout->firstStep + itsResultLayout->stepSize * static_cast<uint32_t>(k),
                      *steps[k].first, *steps[k].second, tool, calibration);
    } else if (const LooseningResult* loosening = result.getLooseningResult()) {
        // This form has a fixed length: the last field, the current, ends at 246 and the CRC
        // follows. Calibration and accessory are at 210 and 214, as in the tightening form.
        f.assign(248, 0);
        writeHead(f, fields, result, 2);
        writeTightCodes(f, result, 44);
        writeStatuses(f, result, 164, 166);
        put32(f, 210, side.rawCalibration);
        fields.buildRemovableAccessoryParamNumData(f.data() + 214, side.accessory);
        // Without an entry for the spindle, the report fields from 236 on stay zero and the record
        // is still produced.
        if (const LooseningResultBySpindle* bySpindle = loosening->findItsLooseningResultBySpindle(spindleNumber)) {
            const RunReverseReport& report = bySpindle->getItsRunReverseReport();
            put8(f, 236, report.getTEnumStopSource());
            put8(f, 237, report.getBRunReverseDone());
            put16(f, 238, rawOf(report.getRTorque(), tool.getOSKATorque(1, calibration)));
            put32(f, 240, rawOf(report.getRAngle(), tool.getOSKAAngle(1)));
            put16(f, 244, rawOf(report.getRCurrent(), tool.getOSKACurrent(1)));
        }
    } else if (result.getItsActionResult() != nullptr) {
        // A batch action: complete after its counters.
        f.assign(56, 0);
        // The type comes from the result itself here, while the other two forms have the fixed
        // types 1 and 2.
        writeHead(f, fields, result, static_cast<uint16_t>(result.getTypeResult()));
        writeStatuses(f, result, 44, 46);
    } else {
        // A result with none of the three contents gives an empty record, the same answer as for
        // an unsupported version.
        return RhpBinary();
    }
    seal(f);
    return RhpBinary(f.data(), static_cast<uint32_t>(f.size()));
}

// CRC over the bytesCount ring bytes that end just before recordPos, continued from startBlockCrc
// and aligned to 512-byte blocks. Neither bytesCount nor recordPos may exceed the ring's size.
// With 1300 as the start, the CRC begins at 1024 and takes in the 276 bytes ahead of the curve.
uint16_t BTRecordWriter::curveFinalCrc(const std::vector<uint8_t>& ring, uint32_t bytesCount, uint32_t recordPos,
                                       uint16_t startBlockCrc)
{
    const uint32_t size = static_cast<uint32_t>(ring.size());
    const uint32_t start = bytesCount <= recordPos ? recordPos - bytesCount : size + recordPos - bytesCount;
    const uint32_t blockStart = start - start % 512;
    uint16_t crc = startBlockCrc;
    uint32_t skip = 0;
    // When the curve wraps so far that it starts in the block where recordPos lies, the bytes up
    // to the next block are left out. With a ring of 4096, a recordPos of 700 and 4000 bytes, the
    // start is 796, so 228 bytes are skipped and the CRC begins at 1024.
    if (bytesCount > recordPos && start <= recordPos - recordPos % 512 + 512)
        skip = start % 512 == 0 ? 0 : 512 - start % 512;
    else
        crc = Crc16CCITTNimbra::compute(crc, ring.data() + blockStart, start - blockStart);
    for (uint32_t i = 0; i < bytesCount; ++i) {
        // The index wraps at the ring's end, so the bytes are taken in recording order, not in
        // memory order.
        const uint8_t byte = ring[(start + i) % size];
        if (skip > 0)
            --skip;
        else
            crc = Crc16CCITTNimbra::computeByte(crc, byte);
    }
    return crc;
}

RhpBinary BTRecordWriter::writeCurve(const Curve& curve, const ToolParameters& toolParameters, const BTToolSide& side,
                                     const BTCurveRing& ringShape) const
{
    // Apart from the ring, the shape keeps its defaults: all counted samples, a matching stored
    // count, no divisor and two unused extra points. Callers that need other values use
    // BTCurveWriter directly.
    BTCurveRecordShape shape;
    shape.ring = ringShape;
    return BTCurveWriter(itsApiVersion).write(curve, toolParameters, side, shape);
}
