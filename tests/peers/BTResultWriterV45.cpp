/*
 * Encodes one Result for one spindle into the bytes that a battery tool stores for API versions 45
 * to 56. The constructor folds the version into one of three layouts, which differ in the block at
 * offset 98 and in the shape of a loosening. writeResult fills one zeroed buffer at fixed offsets,
 * so a field without a source stays zero. Behind the fixed part come the step records of a
 * tightening, the tight-code list and the sub-frame, each starting where the one before it ended.
 * The buffer is cut to its length and sealed last.
 */
#include "BTResultWriterV45.h"

#include "BTCustomProtocolWriter.h"
#include "BTResultWriterV41.h"

#include "results/BatchIncrementResult.h"
#include "results/LedState.h"
#include "results/LooseningResult.h"
#include "results/LooseningResultBySpindle.h"
#include "results/Result.h"
#include "results/RunReverseReport.h"
#include "results/TightCode.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningResultByStep.h"
#include "results/TighteningStepResultBySpindle.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTResultCommon.h"
#include "toolframes/BTStepRecordV41.h"
#include "toolframes/BTPartialFrameDateTimeV32.h"
#include "toolframes/BTPartialFrameGUIDV32.h"
#include "toolframes/BTPartialFrameRemovableAcccessoryParamNumDataV32.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// The partial frames of the library write the GUID, date-time and accessory fields, as the tool lays them out.
class V45FieldWriter : public BTPartialFrameGUIDV32,
                       public BTPartialFrameDateTimeV32,
                       public BTPartialFrameRemovableAcccessoryParamNumDataV32 {};

// Offset of the block that opens with the raw calibration. The accessory data follows at 102, or
// at 106 in the V56 layout, where a divisor sits in between. A batch event has no such block and
// its tight-code list, from offset 80, may run over this place.
const uint32_t kV45Library = 98;

// The raw value whose conversion by a scale of one raw unit gives the value.
int64_t v45RawOf(double value, double scale)
{
    // Rounding to the nearest unit absorbs the small error of the division: 2.5 at a scale of 0.01
    // gives 250. A zero scale gives 0 instead of a division by zero.
    return scale == 0.0 ? 0 : std::llround(value / scale);
}

// Writes the list and, when the kind carries one, the sub-frame (or its zero length); gives the offset behind them.
uint32_t v45WriteTail(std::vector<uint8_t>& bytes, uint32_t at, const Result& result, bool withSubFrame,
                      const std::vector<uint8_t>& subFrame)
{
    // The list writer returns a byte count, not an offset, hence the addition.
    at += BTResultWriterV41::writeTightCodeList(bytes, at, result);
    if (!withSubFrame)
        return at;
    const std::vector<uint8_t> written = subFrame.empty() ? BTCustomProtocolWriter::subFrameOf(result) : subFrame;
    // std::copy does not enlarge the vector, so the caller must have left room behind the list.
    std::copy(written.begin(), written.end(), bytes.begin() + at);
    return at + static_cast<uint32_t>(written.size());
}

void v45WriteStatuses(BTFieldCodec& f, const Result& result, uint32_t apAt, uint32_t cycle)
{
    // The group takes 12 bytes: two 16-bit numbers, two one-byte statuses and three 16-bit
    // counters. The casts keep the low 16 bits, so a batch size of 70000 would be stored as 4464.
    f.writeU16(apAt, static_cast<uint16_t>(result.getUiIdAP()));
    f.writeU16(apAt + 2, static_cast<uint16_t>(cycle));
    f.writeField(apAt + 4, BTFieldCodec::Type::I8, result.getTenumBatchStatus());
    f.writeField(apAt + 5, BTFieldCodec::Type::I8, result.getTenumGeneralStatus());
    f.writeU16(apAt + 6, static_cast<uint16_t>(result.getUiBatchCount()));
    f.writeU16(apAt + 8, static_cast<uint16_t>(result.getUiBatchCountNOK()));
    f.writeU16(apAt + 10, static_cast<uint16_t>(result.getUiBatchSize()));
}
} // namespace

BTResultWriterV45::BTResultWriterV45(int32_t apiVersion)
    : itsLayout(apiVersion == 45 || apiVersion == 46   ? 45
                : apiVersion >= 47 && apiVersion <= 55 ? 47
                : apiVersion == 56                     ? 56
                                                       : 0)
{
}

RhpBinary BTResultWriterV45::writeResult(const Result& constResult, const ToolParameters& toolParameters,
                                         const BTToolSide& side, int32_t spindleNumber, uint32_t divisorShift,
                                         const std::vector<uint8_t>& subFrame) const
{
    if (itsLayout == 0 || constResult.getItsActionResult() == nullptr)
        return RhpBinary();
    // The cast only opens the accessors that are not const; nothing but getters and finders is
    // called through it.
    Result& result = const_cast<Result&>(constResult);
    const V45FieldWriter fields;
    ToolParameters tool(toolParameters);
    tool.setItsRemovableAccessory(side.accessory);
    // The record's own calibration scales its torques. Only when that product is zero does the
    // tool's value take its place, read from the copy that already has the accessory installed.
    const double own = static_cast<double>(side.rawCalibration) * side.accessory.getRCalibrationValueCoeff()
                       * BTResultCommon::FIXED_POINT_16;
    const double calibration = own != 0.0 ? own : tool.getCalibrationValue(0);
    const uint32_t accessory = kV45Library + (itsLayout == 56 ? 8 : 4);

    std::vector<std::pair<const TighteningResultByStep*, const TighteningStepResultBySpindle*>> steps;
    const TighteningResult* tightening = result.getTighteningResult();
    const LooseningResult* loosening = result.getLooseningResult();
    if (tightening != nullptr) {
        for (const TighteningResultByStep* step : tightening->getItsTighteningResultByStep()) {
            const TighteningStepResultBySpindle* stepResult = step->findItsTighteningStepResultBySpindle(spindleNumber);
            // A step without a result for this spindle is skipped and does not use up one of the
            // ten places. Steps beyond the tenth are dropped.
            if (stepResult != nullptr && steps.size() < 10)
                steps.emplace_back(step, stepResult);
        }
    }
    // Room for the largest record and any sub-frame given; cut to the record's length at the end.
    std::vector<uint8_t> bytes(2048 + 512 + subFrame.size(), 0);
    // The field view works on the vector's buffer, so the vector must not be reallocated while the
    // view is in use. This is why the full size is reserved up front.
    BTFieldCodec f(bytes.data(), static_cast<uint32_t>(bytes.size()));
    uint32_t end = 0;

    // The head has no gaps from offset 2: a 16-byte GUID, 8 bytes of date and time at 18, two
    // 32-bit numbers at 26 and 30, the type at 34 and a second GUID from 36 to 51.
    fields.buildGUID(bytes.data() + 2, *result.getItsUid());
    fields.buildDateTime(bytes.data() + 18, &result.getTimeEnd());
    f.writeU32(26, result.getUiIdRes());
    f.writeU32(30, result.getUiResultExtraNumber());
    f.writeU16(34, static_cast<uint16_t>(result.getTypeResult()));
    fields.buildGUID(bytes.data() + 36, *result.getItsUid_APRes());
    if (tightening != nullptr || loosening != nullptr) {
        // With a shift of 2, a raw calibration of 80000 is stored as 320000 beside a divisor of
        // 262144, and both 320000 / 262144 and 80000 / 65536 give 1.220703125. Only V56 has a
        // divisor to cancel the shift, which may be at most 15 so that 1u << (16 + n) stays within
        // 32 bits.
        f.writeU32(kV45Library, side.rawCalibration << divisorShift);
        if (itsLayout == 56 && divisorShift > 0)
            f.writeU32(kV45Library + 4, 1u << (16 + divisorShift));
        fields.buildRemovableAccessoryParamNumData(bytes.data() + accessory, side.accessory);
    }
    if (tightening != nullptr) {
        fields.buildGUID(bytes.data() + 52, *const_cast<TighteningResult*>(tightening)->getItsUid_PsetPar());
        if (const UniqueIdentifier* curve = result.findItsUid_CrvRes(spindleNumber))
            fields.buildGUID(bytes.data() + 68, *curve);
        v45WriteStatuses(f, result, 84, tightening->getUiCycleId());
        // One bit for each lamp: green and red lit together give 1 + 4 = 5.
        if (const LedState* led = result.findItsLedState(spindleNumber))
            f.writeU8(97,
                      static_cast<uint8_t>((led->getBGreenLedState() ? 1 : 0) | (led->getBYellowLedState() ? 2 : 0)
                                           | (led->getBRedLedState() ? 4 : 0) | (led->getBFourthLedState() ? 8 : 0)));
        // This counts the collected steps, not those of the tightening, so it agrees with the
        // records written below.
        f.writeU16(accessory + 22, static_cast<uint16_t>(steps.size()));
        if (const TighteningResultBySpindle* bySpindle = tightening->findItsTighteningResultBySpindle(
                static_cast<uint32_t>(spindleNumber))) {
            f.writeField(accessory + 24, BTFieldCodec::Type::I8, bySpindle->getTStopSource());
            f.writeU8(accessory + 25, bySpindle->getTReport() == 1 ? 1 : 0);
            f.writeField(accessory + 94, BTFieldCodec::Type::I16, bySpindle->getIPulseCount());
        }
        f.writeU8(accessory + 42, tightening->getBIsCycleStartTorqueReached() ? 1 : 0);
        // The records start at 210, or at 214 in the V56 layout, and follow each other without
        // gaps.
        uint32_t at = accessory + 108;
        for (const auto& step : steps) {
            BTResultWriterV41::writeStepRecord(bytes, at, *step.first, *step.second, tool, calibration);
            at += BTStepRecordV41::SIZE;
        }
        end = v45WriteTail(bytes, at, result, true, subFrame);
    } else if (loosening != nullptr) {
        // The V45 loosening has no curve GUID, so its statuses stand at 68. In the later layouts
        // that GUID fills 68 to 83 and moves them to 84, as in a tightening.
        if (itsLayout == 45) {
            v45WriteStatuses(f, result, 68, loosening->getUiCycleId());
        } else {
            if (const UniqueIdentifier* curve = result.findItsUid_CrvRes(spindleNumber))
                fields.buildGUID(bytes.data() + 68, *curve);
            v45WriteStatuses(f, result, 84, loosening->getUiCycleId());
        }
        if (const LooseningResultBySpindle* bySpindle = loosening->findItsLooseningResultBySpindle(spindleNumber)) {
            const RunReverseReport& report = bySpindle->getItsRunReverseReport();
            f.writeField(accessory + 22, BTFieldCodec::Type::I8, report.getTEnumStopSource());
            f.writeU8(accessory + 23, report.getBRunReverseDone() ? 1 : 0);
            // The scale is the torque of one raw unit under the same calibration, so the division
            // turns the report's torque back into raw units.
            f.writeField(accessory + 24, BTFieldCodec::Type::U16,
                         v45RawOf(report.getRTorque(), tool.getOSKATorque(1, calibration)));
            f.writeField(accessory + 26, BTFieldCodec::Type::I32, v45RawOf(report.getRAngle(), tool.getOSKAAngle(1)));
            f.writeField(accessory + 30, BTFieldCodec::Type::I16,
                         v45RawOf(report.getRCurrent(), tool.getOSKACurrent(1)));
            f.writeField(accessory + 32, BTFieldCodec::Type::I16, report.getIPulseCount());
        }
        end = v45WriteTail(bytes, accessory + 34, result, true, subFrame);
    } else {
        uint32_t cycle = 0;
        // Without an increment the GUID stays zero and the cycle is written as 0.
        if (BatchIncrementResult* increment = result.getBatchIncrementResult()) {
            fields.buildGUID(bytes.data() + 52, *increment->getItsUid_PsetPar());
            cycle = increment->getUiCycleId();
        }
        v45WriteStatuses(f, result, 68, cycle);
        end = v45WriteTail(bytes, 80, result, false, subFrame);
    }
    // Two bytes are kept behind the content for the closing checksum. Sealing has to follow every
    // other write and the final resize, since it covers the finished record.
    bytes.resize(end + 2);
    BTRecordWriter::seal(bytes);
    return RhpBinary(bytes.data(), static_cast<uint32_t>(bytes.size()));
}
