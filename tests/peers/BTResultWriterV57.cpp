#include "BTResultWriterV57.h"

#include "BTCustomProtocolWriter.h"
#include "BTSeedModelV57.h"

#include "results/BatchIncrementResult.h"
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

constexpr uint32_t kStepRecordSize = 86;
constexpr uint32_t kMaxSteps = 10;
constexpr uint32_t kTightCodeLength = 30;

// The raw value whose conversion by a scale of one raw unit gives the value.
int64_t rawOf(double value, double scale) { return scale == 0.0 ? 0 : std::llround(value / scale); }

// The raw step type of a control and strategy pair (the first type that gives it).
uint32_t stepTypeOf(int32_t control, int32_t strategy)
{
    for (uint32_t type = 0; type <= 16; ++type) {
        int32_t c = 0;
        int32_t s = 0;
        if (BTResultCommon::mapStepType(type, c, s) && c == control && s == strategy)
            return type;
    }
    return 0;
}

// A record under construction: a zero-filled frame written through a field view.
struct Record {
    explicit Record(uint32_t size) : bytes(size, 0), fields(bytes.data(), size) {}
    void grow(uint32_t size)
    {
        bytes.resize(size, 0);
        fields = BTFieldCodec(bytes.data(), size);
    }
    uint8_t* at(uint32_t offset) { return bytes.data() + offset; }
    std::vector<uint8_t> bytes;
    BTFieldCodec fields;
};

// The tight codes 1 to 10 as a list: the count is the highest number present.
uint32_t writeTightCodes(Record& r, const Result& result, uint32_t list)
{
    uint32_t count = 0;
    for (uint32_t number = 1; number <= 10; ++number)
        if (result.getItsTightCode(number) != nullptr)
            count = number;
    r.grow(list + 2 + kTightCodeLength * count + 2);
    r.fields.writeU16(list, static_cast<uint16_t>(count));
    for (uint32_t number = 1; number <= count; ++number)
        if (const TightCode* code = result.getItsTightCode(number))
            r.fields.writeText(list + 2 + kTightCodeLength * (number - 1), code->getSCode(), kTightCodeLength);
    return list + 2 + kTightCodeLength * count;
}

// The assembly-process number, cycle, statuses and counters from the offset of the assembly-process number.
void writeNumbers(Record& r, const Result& result, uint32_t at, uint32_t cycle)
{
    r.fields.writeU16(at, static_cast<uint16_t>(result.getUiIdAP()));
    r.fields.writeU16(at + 2, static_cast<uint16_t>(cycle));
    r.fields.writeU8(at + 4, static_cast<uint8_t>(result.getTenumBatchStatus()));
    r.fields.writeU8(at + 5, static_cast<uint8_t>(result.getTenumGeneralStatus()));
    r.fields.writeU16(at + 6, static_cast<uint16_t>(result.getUiBatchCount()));
    r.fields.writeU16(at + 8, static_cast<uint16_t>(result.getUiBatchCountNOK()));
    r.fields.writeU16(at + 10, static_cast<uint16_t>(result.getUiBatchSize()));
}

void writeStep(Record& r, uint32_t at, const TighteningResultByStep& step,
               const TighteningStepResultBySpindle& stepResult, const ToolParameters& tool, double calibration)
{
    BTFieldCodec& f = r.fields;
    const SpindleActionResult& s = stepResult.getItsSpindleActionResult();
    const double angle = tool.getOSKAAngle(1);
    const double torque = tool.getOSKATorque(1, calibration);
    const double rate = tool.getOSKATorqueRate(1, calibration);
    const double time = tool.getOSKATime(1);
    f.writeU32(at + 1, static_cast<uint32_t>(step.getIIdStep()));
    f.writeU32(at + 5, stepTypeOf(s.getTEnumStepControl(), s.getTEnumStepStrategy()));
    f.writeU8(at + 9, static_cast<uint8_t>(s.getTEnumStopSource()));
    f.writeU8(at + 10, stepResult.getTighteningReportStatus() == 1 ? 1 : 0);
    const bool flags[6] = {s.getBCycleLastStep(), s.getBCycleStartTorque(),          s.getBRehit(),
                           s.getBRemoveFastenerTorqueLimit(), s.getBSlipOff(), s.getBStickSlip()};
    for (uint32_t i = 0; i < 6; ++i)
        f.writeU8(at + 15 + i, flags[i] ? 1 : 0);
    const struct {
        uint32_t offset;
        BTFieldCodec::Type type;
        double value;
        double scale;
    } values[] = {
        {21, BTFieldCodec::Type::I32, s.getR2ndPartAngle1(), angle},
        {25, BTFieldCodec::Type::I32, s.getR2ndPartAngle2(), angle},
        {29, BTFieldCodec::Type::I32, s.getRAngle(), angle},
        {33, BTFieldCodec::Type::I16, s.getRTorque(), torque},
        {35, BTFieldCodec::Type::I16, s.getRCurrent(), tool.getOSKACurrent(1)},
        {37, BTFieldCodec::Type::I32, s.getROverallAngle(), angle},
        {41, BTFieldCodec::Type::U16, s.getROverallTime(), time},
        {43, BTFieldCodec::Type::I32, s.getRRundownAngle(), angle},
        {47, BTFieldCodec::Type::I32, s.getRPlasticAngle(), angle},
        {51, BTFieldCodec::Type::I16, s.getRTorqueOffset(), torque},
        {53, BTFieldCodec::Type::U16, s.getRTime(), time},
        {55, BTFieldCodec::Type::U16, s.getRMeanTorque(), torque},
        {57, BTFieldCodec::Type::U16, s.getRMinTorque(), torque},
        {59, BTFieldCodec::Type::U16, s.getRMaxTorque(), torque},
        {62, BTFieldCodec::Type::I16, s.getRMinTorqueRate(), rate},
        {64, BTFieldCodec::Type::I16, s.getRMaxTorqueRate(), rate},
        {66, BTFieldCodec::Type::I16, s.getRTorqueRate(), rate},
        {68, BTFieldCodec::Type::I16, static_cast<double>(s.getIPulseCount()), 1.0},
        {70, BTFieldCodec::Type::I32, s.getRGyroAngle(), angle},
    };
    for (const auto& v : values)
        f.writeField(at + v.offset, v.type, rawOf(v.value, v.scale));
    f.writeU8(at + 61, static_cast<uint8_t>(s.getTEnumResultType()));
    const SpindleActionTrend& t = s.getItsSpindleActionTrend();
    const int32_t trends[12] = {t.getTEnum2ndPartAngle1Trend(), t.getTEnum2ndPartAngle2Trend(),
                                t.getTEnumAngleTrend(),         t.getTEnumCurrentTrend(),
                                t.getTEnumOverallAngleTrend(),  t.getTEnumOverallTimeTrend(),
                                t.getTEnumRundownAngleTrend(),  t.getTEnumTimeTrend(),
                                t.getTEnumTorqueRateTrend(),    t.getTEnumTorqueTrend(),
                                t.getTEnumPulseCount(),         t.getTEnumGyroscopeAngleTrend()};
    for (uint32_t i = 0; i < 12; ++i)
        f.writeU8(at + 74 + i, static_cast<uint8_t>(trends[i]));
}
} // namespace resultwriterv57

namespace rw = resultwriterv57;

BTResultWriterV57::BTResultWriterV57(int32_t apiVersion)
    : itsManagerGrowth(apiVersion >= 57 && apiVersion <= 59 ? 0 : apiVersion >= 60 && apiVersion <= 62 ? 28 : -1)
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
    const double calibration = BTSeedModelV57::readCalibration(toolParameters, side, rawDivisor);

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
        if (withOperation) {
            r.fields.writeU16(96, static_cast<uint16_t>(result.getUiOperationCount()));
            r.fields.writeText(100, result.getSAODescription(), BTFrameResultV57::DESCRIPTION_LENGTH);
        }
        const uint32_t block = 98 + g;
        r.grow(block + 42);
        r.fields.writeU32(block, side.rawCalibration);
        r.fields.writeU32(block + 4, rawDivisor);
        writer.buildRemovableAccessoryParamNumData(r.at(block + 8), side.accessory);
        if (TighteningResult* tightening = result.getTighteningResult()) {
            r.grow(block + 120);
            writer.buildGUID(r.at(52), *tightening->getItsUid_PsetPar());
            rw::writeNumbers(r, result, 84, tightening->getUiCycleId());
            if (const LedState* led = result.findItsLedState(spindleNumber))
                r.fields.writeU8(withOperation ? 99 : 97,
                                 static_cast<uint8_t>((led->getBGreenLedState() ? 1 : 0) |
                                                      (led->getBYellowLedState() ? 2 : 0) |
                                                      (led->getBRedLedState() ? 4 : 0) |
                                                      (led->getBFourthLedState() ? 8 : 0)));
            std::vector<std::pair<const TighteningResultByStep*, const TighteningStepResultBySpindle*>> steps;
            for (const TighteningResultByStep* step : tightening->getItsTighteningResultByStep()) {
                const TighteningStepResultBySpindle* stepResult =
                    step->findItsTighteningStepResultBySpindle(spindleNumber);
                if (stepResult != nullptr && steps.size() < rw::kMaxSteps)
                    steps.emplace_back(step, stepResult);
            }
            if (const TighteningResultBySpindle* bySpindle =
                    tightening->findItsTighteningResultBySpindle(static_cast<uint32_t>(spindleNumber))) {
                r.fields.writeU8(block + 32, static_cast<uint8_t>(bySpindle->getTStopSource()));
                r.fields.writeU8(block + 33, bySpindle->getTReport() == 1 ? 1 : 0);
                r.fields.writeI16(block + 102, static_cast<int16_t>(bySpindle->getIPulseCount()));
            }
            r.fields.writeU8(block + 50, tightening->getBIsCycleStartTorqueReached() ? 1 : 0);
            r.fields.writeU16(block + 30, static_cast<uint16_t>(steps.size()));
            const uint32_t list = block + 120 + rw::kStepRecordSize * static_cast<uint32_t>(steps.size());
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
                r.fields.writeU16(block + 32,
                                  static_cast<uint16_t>(rw::rawOf(report.getRTorque(), tool.getOSKATorque(1, calibration))));
                r.fields.writeI32(block + 34, static_cast<int32_t>(rw::rawOf(report.getRAngle(), tool.getOSKAAngle(1))));
                r.fields.writeI16(block + 38, static_cast<int16_t>(rw::rawOf(report.getRCurrent(), tool.getOSKACurrent(1))));
                r.fields.writeI16(block + 40, static_cast<int16_t>(report.getIPulseCount()));
            }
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
        if (withOperation) {
            r.fields.writeU16(80, static_cast<uint16_t>(result.getUiOperationCount()));
            r.fields.writeText(82, result.getSAODescription(), BTFrameResultV57::DESCRIPTION_LENGTH);
        }
        rw::writeTightCodes(r, result, 80 + g);
        BTRecordWriter::seal(r.bytes);
        return RhpBinary(r.bytes.data(), static_cast<uint32_t>(r.bytes.size()));
    }
    // The process information (two zero bytes without one), then the CRC.
    const std::vector<uint8_t> subFrame = BTCustomProtocolWriter::subFrameOf(result);
    r.grow(behindList + static_cast<uint32_t>(subFrame.size()) + 2);
    r.fields.writeBytes(behindList, subFrame.data(), static_cast<uint32_t>(subFrame.size()));
    BTRecordWriter::seal(r.bytes);
    return RhpBinary(r.bytes.data(), static_cast<uint32_t>(r.bytes.size()));
}
