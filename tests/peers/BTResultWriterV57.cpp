/*
 * Encodes one Result for one spindle into the bytes that a battery tool stores for API versions 57
 * to 62. The record starts small and grows as the parts are reached, and its field view is renewed
 * at each growth. The result's type picks the path: types 1 and 2 get a curve GUID, a calibration
 * and accessory block, a tight-code list and a sub-frame, while other types get only the numbers
 * and the list. The V60 layout inserts 28 bytes for an operation count and description, which
 * shifts what follows. Each path ends by sealing the finished bytes.
 */
#include "BTResultWriterV57.h"

#include "BTCustomProtocolWriter.h"
#include "BTResultWriterV41.h"
#include "BTSeedModelV57.h"

#include "results/BatchIncrementResult.h"
#include "results/LedState.h"
#include "results/LooseningResult.h"
#include "results/LooseningResultBySpindle.h"
#include "results/Result.h"
#include "results/RunReverseReport.h"
#include "results/SpindleActionResult.h"
#include "results/SpindleActionTrend.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningResultByStep.h"
#include "results/TighteningStepResultBySpindle.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameResultV57.h"
#include "toolframes/BTPartialFrameDateTimeV32.h"
#include "toolframes/BTPartialFrameGUIDV32.h"
#include "toolframes/BTPartialFrameRemovableAcccessoryParamNumDataV32.h"
#include "toolframes/BTResultCommon.h"
#include "toolparams/ToolParameters.h"

#include <cmath>
#include <vector>

namespace resultwriterv57 {
// The partial frames of the library write the GUID, date-time and accessory fields, as the tool lays them out.
class FieldWriter : public BTPartialFrameGUIDV32,
                    public BTPartialFrameDateTimeV32,
                    public BTPartialFrameRemovableAcccessoryParamNumDataV32 {};

// The last trend sits at +85: four bytes of gyroscope angle from +70, then twelve one-byte trends
// from +74.
constexpr uint32_t kStepRecordSize = 86;
constexpr uint32_t kMaxSteps = 10;

// The raw value whose conversion by a scale of one raw unit gives the value.
int64_t rawOf(double value, double scale)
{
    // The inverse of the tool's conversions, given the value of one raw unit: -1.5 at a scale of
    // 0.5 gives -3. A scale of 0 gives 0, which avoids dividing by zero.
    return scale == 0.0 ? 0 : std::llround(value / scale);
}

// A record under construction: a zero-filled frame written through a field view.
struct Record {
    // The members are initialized in the order of their declaration, so bytes has to stay declared
    // before fields, whose initializer takes its address.
    explicit Record(uint32_t size) : bytes(size, 0), fields(bytes.data(), size) {}
    void grow(uint32_t size)
    {
        // The resize may move the buffer, so the view is made anew and pointers taken earlier from
        // at() no longer hold. New bytes are zero. A size below the present one cuts the record,
        // which a batch event relies on to get its exact length.
        bytes.resize(size, 0);
        fields = BTFieldCodec(bytes.data(), size);
    }
    uint8_t* at(uint32_t offset) { return bytes.data() + offset; }
    std::vector<uint8_t> bytes;
    BTFieldCodec fields;
};

// The tight-code list of the result at the offset (the record grown to hold it and the CRC); the offset behind it.
uint32_t writeTightCodes(Record& r, const Result& result, uint32_t list)
{
    const std::vector<uint8_t> bytes = BTResultWriterV41::tightCodeListOf(result);
    // The two extra bytes are for the checksum. When a sub-frame follows, it starts on these two
    // bytes and a later grow makes new room behind it.
    r.grow(list + static_cast<uint32_t>(bytes.size()) + 2);
    r.fields.writeBytes(list, bytes.data(), static_cast<uint32_t>(bytes.size()));
    return list + static_cast<uint32_t>(bytes.size());
}

// The assembly-process number, cycle, statuses and counters from the offset of the assembly-process number.
void writeNumbers(Record& r, const Result& result, uint32_t at, uint32_t cycle)
{
    // Twelve bytes from the given offset. The offset is 84 for a tightening or loosening, behind
    // the curve GUID, and 68 for other events, which have no such GUID.
    r.fields.writeU16(at, static_cast<uint16_t>(result.getUiIdAP()));
    r.fields.writeU16(at + 2, static_cast<uint16_t>(cycle));
    // The cast keeps the low byte, so a status of -1 is stored as 255.
    r.fields.writeU8(at + 4, static_cast<uint8_t>(result.getTenumBatchStatus()));
    r.fields.writeU8(at + 5, static_cast<uint8_t>(result.getTenumGeneralStatus()));
    r.fields.writeU16(at + 6, static_cast<uint16_t>(result.getUiBatchCount()));
    r.fields.writeU16(at + 8, static_cast<uint16_t>(result.getUiBatchCountNOK()));
    r.fields.writeU16(at + 10, static_cast<uint16_t>(result.getUiBatchSize()));
}

// The 86-byte step record: the fields it shares with the 82-byte record up to +69, then the gyroscope angle at
// +70 and the twelve trends from +74 (over the 82-byte record's trends).
void writeStep(Record& r, uint32_t at, const TighteningResultByStep& step,
               const TighteningStepResultBySpindle& stepResult, const ToolParameters& tool, double calibration)
{
    // This call has to come first: it also fills bytes from +70 on with the shorter record's
    // trends, which the writes below replace. It works on the vector itself, so the record must
    // already be grown to hold the step.
    BTResultWriterV41::writeStepRecord(r.bytes, at, step, stepResult, tool, calibration);
    const SpindleActionResult& s = stepResult.getItsSpindleActionResult();
    r.fields.writeI32(at + 70, static_cast<int32_t>(rawOf(s.getRGyroAngle(), tool.getOSKAAngle(1))));
    const SpindleActionTrend& t = s.getItsSpindleActionTrend();
    // The position in this array is the position in the record, so the order must not change: the
    // angle trend, at index 2, goes to +76.
    const int32_t trends[12] = {
        t.getTEnum2ndPartAngle1Trend(), t.getTEnum2ndPartAngle2Trend(), t.getTEnumAngleTrend(),
        t.getTEnumCurrentTrend(),       t.getTEnumOverallAngleTrend(),  t.getTEnumOverallTimeTrend(),
        t.getTEnumRundownAngleTrend(),  t.getTEnumTimeTrend(),          t.getTEnumTorqueRateTrend(),
        t.getTEnumTorqueTrend(),        t.getTEnumPulseCount(),         t.getTEnumGyroscopeAngleTrend()};
    for (uint32_t i = 0; i < 12; ++i)
        r.fields.writeU8(at + 74 + i, static_cast<uint8_t>(trends[i]));
}
} // namespace resultwriterv57

namespace rw = resultwriterv57;

// The value serves both as the layout choice and as the number of bytes to add to later offsets,
// so an unknown version needs the separate mark -1.
BTResultWriterV57::BTResultWriterV57(int32_t apiVersion)
    : itsManagerGrowth(apiVersion >= 57 && apiVersion <= 59   ? 0
                       : apiVersion >= 60 && apiVersion <= 62 ? 28
                                                              : -1)
{
}

RhpBinary BTResultWriterV57::writeResult(const Result& constResult, const ToolParameters& toolParameters,
                                         const BTToolSide& side, int32_t spindleNumber, uint32_t rawDivisor) const
{
    if (!isSupported() || constResult.getItsActionResult() == nullptr)
        return RhpBinary();
    Result& result = const_cast<Result&>(constResult);
    const rw::FieldWriter writer;
    const uint32_t g = static_cast<uint32_t>(itsManagerGrowth);
    const bool withOperation = g != 0;

    // The tool parameters as the reading side sees them (the record's accessory installed) and the calibration
    // that it reads the torques with (0: the tool's own).
    ToolParameters tool(toolParameters);
    tool.setItsRemovableAccessory(side.accessory);
    // This takes the tool as the caller gave it, together with the side, and not the copy prepared
    // above.
    const double calibration = BTSeedModelV57::readCalibration(toolParameters, side, rawDivisor);

    // This covers the head up to the calibration block: 98 bytes, or 126 in the V60 layout. The
    // writes before the first grow all have to fit in it.
    rw::Record r(98 + g);
    writer.buildGUID(r.at(2), *result.getItsUid());
    writer.buildDateTime(r.at(18), &result.getTimeEnd());
    r.fields.writeU32(26, result.getUiIdRes());
    r.fields.writeU32(30, result.getUiResultExtraNumber());
    const uint16_t type = static_cast<uint16_t>(result.getTypeResult());
    r.fields.writeU16(34, type);
    writer.buildGUID(r.at(36), *result.getItsUid_APRes());

    uint32_t behindList = 0;
    if (type == 1 || type == 2) {
        if (const UniqueIdentifier* curve = result.findItsUid_CrvRes(spindleNumber))
            writer.buildGUID(r.at(68), *curve);
        // The operation count takes 96 and 97 in the V60 layout. Offset 97 holds the lamps in the
        // V57 layout, which is why they move to 99 further down.
        if (withOperation) {
            r.fields.writeU16(96, static_cast<uint16_t>(result.getUiOperationCount()));
            r.fields.writeText(100, result.getSAODescription(), BTFrameResultV57::DESCRIPTION_LENGTH);
        }
        const uint32_t block = 98 + g;
        // 42 bytes are the whole block of a loosening. A tightening extends it to 120 before it
        // writes its own fields.
        r.grow(block + 42);
        r.fields.writeU32(block, side.rawCalibration);
        // The divisor is stored as given, and the raw calibration is not adjusted to it. The
        // caller has to pass a pair that belongs together.
        r.fields.writeU32(block + 4, rawDivisor);
        writer.buildRemovableAccessoryParamNumData(r.at(block + 8), side.accessory);
        if (TighteningResult* tightening = result.getTighteningResult()) {
            r.grow(block + 120);
            writer.buildGUID(r.at(52), *tightening->getItsUid_PsetPar());
            rw::writeNumbers(r, result, 84, tightening->getUiCycleId());
            if (const LedState* led = result.findItsLedState(spindleNumber))
                r.fields.writeU8(
                    withOperation ? 99 : 97,
                    static_cast<uint8_t>((led->getBGreenLedState() ? 1 : 0) | (led->getBYellowLedState() ? 2 : 0)
                                         | (led->getBRedLedState() ? 4 : 0) | (led->getBFourthLedState() ? 8 : 0)));
            std::vector<std::pair<const TighteningResultByStep*, const TighteningStepResultBySpindle*>> steps;
            for (const TighteningResultByStep* step : tightening->getItsTighteningResultByStep()) {
                const TighteningStepResultBySpindle* stepResult = step->findItsTighteningStepResultBySpindle(
                    spindleNumber);
                // Only steps with a result for this spindle count towards the limit of ten. Their
                // order is kept, and later ones are left out.
                if (stepResult != nullptr && steps.size() < rw::kMaxSteps)
                    steps.emplace_back(step, stepResult);
            }
            if (const TighteningResultBySpindle* bySpindle = tightening->findItsTighteningResultBySpindle(
                    static_cast<uint32_t>(spindleNumber))) {
                r.fields.writeU8(block + 32, static_cast<uint8_t>(bySpindle->getTStopSource()));
                // A report of 1 is stored as 1, and any other value, such as -1, as 0.
                r.fields.writeU8(block + 33, bySpindle->getTReport() == 1 ? 1 : 0);
                r.fields.writeI16(block + 102, static_cast<int16_t>(bySpindle->getIPulseCount()));
            }
            r.fields.writeU8(block + 50, tightening->getBIsCycleStartTorqueReached() ? 1 : 0);
            r.fields.writeU16(block + 30, static_cast<uint16_t>(steps.size()));
            // With three steps the list starts at 98 + 120 + 258 = 476, or at 504 in the V60
            // layout. Without steps it follows the block directly.
            const uint32_t list = block + 120 + rw::kStepRecordSize * static_cast<uint32_t>(steps.size());
            // The room for all steps is made before the loop because the step writer does not grow
            // the record.
            r.grow(list);
            for (size_t k = 0; k < steps.size(); ++k)
                rw::writeStep(r, block + 120 + rw::kStepRecordSize * static_cast<uint32_t>(k), *steps[k].first,
                              *steps[k].second, tool, calibration);
            behindList = rw::writeTightCodes(r, result, list);
        } else if (const LooseningResult* loosening = result.getLooseningResult()) {
            rw::writeNumbers(r, result, 84, loosening->getUiCycleId());
            if (const LooseningResultBySpindle* bySpindle = loosening->findItsLooseningResultBySpindle(spindleNumber)) {
                const RunReverseReport& report = bySpindle->getItsRunReverseReport();
                r.fields.writeU8(block + 30, static_cast<uint8_t>(report.getTEnumStopSource()));
                r.fields.writeU8(block + 31, report.getBRunReverseDone() ? 1 : 0);
                // The torque is divided by the value of one raw unit under the reader's
                // calibration, while angle and current need no calibration. A negative torque does
                // not fit this unsigned field.
                r.fields.writeU16(block + 32, static_cast<uint16_t>(
                                                  rw::rawOf(report.getRTorque(), tool.getOSKATorque(1, calibration))));
                r.fields.writeI32(block + 34,
                                  static_cast<int32_t>(rw::rawOf(report.getRAngle(), tool.getOSKAAngle(1))));
                r.fields.writeI16(block + 38,
                                  static_cast<int16_t>(rw::rawOf(report.getRCurrent(), tool.getOSKACurrent(1))));
                r.fields.writeI16(block + 40, static_cast<int16_t>(report.getIPulseCount()));
            }
            // The pulse count at +40 is the last field of the block, so the list starts at +42.
            behindList = rw::writeTightCodes(r, result, block + 42);
        }
    } else {
        // A batch event: its tool-manager block and tight-code list, no sub-frame.
        if (const BatchIncrementResult* increment = result.getBatchIncrementResult()) {
            writer.buildGUID(r.at(52), *increment->getItsUid_PsetPar());
            rw::writeNumbers(r, result, 68, increment->getUiCycleId());
        } else {
            rw::writeNumbers(r, result, 68, 0);
        }
        // The same two fields as above, 16 bytes lower because there is no curve GUID before them.
        if (withOperation) {
            r.fields.writeU16(80, static_cast<uint16_t>(result.getUiOperationCount()));
            r.fields.writeText(82, result.getSAODescription(), BTFrameResultV57::DESCRIPTION_LENGTH);
        }
        // The returned offset is not needed, as no sub-frame follows. The call also sets the final
        // length: a 4-byte list in the V57 layout leaves 80 + 4 + 2 = 86 bytes, fewer than the
        // record started with.
        rw::writeTightCodes(r, result, 80 + g);
        BTRecordWriter::seal(r.bytes);
        return RhpBinary(r.bytes.data(), static_cast<uint32_t>(r.bytes.size()));
    }
    // The process information (two zero bytes without one), then the CRC.
    const std::vector<uint8_t> subFrame = BTCustomProtocolWriter::subFrameOf(result);
    // The final length: the sub-frame begins right behind the list, on the two bytes reserved
    // there, and the checksum moves behind it.
    r.grow(behindList + static_cast<uint32_t>(subFrame.size()) + 2);
    r.fields.writeBytes(behindList, subFrame.data(), static_cast<uint32_t>(subFrame.size()));
    BTRecordWriter::seal(r.bytes);
    return RhpBinary(r.bytes.data(), static_cast<uint32_t>(r.bytes.size()));
}
