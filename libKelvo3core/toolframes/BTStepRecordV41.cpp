#include "toolframes/BTStepRecordV41.h"

#include "results/SpindleActionResult.h"
#include "results/SpindleActionTrend.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTLayoutDecoder.h"
#include "toolframes/BTLayoutRow.h"
#include "toolframes/BTRawUnits.h"
#include "toolframes/BTResultCommon.h"

namespace {
using Type = BTFieldCodec::Type;
using Conv = BTRawUnits::Conversion;
typedef BTLayoutRow<SpindleActionResult> StepRow;
typedef BTLayoutRow<SpindleActionTrend> TrendRow;

float step82Float(double value)
{
    return static_cast<float>(value);
}

// Flags, measured values and pulse count (offsets from the record), in the order they are set.
const StepRow kStep82Values[] = {
    {15, Type::U8, Conv::None, 1.0, [](SpindleActionResult& s, int64_t raw, double) { s.setBCycleLastStep(raw != 0); }},
    {16, Type::U8, Conv::None, 1.0,
     [](SpindleActionResult& s, int64_t raw, double) { s.setBCycleStartTorque(raw != 0); }},
    {17, Type::U8, Conv::None, 1.0, [](SpindleActionResult& s, int64_t raw, double) { s.setBRehit(raw != 0); }},
    {18, Type::U8, Conv::None, 1.0,
     [](SpindleActionResult& s, int64_t raw, double) { s.setBRemoveFastenerTorqueLimit(raw != 0); }},
    {19, Type::U8, Conv::None, 1.0, [](SpindleActionResult& s, int64_t raw, double) { s.setBSlipOff(raw != 0); }},
    {20, Type::U8, Conv::None, 1.0, [](SpindleActionResult& s, int64_t raw, double) { s.setBStickSlip(raw != 0); }},
    {21, Type::I32, Conv::Angle, 1.0,
     [](SpindleActionResult& s, int64_t, double v) { s.setR2ndPartAngle1(step82Float(v)); }},
    {25, Type::I32, Conv::Angle, 1.0,
     [](SpindleActionResult& s, int64_t, double v) { s.setR2ndPartAngle2(step82Float(v)); }},
    {29, Type::I32, Conv::Angle, 1.0, [](SpindleActionResult& s, int64_t, double v) { s.setRAngle(step82Float(v)); }},
    {33, Type::I16, Conv::Torque, 1.0, [](SpindleActionResult& s, int64_t, double v) { s.setRTorque(step82Float(v)); }},
    {35, Type::I16, Conv::Current, 1.0,
     [](SpindleActionResult& s, int64_t, double v) { s.setRCurrent(step82Float(v)); }},
    {37, Type::I32, Conv::Angle, 1.0,
     [](SpindleActionResult& s, int64_t, double v) { s.setROverallAngle(step82Float(v)); }},
    {41, Type::U16, Conv::Time, 1.0,
     [](SpindleActionResult& s, int64_t, double v) { s.setROverallTime(step82Float(v)); }},
    {43, Type::I32, Conv::Angle, 1.0,
     [](SpindleActionResult& s, int64_t, double v) { s.setRRundownAngle(step82Float(v)); }},
    {47, Type::I32, Conv::Angle, 1.0,
     [](SpindleActionResult& s, int64_t, double v) { s.setRPlasticAngle(step82Float(v)); }},
    {53, Type::U16, Conv::Time, 1.0, [](SpindleActionResult& s, int64_t, double v) { s.setRTime(step82Float(v)); }},
    {68, Type::I16, Conv::None, 1.0,
     [](SpindleActionResult& s, int64_t raw, double) { s.setIPulseCount(int32_t(raw)); }},
    {51, Type::I16, Conv::Torque, 1.0,
     [](SpindleActionResult& s, int64_t, double v) { s.setRTorqueOffset(step82Float(v)); }},
    {59, Type::U16, Conv::Torque, 1.0,
     [](SpindleActionResult& s, int64_t, double v) { s.setRMaxTorque(step82Float(v)); }},
    {64, Type::I16, Conv::TorqueRate, 1.0,
     [](SpindleActionResult& s, int64_t, double v) { s.setRMaxTorqueRate(step82Float(v)); }},
    {62, Type::I16, Conv::TorqueRate, 1.0,
     [](SpindleActionResult& s, int64_t, double v) { s.setRMinTorqueRate(step82Float(v)); }},
};

// The mean and minimum torques: unsigned with the frame's own calibration, signed with the tool's (c = 0).
const StepRow kStep82MeanMinUnsigned[] = {
    {55, Type::U16, Conv::Torque, 1.0,
     [](SpindleActionResult& s, int64_t, double v) { s.setRMeanTorque(step82Float(v)); }},
    {57, Type::U16, Conv::Torque, 1.0,
     [](SpindleActionResult& s, int64_t, double v) { s.setRMinTorque(step82Float(v)); }},
};
const StepRow kStep82MeanMinSigned[] = {
    {55, Type::I16, Conv::Torque, 1.0,
     [](SpindleActionResult& s, int64_t, double v) { s.setRMeanTorque(step82Float(v)); }},
    {57, Type::I16, Conv::Torque, 1.0,
     [](SpindleActionResult& s, int64_t, double v) { s.setRMinTorque(step82Float(v)); }},
};

const StepRow kStep82TorqueRate[] = {
    {66, Type::I16, Conv::TorqueRate, 1.0,
     [](SpindleActionResult& s, int64_t, double v) { s.setRTorqueRate(step82Float(v)); }},
};

// The eleven trend bytes, copied unchanged (offsets from the first one).
const TrendRow kStep82Trends[] = {
    {0, Type::I8, Conv::None, 1.0,
     [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnum2ndPartAngle1Trend(int32_t(raw)); }},
    {1, Type::I8, Conv::None, 1.0,
     [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnum2ndPartAngle2Trend(int32_t(raw)); }},
    {2, Type::I8, Conv::None, 1.0,
     [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnumAngleTrend(int32_t(raw)); }},
    {3, Type::I8, Conv::None, 1.0,
     [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnumCurrentTrend(int32_t(raw)); }},
    {4, Type::I8, Conv::None, 1.0,
     [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnumOverallAngleTrend(int32_t(raw)); }},
    {5, Type::I8, Conv::None, 1.0,
     [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnumOverallTimeTrend(int32_t(raw)); }},
    {6, Type::I8, Conv::None, 1.0,
     [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnumRundownAngleTrend(int32_t(raw)); }},
    {7, Type::I8, Conv::None, 1.0,
     [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnumTimeTrend(int32_t(raw)); }},
    {8, Type::I8, Conv::None, 1.0,
     [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnumTorqueRateTrend(int32_t(raw)); }},
    {9, Type::I8, Conv::None, 1.0,
     [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnumTorqueTrend(int32_t(raw)); }},
    {10, Type::I8, Conv::None, 1.0,
     [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnumPulseCount(int32_t(raw)); }},
};

// A message of the step decoding; the file field is composed only when the message is written.
struct Step82Messages {
    const Loggable& logger;
    const char* fileField; // nullptr: "[TU:<spindle>]<unit>"
    int32_t spindleNumber;
    const char* unit;

    void error(const OMString& message) const
    {
        if (!Loggable::isLevelEnabled(Loggable::ERROR))
            return;
        const OMString field = fileField != nullptr ? OMString(fileField)
                                                    : BTResultCommon::prefixedFileField(spindleNumber, unit);
        logger.log(Loggable::ERROR, field.c_str(), __LINE__, true, "extractTighteningBTStepResult", message);
    }
};

int32_t step82Values(SpindleActionResult& stepResult, const BTFieldCodec& frame, uint32_t record,
                     const BTRawUnits& units, const Step82Messages& messages)
{
    // The whole record up to its pulse count must lie inside the fields before anything is set.
    if (!frame.contains(record, BTStepRecordV41::TRENDS_OFFSET))
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    BTLayoutDecoder::decode(frame, record, kStep82Values, stepResult, &units);
    BTLayoutDecoder::decode(frame, record,
                            units.getCalibration() != 0.0 ? kStep82MeanMinUnsigned : kStep82MeanMinSigned, stepResult,
                            &units);
    BTLayoutDecoder::decode(frame, record, kStep82TorqueRate, stepResult, &units);

    int8_t resultType = 0;
    frame.readI8(record + 61, resultType);
    if (resultType >= -1 && resultType <= 4) {
        stepResult.setTEnumResultType(resultType);
    } else {
        messages.error(OMString::format("resultType unknown=%d", int32_t(resultType)));
        stepResult.setTEnumResultType(-1);
    }
    uint32_t stepType = 0;
    frame.readU32(record + 5, stepType);
    int32_t control = -1;
    int32_t strategy = -1;
    if (!BTResultCommon::mapStepType(stepType, control, strategy)) {
        messages.error(OMString::format("stepType unknown=%u", stepType));
        return BTFrameStatus::INVALID_CONTENT;
    }
    stepResult.setTEnumStepControl(control);
    stepResult.setTEnumStepStrategy(strategy);
    int8_t stopSource = 0;
    frame.readI8(record + 9, stopSource);
    stepResult.setTEnumStopSource(stopSource);
    return BTFrameStatus::SUCCESS;
}
} // namespace

int32_t BTStepRecordV41::extractValues(SpindleActionResult& stepResult, const BTFieldCodec& frame, uint32_t record,
                                       const ToolParameters& toolParameters, double calibration, const Loggable& logger,
                                       const char* fileField)
{
    return step82Values(stepResult, frame, record, BTRawUnits(toolParameters, calibration),
                        {logger, fileField, 0, nullptr});
}

int32_t BTStepRecordV41::extractValues(SpindleActionResult& stepResult, const BTFieldCodec& frame, uint32_t record,
                                       const ToolParameters& toolParameters, double calibration, const Loggable& logger,
                                       int32_t spindleNumber, const char* unit)
{
    return extractValues(stepResult, frame, record, BTRawUnits(toolParameters, calibration), logger, spindleNumber,
                         unit);
}

int32_t BTStepRecordV41::extractValues(SpindleActionResult& stepResult, const BTFieldCodec& frame, uint32_t record,
                                       const BTRawUnits& units, const Loggable& logger, int32_t spindleNumber,
                                       const char* unit)
{
    return step82Values(stepResult, frame, record, units, {logger, nullptr, spindleNumber, unit});
}

int32_t BTStepRecordV41::extractTrends(SpindleActionTrend& trend, const BTFieldCodec& frame, uint32_t offset)
{
    return BTLayoutDecoder::decode(frame, offset, kStep82Trends, trend);
}
