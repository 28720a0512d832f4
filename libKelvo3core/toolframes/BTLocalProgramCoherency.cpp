/*
 * Decides whether a one-step program fits a battery tool, by copying its values into one flat
 * Values object and running two ordered tables of rows over it. The check gathers the tool limits
 * and the step's values, runs the step table, then gathers the spindle and motor values into the
 * same object and runs the second table. Row order matters: the refusing range row of a value
 * comes before the rows that compare it with a tool limit or another value. The result tells only
 * whether the check was refused, so a caller must read the report for the remaining findings.
 */
#include "toolframes/BTLocalProgramCoherency.h"

#include "conditions/CheckReport.h"
#include "conditions/ConditionCheck.h"
#include "conditions/ControlAngle.h"
#include "conditions/ControlTorque.h"
#include "conditions/MonitoringAngle.h"
#include "conditions/MonitoringTorque.h"
#include "pset/Cycle.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/TighteningStep.h"
#include "toolframes/BTLocalProgramShape.h"
#include "toolparams/ToolParameters.h"

#include <string>
#include <vector>

namespace {
using LpV = BTLocalProgramCoherency::Values;
using LpRow = BTLocalProgramCoherency::Row;
// Rows and the shape search log under this one method name, whichever function here is running.
constexpr const char* kLpMethod = "coherencyCheck";
// The info number of a row tells apart findings on the same parameter: 543 carries 18 outside
// 0..65535, 0 above the tool's torque and 5 above the maximum torque.
constexpr int32_t kLpOutsideRange = 18;
constexpr int32_t kLpAboveToolTorque = 0;
constexpr int32_t kLpAboveToolSpeed = 1;
constexpr int32_t kLpMinAboveMaxAngle = 4;
constexpr int32_t kLpMinAboveMaxTorque = 5;
constexpr int32_t kLpAboveTarget = 14;
// The code follows the quantity of the tested value, not its name: the rAngleThreshold rows carry
// the torque code because that value is compared with torques.
constexpr int32_t kLpTorque = 256;
constexpr int32_t kLpAngle = 512;
constexpr int32_t kLpSpeed = 2048;
constexpr int32_t kLpTime = 4096;

// The values of the step, in the order they are tested.
const LpRow kLpStepRows[] = {
    {"rTargetTorque invalid", &LpV::targetTorque, &LpV::zero, &LpV::wordLimit, &LpV::zero, &LpV::wordLimit,
     kLpOutsideRange, 414, kLpTorque, 0, true, LpRow::TorqueControl},
    {"rTargetTorque > ToolMaximumTorque", &LpV::targetTorque, nullptr, &LpV::toolMaxTorque, &LpV::zero,
     &LpV::toolMaxTorque, kLpOutsideRange, 414, kLpTorque, 0, false, LpRow::TorqueControl},
    {"rAbortAngle invalid", &LpV::abortAngle, &LpV::zero, &LpV::wordLimit, &LpV::zero, &LpV::wordLimit, kLpOutsideRange,
     400, kLpAngle, 0, true, LpRow::TorqueControl},
    {"rTargetAngle invalid", &LpV::targetAngle, &LpV::zero, &LpV::wordLimit, &LpV::zero, &LpV::wordLimit,
     kLpOutsideRange, 404, kLpAngle, 0, true, LpRow::AngleControl},
    {"rAbortTorque invalid", &LpV::abortTorque, &LpV::zero, &LpV::wordLimit, &LpV::zero, &LpV::wordLimit,
     kLpOutsideRange, 401, kLpTorque, 0, true, LpRow::AngleControl},
    {"rAbortTorque > ToolMaximumTorque", &LpV::abortTorque, nullptr, &LpV::toolMaxTorque, &LpV::zero,
     &LpV::toolMaxTorque, kLpAboveToolTorque, 401, kLpTorque, 0, false, LpRow::AngleControl},
    {"rMinTorque invalid", &LpV::minTorque, &LpV::zero, &LpV::wordLimit, &LpV::zero, &LpV::wordLimit, kLpOutsideRange,
     543, kLpTorque, 0, true},
    {"rMinTorque > ToolMaximumTorque", &LpV::minTorque, nullptr, &LpV::toolMaxTorque, &LpV::zero, &LpV::toolMaxTorque,
     kLpAboveToolTorque, 543, kLpTorque, 0, false},
    {"rMaxTorque invalid", &LpV::maxTorque, &LpV::zero, &LpV::wordLimit, &LpV::zero, &LpV::wordLimit, kLpOutsideRange,
     542, kLpTorque, 0, true},
    {"rMaxTorque > ToolMaximumTorque", &LpV::maxTorque, nullptr, &LpV::toolMaxTorque, &LpV::zero, &LpV::toolMaxTorque,
     kLpAboveToolTorque, 542, kLpTorque, 0, false},
    {"rMinTorque > rMaxTorque", &LpV::minTorque, nullptr, &LpV::maxTorque, &LpV::zero, &LpV::maxTorque,
     kLpMinAboveMaxTorque, 543, kLpTorque, 0, false},
    {"rMinAngle invalid", &LpV::minAngle, &LpV::zero, &LpV::wordLimit, &LpV::zero, &LpV::wordLimit, kLpOutsideRange,
     514, kLpAngle, 0, true},
    {"rMaxAngle invalid", &LpV::maxAngle, &LpV::zero, &LpV::wordLimit, &LpV::zero, &LpV::wordLimit, kLpOutsideRange,
     513, kLpAngle, 0, true},
    {"rMinAngle > rMaxAngle", &LpV::minAngle, nullptr, &LpV::maxAngle, &LpV::zero, &LpV::maxAngle, kLpMinAboveMaxAngle,
     514, kLpAngle, 0, false},
    {"rAngleThreshold invalid", &LpV::angleThreshold, &LpV::zero, &LpV::wordLimit, &LpV::zero, &LpV::wordLimit,
     kLpOutsideRange, 512, kLpTorque, 0, true},
    {"rAngleThreshold > ToolMaximumTorque", &LpV::angleThreshold, nullptr, &LpV::toolMaxTorque, &LpV::zero,
     &LpV::toolMaxTorque, kLpAboveToolTorque, 512, kLpTorque, 0, false},
    {"rAngleThreshold > rTargetTorque", &LpV::angleThreshold, nullptr, &LpV::targetTorque, &LpV::zero,
     &LpV::targetTorque, kLpAboveTarget, 512, kLpTorque, 0, false, LpRow::TorqueControl},
};

// The values of the spindle's parameter block and of the motor control and times of the step.
const LpRow kLpSpindleRows[] = {
    {"rPsetStartTorque invalid", &LpV::cycleStartTorque, &LpV::zero, &LpV::wordLimit, &LpV::zero, &LpV::wordLimit,
     kLpOutsideRange, 10600, kLpTorque, -1, true},
    {"rPsetStartTorque > ToolMaximumTorque", &LpV::cycleStartTorque, nullptr, &LpV::toolMaxTorque, &LpV::zero,
     &LpV::toolMaxTorque, kLpAboveToolTorque, 10600, kLpTorque, -1, false},
    {"rRemoveFastenerTorqueLimit invalid", &LpV::removeFastenerLimit, &LpV::zero, &LpV::wordLimit, &LpV::zero,
     &LpV::wordLimit, kLpOutsideRange, 10601, kLpTorque, -1, true},
    {"rRundownSpeed invalid", &LpV::rundownSpeed, &LpV::zero, &LpV::wordLimit, &LpV::zero, &LpV::wordLimit,
     kLpOutsideRange, 216, kLpSpeed, 0, true},
    {"rRundownSpeed > ToolMaximumSpeed", &LpV::rundownSpeed, nullptr, &LpV::toolMaxSpeed, &LpV::zero,
     &LpV::toolMaxSpeed, kLpAboveToolSpeed, 216, kLpSpeed, 0, false},
    {"rRundownSpeed < 10", &LpV::rundownSpeed, &LpV::ten, nullptr, &LpV::ten, &LpV::wordLimit, kLpOutsideRange, 216,
     kLpSpeed, 0, false},
    {"rDownshiftSpeed invalid", &LpV::downshiftSpeed, &LpV::zero, &LpV::wordLimit, &LpV::zero, &LpV::wordLimit,
     kLpOutsideRange, 213, kLpSpeed, 0, true},
    {"rDownshiftSpeed > ToolMaximumSpeed", &LpV::downshiftSpeed, nullptr, &LpV::toolMaxSpeed, &LpV::zero,
     &LpV::toolMaxSpeed, kLpAboveToolSpeed, 213, kLpSpeed, 0, false},
    {"rDownshiftSpeed < 10", &LpV::downshiftSpeed, &LpV::ten, nullptr, &LpV::ten, &LpV::wordLimit, kLpOutsideRange, 213,
     kLpSpeed, 0, false},
    {"rDownshiftSpeed > rRundownSpeed", &LpV::downshiftSpeed, nullptr, &LpV::rundownSpeed, &LpV::ten,
     &LpV::rundownSpeed, kLpOutsideRange, 213, kLpSpeed, 0, false},
    {"rDownshiftTorque invalid", &LpV::downshiftTorque, &LpV::zero, &LpV::wordLimit, &LpV::zero, &LpV::wordLimit,
     kLpOutsideRange, 214, kLpTorque, 0, true},
    {"rDownshiftTorque > ToolMaximumTorque", &LpV::downshiftTorque, nullptr, &LpV::toolMaxTorque, &LpV::zero,
     &LpV::toolMaxTorque, kLpAboveToolTorque, 214, kLpTorque, 0, false},
    {"rDownshiftTorque > rTargetTorque", &LpV::downshiftTorque, nullptr, &LpV::targetTorque, &LpV::zero,
     &LpV::targetTorque, kLpAboveTarget, 214, kLpTorque, 0, false, LpRow::TorqueControl},
    {"rErgoStopTime invalid", &LpV::ergoStopTime, &LpV::zero, &LpV::byteLimit, &LpV::zero, &LpV::byteLimit,
     kLpOutsideRange, 101, kLpTime, 0, true},
    {"rErgoStopTime incorrect value", &LpV::ergoStopTime, &LpV::quarter, &LpV::one, &LpV::quarter, &LpV::one,
     kLpOutsideRange, 101, kLpTime, 0, false, LpRow::Both, true},
    {"rMaximumTime invalid", &LpV::maximumTime, &LpV::zero, &LpV::wordLimit, &LpV::zero, &LpV::wordLimit,
     kLpOutsideRange, 100, kLpTime, 0, true},
    {"rMaximumTime incorrect value", &LpV::maximumTime, &LpV::one, &LpV::ninetyNine, &LpV::one, &LpV::ninetyNine,
     kLpOutsideRange, 100, kLpTime, 0, false},
    {"rAccelerationTime invalid", &LpV::transitionTime, &LpV::zero, &LpV::wordLimit, &LpV::zero, &LpV::wordLimit,
     kLpOutsideRange, 205, kLpTime, 0, true},
    {"rAccelerationTime incorrect value", &LpV::transitionTime, nullptr, &LpV::six, &LpV::zero, &LpV::six,
     kLpOutsideRange, 205, kLpTime, 0, false},
};
} // namespace

// Walks the rows in table order, picking each value and bound out of Values through member
// pointers, so a new test needs only a new row. Each row that fires leaves its own entry, so one
// value can be reported more than once: a rundown speed of 5 on a tool with maximum 4 fires both
// the tool limit row and the row for less than 10.
bool BTLocalProgramCoherency::runRows(const Loggable& logger, const char* file, const LpRow* rows, uint32_t count,
                                      const Values& values, bool torqueControl, int32_t spindleNumber,
                                      CheckReport& report)
{
    for (uint32_t i = 0; i < count; ++i) {
        const LpRow& row = rows[i];
        // Fields of the other control kind were never filled and still hold 0.0. Without this
        // skip, an angle-controlled step with an angle threshold of 5 would be reported as above a
        // target torque of 0.
        if ((row.scope == LpRow::TorqueControl && !torqueControl)
            || (row.scope == LpRow::AngleControl && torqueControl))
            continue;
        const double value = values.*row.value;
        // Only the second rErgoStopTime row sets this: 0 is accepted although it lies below 0.25,
        // while 0.1 is still reported with the bounds 0.25..1.
        if (row.skipsZero && value == 0.0)
            continue;
        // A row with one bound relies on an earlier row for the other side. The tool limit rows
        // test only the top, since a negative value has already been refused.
        std::vector<CheckTest> tests;
        // The entry bounds are separate from the tested bound: the row for a rundown speed below
        // 10 tests only 10 but reports the range 10..65535.
        if (row.below != nullptr)
            tests.push_back(CheckTest::below(values.*row.below, row.code, values.*row.entryMin, values.*row.entryMax)
                                .withInfo(row.info));
        if (row.above != nullptr)
            tests.push_back(CheckTest::above(values.*row.above, row.code, values.*row.entryMin, values.*row.entryMax)
                                .withInfo(row.info));
        int32_t flags = 0;
        // Built anew for each row because the step type belongs to the row: -1 for the start
        // torque and remove-fastener limit, which come from the spindle's block, and 0 for values
        // of the step.
        ConditionCheck check(logger, file, kLpMethod, row.stepType, flags, report, false);
        check.setSpindle(static_cast<uint32_t>(spindleNumber));
        // The row's own message is logged instead of the value-and-bound text.
        check.setLogging(false);
        ConditionCheck::Group group{row.message, row.parameterId, value, 0, 0.0, 0.0};
        // Raw keeps the comparison unrounded: a minimum torque of 10.004 against a maximum of 10.0
        // fires, although both would become 1000 in hundredths.
        group.raw = true;
        if (check.run(group, tests) == 0)
            continue;
        // The level is tested first so that the message string is built only when it will be
        // logged.
        if (Loggable::isLevelEnabled(Loggable::ERROR))
            logger.log(Loggable::ERROR, file, __LINE__, true, kLpMethod, OMString(row.message));
        // Refusing rows are the basic range tests. Stopping here keeps later rows from comparing
        // against an out-of-range value, and also means that later findings are not reported.
        if (row.refuses)
            return false;
    }
    // Reached also when rows without refusal fired, so true does not mean that the report is
    // empty.
    return true;
}

// Runs in two passes over one Values object. A refusal in the step pass ends the check before the
// spindle is looked up, so faults in speeds and times show up only once the step's own values are
// in range.
bool BTLocalProgramCoherency::check(const Loggable& logger, const char* file, const Cycle& program,
                                    const ToolParameters& tool, int32_t spindleNumber, CheckReport& report)
{
    Values v;
    // The torque limit is scaled by the calibration coefficient, the speed limit is not. With a
    // maximum of 50 and a coefficient of 0.9 the limit is 45, so a target torque of 48 is reported
    // with the bounds 0..45.
    v.toolMaxTorque = tool.getToolMaximumTorque() * tool.getCalibrationValueCoeff();
    v.toolMaxSpeed = tool.getToolMaximumSpeed();
    BTLocalProgramShape shape(logger, file, kLpMethod);
    // Must succeed before the stop condition, the control kind and the step are read from the
    // shape.
    if (!shape.findStep(program, spindleNumber))
        return false;
    StopCondition* condition = shape.getStopCondition();
    const bool torqueControl = shape.isTorqueControl();
    // The control kind decides the static casts below, which have no run-time check, so it must
    // match the real type of the condition. Each kind is paired with an abort limit of the other
    // quantity: a torque target with an abort angle, an angle target with an abort torque.
    if (torqueControl) {
        v.targetTorque = static_cast<ControlTorque*>(condition)->getRTargetTorque();
        v.abortAngle = condition->getRAbortAngle();
    } else {
        v.targetAngle = static_cast<ControlAngle*>(condition)->getRTargetAngle();
        v.abortTorque = condition->getRAbortTorque();
    }
    // The monitoring limits are read for both control kinds, and their rows apply to both, except
    // the one comparing the angle threshold with the target torque.
    v.minTorque = condition->getItsMonitoringTorque()->getRMinTorque();
    v.maxTorque = condition->getItsMonitoringTorque()->getRMaxTorque();
    v.minAngle = condition->getItsMonitoringAngle()->getRMinAngle();
    v.maxAngle = condition->getItsMonitoringAngle()->getRMaxAngle();
    v.angleThreshold = condition->getItsMonitoringAngle()->getRAngleThreshold();
    if (!runRows(logger, file, kLpStepRows, sizeof kLpStepRows / sizeof kLpStepRows[0], v, torqueControl, spindleNumber,
                 report))
        return false;
    // Must succeed before getSpindle is dereferenced.
    if (!shape.findSpindle(program, spindleNumber))
        return false;
    const CycleParameterPerSpindle& spindle = *shape.getSpindle();
    const int32_t direction = spindle.getItsCalibrationFactorsParameters().getTRunReverseDirection();
    // Tested outside the tables because it is a choice of two values, not a range. Entries already
    // added by the step rows stay in the report when this refuses.
    if (direction != 0 && direction != 1)
        return shape.refuse("Unexpected RotationDirection: " + std::to_string(direction));
    TighteningStep& step = *shape.getStep();
    const TighteningMotorCtrl& motor = *step.getItsTighteningMotorCtrl();
    v.cycleStartTorque = spindle.getItsMeasurementControl().getRCycleStartTorque();
    v.removeFastenerLimit = spindle.getItsMeasurementControl().getRRemoveFastenerTorqueLimit();
    v.rundownSpeed = motor.getRRundownSpeed();
    v.downshiftSpeed = motor.getRDownshiftSpeed();
    v.downshiftTorque = motor.getRDownshiftTorque();
    v.ergoStopTime = step.getRErgoStopTime();
    v.maximumTime = step.getRMaximumTime();
    // The rows for this value report it under the name rAccelerationTime and accept 0 to 6.
    v.transitionTime = motor.getRTransitionTime();
    // The values of the first pass are still needed here: a downshift torque of 25 against a
    // target torque of 20 is reported with the bounds 0..20, under torque control only.
    return runRows(logger, file, kLpSpindleRows, sizeof kLpSpindleRows / sizeof kLpSpindleRows[0], v, torqueControl,
                   spindleNumber, report);
}
