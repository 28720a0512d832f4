/*
 * Makes random results and curves, and the tool and accessory data they depend on, with values
 * that a tool record can hold. Most measured values are drawn as raw integers within the width of
 * their field and then converted through the tool's parameters, so that a writer can turn them
 * back into the same integers. One BTToolSide has to serve both for making a result and for
 * writing it, because its calibration and accessory set the scales. makeResult picks the maker for
 * a type, and each maker calls makeHead first, since that resets the object. The random generator
 * and the API version are the state that the makers share.
 */
#include "BTSeedModel.h"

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
#include "utilities/NumberFunctions.h"
#include "toolparams/RemovableAccessoryForBT.h"
#include "toolparams/ToolParameters.h"
#include "utilities/TimeValue.h"

namespace {
// Tens go into the high four bits and units into the low four: 37 becomes 0x37. The value has to
// lie between 0 and 99, as larger tens do not fit in their half of the byte.
uint8_t bcd(int64_t value)
{
    return static_cast<uint8_t>((value / 10) << 4 | value % 10);
}

// (control, strategy) of the step types 0 to 12.
const int32_t kStepTypes[13][2] = {{-1, -1}, {7, 7}, {7, 6}, {6, 3}, {6, 4}, {0, 0}, {1, 0},
                                   {2, 0},   {3, 0}, {4, 0}, {5, 0}, {0, 1}, {1, 1}};

// Works on a copy, so the caller's tool keeps the accessory it had.
ToolParameters readingToolOf(const ToolParameters& tool, const BTToolSide& side)
{
    ToolParameters copy(tool);
    copy.setItsRemovableAccessory(side.accessory);
    return copy;
}

// The calibration the reader uses for the record's torques.
double readCalibration(const ToolParameters& tool, const BTToolSide& side)
{
    // The constant is 1/65536, so a raw 81920 with a coefficient of 1 gives 1.25. When this equals
    // the tool's own calibration the function returns 0, which stands for using the tool's value.
    // The comparison is exact, so the slightest difference selects the record's calibration.
    const double own = static_cast<double>(side.rawCalibration) * side.accessory.getRCalibrationValueCoeff()
                       * 0.0000152587890625;
    return own != tool.getCalibrationValue(0) ? own : 0.0;
}

// Takes four 32-bit draws, one for each part. Adding or removing a call shifts all values drawn
// later from the same generator.
void randomGuid(UniqueIdentifier& id, std::mt19937& random)
{
    id.setPart1(random());
    id.setPart2(random());
    id.setPart3(random());
    id.setPart4(random());
}
} // namespace

// Nothing here is random, so each call gives an equal tool. The maximum torque decides the number
// of decimals of the results and curves made with it, and makeCurve copies the identification
// texts into the curve.
ToolParameters BTSeedModel::batteryTool()
{
    ToolParameters tool;
    tool.getItsToolCharacteristics().setTToolFamily(4);
    tool.getItsToolCharacteristics().setRGearRatio(1.5);
    tool.getItsToolCharacteristics().setRToolMaximumTorque(45.0);
    tool.getItsEmbeddedTorqueTransducer(0)->setCalibrationValue(1.25);
    tool.getItsToolIdentification().setSManufacturerName("Maker");
    tool.getItsToolIdentification().setSModel("BT-45");
    tool.getItsToolIdentification().setSSerialNumber("S0042");
    tool.getItsToolIdentification().setSUserComment("bench tool");
    return tool;
}

// Most real values are whole numbers divided by a fixed step, so they lie on a grid that
// fixed-point or scaled integer fields can express: a draw of 65536 gives a coefficient of exactly
// 1, and 15000 a gear ratio of 1.5.
BTToolSide BTSeedModel::toolSide()
{
    BTToolSide side;
    // As the reader makes it: the accessory of a record has no identifier of its own.
    side.accessory = RemovableAccessoryForBT();
    side.accessory.setRCalibrationValueCoeff(between(60000, 70000) / 65536.0);
    side.accessory.setRTorqueCurrentFactorCoeff(between(60000, 70000) / 65536.0);
    side.accessory.setRGearRatio(between(10000, 30000) / 10000.0);
    side.accessory.setREfficiencyCoeff(between(8000, 10000) / 10000.0);
    side.accessory.setRMaxInputTorque(between(100, 900) / 10.0);
    side.accessory.setBInverter(between(0, 1) != 0);
    side.accessory.setUiReindexMaxTorque(static_cast<uint32_t>(between(0, 255)));
    side.accessory.setRReindexMaxSpeed(static_cast<double>(between(0, 255)));
    side.accessory.setTRotationDirection(static_cast<int32_t>(between(-1, 1)));
    side.accessory.setBIsTubeNutAccessory(between(0, 1) != 0);
    // In 16.16 fixed point this is about 1.07 to 1.37, before the accessory's coefficient is
    // applied. It is never zero, so the record has a calibration of its own.
    side.rawCalibration = static_cast<uint32_t>(between(70000, 90000));
    return side;
}

void BTSeedModel::makeHead(Result& result, int32_t unitNumber)
{
    // The reset discards earlier content, so it must run before a maker adds its action result,
    // codes or statuses.
    result.resetToDefault();
    result.setUiIdTightStation(static_cast<uint32_t>(unitNumber));
    randomGuid(*result.getItsUid(), itsRandom);
    // Every part is in BCD, and days stop at 28 so that the date exists in each month. The
    // elements of a braced list are evaluated from left to right, which keeps the order of the
    // draws fixed.
    const uint8_t clock[8] = {bcd(between(0, 59)), bcd(between(0, 59)), bcd(between(0, 23)),  1,
                              bcd(between(1, 28)), bcd(between(1, 12)), bcd(between(10, 40)), 0};
    TimeValue end;
    end.setFromBCD(clock, true);
    result.setTimeEnd(end);
    // The writers store only the end time, so the beginning is given the same value.
    result.setTimeBegining(end);
    // From version 33 on the record carries the result number.
    if (itsApiVersion >= 33)
        result.setUiIdRes(static_cast<uint32_t>(between(0, 0xFFFFFFFF)));
}

void BTSeedModel::makeTightCodes(Result& result)
{
    for (uint32_t i = 1; i <= 4; ++i) {
        // A draw of 0 leaves this number without a code, so a result may have gaps, for example
        // codes 1 and 3 only, or no code at all.
        if (between(0, 3) == 0)
            continue;
        OMString text;
        // The length is at least 1, so a code that exists is never empty.
        const int64_t length = between(1, 30);
        for (int64_t c = 0; c < length; ++c)
            text += OMString::format("%c", static_cast<char>(between('A', 'Z')));
        result.newItsTightCode(i)->setSCode(text);
    }
}

// The makers call this after they have created their action result. The numbers and counters stay
// within 16 bits, the width the writers cast them to, so none is cut. The general status may be
// -1, which a one-byte field holds as 255.
void BTSeedModel::makeStatuses(Result& result)
{
    randomGuid(*result.getItsUid_APRes(), itsRandom);
    result.setUiIdAP(static_cast<uint32_t>(between(0, 65535)));
    result.setTenumBatchStatus(static_cast<int32_t>(between(0, 3)));
    result.setTenumGeneralStatus(static_cast<int32_t>(between(-1, 1)));
    result.setUiBatchCount(static_cast<uint32_t>(between(0, 65535)));
    result.setUiBatchCountNOK(static_cast<uint32_t>(between(0, 65535)));
    result.setUiBatchSize(static_cast<uint32_t>(between(0, 65535)));
}

void BTSeedModel::makeTightening(Result& result, const ToolParameters& toolParameters, const BTToolSide& side,
                                 int32_t unitNumber, int32_t spindleNumber, uint32_t stepCount)
{
    const ToolParameters tool = readingToolOf(toolParameters, side);
    // The same accessory and raw calibration that go into the record set the torque scale here.
    // Another side at writing time would give other raw values.
    const double c = readCalibration(tool, side);
    makeHead(result, unitNumber);
    TighteningResult* tightening = result.newItsTighteningResult();
    makeStatuses(result);
    randomGuid(*tightening->getItsUid_PsetPar(), itsRandom);
    UniqueIdentifier* curve = result.newItsUid_CrvRes();
    // The key ties the GUID to the spindle. The writers look it up by that number and leave the
    // field zero when they find none.
    curve->setIKey(spindleNumber);
    randomGuid(*curve, itsRandom);
    makeTightCodes(result);
    tightening->setUiCycleId(static_cast<uint32_t>(between(0, 65535)));
    LedState* led = result.newItsLedState();
    led->setISpindleID(spindleNumber);
    led->setBGreenLedState(between(0, 1) != 0);
    led->setBYellowLedState(between(0, 1) != 0);
    led->setBRedLedState(between(0, 1) != 0);
    led->setBFourthLedState(between(0, 1) != 0);

    TighteningResultBySpindle* bySpindle = tightening->newItsTighteningResultBySpindle();
    bySpindle->setUiSpindleID(static_cast<uint32_t>(spindleNumber));
    // Either 1 or -1, never 0. The record keeps only whether the value is 1.
    bySpindle->setTReport(between(0, 1) != 0 ? 1 : -1);
    bySpindle->setTStopSource(static_cast<int32_t>(between(-1, 36)));
    tightening->setBIsCycleStartTorqueReached(between(0, 1) != 0);

    const uint32_t digits = decimalsForMagnitude(tool.getItsToolCharacteristics().getRToolMaximumTorque());
    // Step ids start between 0 and 3 and rise by 1 to 3, so they ascend with gaps, for example 2,
    // 3, 6. They differ from the index k, which counts without gaps.
    uint32_t stepId = static_cast<uint32_t>(between(0, 3));
    // The result writers store at most ten steps, so a larger count makes a result that its record
    // cannot hold completely. A count of 0 leaves the spindle without a reference step.
    for (uint32_t k = 0; k < stepCount; ++k, stepId += static_cast<uint32_t>(between(1, 3))) {
        TighteningResultByStep* step = tightening->newItsTighteningResultByStep(static_cast<int32_t>(k), stepId);
        step->setIIdStep(static_cast<int32_t>(stepId));
        step->setBIsExecuted(true);
        TighteningStepResultBySpindle* stepResult = step->newItsTighteningStepResultBySpindle();
        stepResult->setISpindleID(spindleNumber);
        stepResult->setTighteningReportStatus(between(0, 1) != 0 ? 1 : -1);
        stepResult->setUiNbDigit(digits);
        SpindleActionResult& s = stepResult->getItsSpindleActionResult();
        s.setBCycleLastStep(between(0, 1) != 0);
        s.setBCycleStartTorque(between(0, 1) != 0);
        s.setBRehit(between(0, 1) != 0);
        s.setBRemoveFastenerTorqueLimit(between(0, 1) != 0);
        s.setBSlipOff(between(0, 1) != 0);
        s.setBStickSlip(between(0, 1) != 0);
        // The conversion to float keeps neighbouring raw units apart: at 1000000 units its
        // relative error of at most 2^-24 amounts to about 0.06 units, so rounding still finds the
        // drawn integer.
        auto angle = [&]() {
            return static_cast<float>(tool.getOSKAAngle(static_cast<int32_t>(between(-1000000, 1000000))));
        };
        // The lower bound also selects the width: a negative one draws from the signed 16-bit
        // range up to 32767, and 0 from the unsigned range up to 65535.
        auto torque = [&](int64_t low) {
            return static_cast<float>(
                tool.getOSKATorque(static_cast<int32_t>(between(low, low < 0 ? 32767 : 65535)), c));
        };
        auto rate = [&]() {
            return static_cast<float>(tool.getOSKATorqueRate(static_cast<int32_t>(between(-32768, 32767)), c));
        };
        auto time = [&]() { return static_cast<float>(tool.getOSKATime(static_cast<uint32_t>(between(0, 65535)))); };
        s.setR2ndPartAngle1(angle());
        s.setR2ndPartAngle2(angle());
        s.setRAngle(angle());
        // From version 33 on the step torque is signed.
        s.setRTorque(torque(itsApiVersion >= 33 ? -32768 : 0));
        s.setRCurrent(static_cast<float>(tool.getOSKACurrent(static_cast<int32_t>(between(-32768, 32767)))));
        s.setROverallAngle(angle());
        s.setROverallTime(time());
        s.setRRundownAngle(angle());
        s.setRPlasticAngle(angle());
        s.setRTime(time());
        // The offset is signed for every API version, unlike the step torque above. The maximum,
        // mean and minimum torques below are never negative.
        s.setRTorqueOffset(torque(-32768));
        s.setRMaxTorque(torque(0));
        s.setRMaxTorqueRate(rate());
        s.setRMinTorqueRate(rate());
        s.setRMeanTorque(torque(0));
        s.setRMinTorque(torque(0));
        s.setRTorqueRate(rate());
        s.setTEnumResultType(static_cast<int32_t>(between(-1, 4)));
        // One index picks both values, because control and strategy are valid only as a pair from
        // the table: 2 gives control 7 with strategy 6, and 0 gives -1 for both. The bound has to
        // follow the table's 13 rows.
        const int64_t type = between(0, 12);
        s.setTEnumStepControl(kStepTypes[type][0]);
        s.setTEnumStepStrategy(kStepTypes[type][1]);
        s.setTEnumStopSource(static_cast<int32_t>(between(-1, 36)));
        // Ten trends are drawn here. The pulse-count and gyroscope trends, which the 86-byte step
        // record also stores, keep their defaults, as does the gyroscope angle.
        SpindleActionTrend& t = s.getItsSpindleActionTrend();
        t.setTEnum2ndPartAngle1Trend(static_cast<int32_t>(between(-1, 2)));
        t.setTEnum2ndPartAngle2Trend(static_cast<int32_t>(between(-1, 2)));
        t.setTEnumAngleTrend(static_cast<int32_t>(between(-1, 2)));
        t.setTEnumCurrentTrend(static_cast<int32_t>(between(-1, 2)));
        t.setTEnumOverallAngleTrend(static_cast<int32_t>(between(-1, 2)));
        t.setTEnumOverallTimeTrend(static_cast<int32_t>(between(-1, 2)));
        t.setTEnumRundownAngleTrend(static_cast<int32_t>(between(-1, 2)));
        t.setTEnumTimeTrend(static_cast<int32_t>(between(-1, 2)));
        t.setTEnumTorqueRateTrend(static_cast<int32_t>(between(-1, 2)));
        t.setTEnumTorqueTrend(static_cast<int32_t>(between(-1, 2)));
        // The last step made becomes the spindle's reference.
        if (k + 1 == stepCount)
            bySpindle->setItsRefStepResult(stepResult);
        tightening->addItsLastExecutedStepResultBySpindle(static_cast<uint32_t>(spindleNumber), stepResult);
    }
}

// Makes neither a curve GUID nor lamp states, so a record written from this result has zeros in
// the curve field where its layout has one.
void BTSeedModel::makeLoosening(Result& result, const ToolParameters& toolParameters, const BTToolSide& side,
                                int32_t unitNumber, int32_t spindleNumber)
{
    const ToolParameters tool = readingToolOf(toolParameters, side);
    const double c = readCalibration(tool, side);
    makeHead(result, unitNumber);
    LooseningResult* loosening = result.newItsLooseningResult();
    makeStatuses(result);
    makeTightCodes(result);
    LooseningResultBySpindle* bySpindle = loosening->newItsLooseningResultBySpindle();
    bySpindle->setISpindleID(spindleNumber);
    bySpindle->setUiNbDigit(decimalsForMagnitude(tool.getItsToolCharacteristics().getRToolMaximumTorque()));
    RunReverseReport& report = bySpindle->getItsRunReverseReport();
    report.setTEnumStopSource(static_cast<int32_t>(between(-1, 36)));
    report.setBRunReverseDone(between(0, 1) != 0);
    // The raw range is that of the unsigned 16-bit torque field, while the current below uses the
    // signed one. These values are not narrowed to float as those of a tightening step are.
    report.setRTorque(tool.getOSKATorque(static_cast<int32_t>(between(0, 65535)), c));
    report.setRAngle(tool.getOSKAAngle(static_cast<int32_t>(between(-1000000, 1000000))));
    report.setRCurrent(tool.getOSKACurrent(static_cast<int32_t>(between(-32768, 32767))));
    // The flag is kept in two places, and both have to agree.
    loosening->setBRunReverseDone(report.getBRunReverseDone());
}

void BTSeedModel::makeResult(Result& result, const ToolParameters& tool, const BTToolSide& side, int32_t unitNumber,
                             int32_t spindleNumber, uint16_t type, uint32_t stepCount)
{
    // Any type other than 1 and 2 becomes a batch event, for which the tool, the side, the spindle
    // and the step count play no part.
    if (type == 1)
        makeTightening(result, tool, side, unitNumber, spindleNumber, stepCount);
    else if (type == 2)
        makeLoosening(result, tool, side, unitNumber, spindleNumber);
    else
        makeBatch(result, type, unitNumber);
}

void BTSeedModel::makeBatch(Result& result, uint16_t type, int32_t unitNumber)
{
    makeHead(result, unitNumber);
    // The type is passed on as it came. The action result has to exist, since the writers return
    // an empty record without one.
    result.newItsActionResult(type);
    makeStatuses(result);
}

void BTSeedModel::makeCurve(Curve& curve, const ToolParameters& toolParameters, const BTToolSide& side,
                            int32_t unitNumber, int32_t spindleNumber, uint32_t pointCount)
{
    ToolParameters tool = readingToolOf(toolParameters, side);
    // Unlike readCalibration, this gives the product even when it equals the tool's own
    // calibration, so k is not replaced by 0.
    const double k = static_cast<double>(side.rawCalibration) * 0.0000152587890625
                     * side.accessory.getRCalibrationValueCoeff();
    curve.resetToDefault();
    curve.setUiTUId(static_cast<uint32_t>(unitNumber));
    curve.setUiCurveSpindleId(static_cast<uint32_t>(spindleNumber));
    curve.setUiNbDigits(decimalsForMagnitude(tool.getItsToolCharacteristics().getRToolMaximumTorque()));
    randomGuid(curve.getSCurveGUID(), itsRandom);
    randomGuid(curve.getSPsetGUID(), itsRandom);
    randomGuid(curve.getSResultGUID(), itsRandom);
    const uint8_t clock[8] = {bcd(between(0, 59)), bcd(between(0, 59)), bcd(between(0, 23)),  1,
                              bcd(between(1, 28)), bcd(between(1, 12)), bcd(between(10, 40)), 0};
    TimeValue date;
    date.setFromBCD(clock, true);
    curve.setTCurveDate(date);
    curve.setUiAPId(static_cast<uint32_t>(between(0, 65535)));
    curve.setUiPsetId(static_cast<uint32_t>(between(0, 65535)));
    curve.setBGlobalReport(between(0, 1) != 0);
    const ToolIdentification& id = tool.getItsToolIdentification();
    curve.setSToolManufacturerName(id.getSManufacturerName());
    curve.setSToolModel(id.getSModel());
    curve.setSToolSerialNumber(id.getSSerialNumber());
    curve.setSToolComment(id.getSUserComment());
    // Rounded to four decimals, like the torque of the points below.
    curve.setRCurveSettingsStartTorque(
        roundHalfUpToDecimals(tool.getOSKATorque(static_cast<int32_t>(between(-32768, 32767)), k), 4));
    curve.setUiCurveSettingsStartStepId(static_cast<int32_t>(between(-1, 20)));
    curve.setRCurveSettingsRecordTime(tool.getOSKATime(static_cast<uint32_t>(between(0, 32767))));
    // The raw time is a multiple of 25000, from 25000 to 2500000. The cast drops any fraction left
    // after the conversion.
    curve.setUiCurvePointDuration(
        static_cast<uint32_t>(tool.getOSKATime(static_cast<uint32_t>(between(1, 100)) * 25000u)));
    curve.setUiCurveNb(static_cast<uint32_t>(between(0, 65535)));

    // The angle of one raw unit. Its sign is turned when the tool's conversion of direction 0
    // gives a non-zero value, which affects the angle and the overall angle of each point but not
    // its speed or torque.
    double angleScale = tool.getOSKAAngle(1);
    if (tool.convertRotationDirection(0) != 0)
        angleScale = -angleScale;
    // Each measured value is a raw integer times the value of one unit, rounded to the decimals of
    // its quantity: four for torque and torque rate, one for angles, three for current and two for
    // speed. With an angle scale of 0.25, a draw of 5 gives 1.25, which is rounded to one decimal.
    // A count of 0 leaves the curve without points.
    for (uint32_t i = 0; i < pointCount; ++i) {
        const double torque = roundHalfUpToDecimals(between(-32768, 32767) * tool.getOSKATorque(1, k), 4);
        const double angle = roundHalfUpToDecimals(between(-1000000, 1000000) * angleScale, 1);
        const double current = roundHalfUpToDecimals(between(-30000, 30000) * tool.getOSKACurrent(1), 3);
        const double speed = roundHalfUpToDecimals(between(-30000, 30000) * tool.getOSKASpeed(1), 2);
        const double overall = roundHalfUpToDecimals(between(-1000000, 1000000) * angleScale, 1);
        const double rate = roundHalfUpToDecimals(between(-30000, 30000) * tool.getOSKATorqueRate(1, k), 4);
        // The two integers stay within one unsigned byte each, and the last two values are zero
        // for every point.
        curve.addCurvePoint(angle, current, overall, speed, torque, rate, static_cast<int32_t>(between(0, 255)),
                            static_cast<int32_t>(between(0, 255)), 0.0, 0.0);
    }
}
