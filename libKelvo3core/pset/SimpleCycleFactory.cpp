/*
 * Turns a target torque into a complete PSet, and separately builds a fixed PSet for an external
 * tool. Arguments are tested before anything is allocated, then the tool group, the spindle
 * parameter sets and the rotation step are created and added to the PSet. Tool defaults are
 * written first and the values derived from the torque afterwards, because the defaults would
 * otherwise replace them. The single-spindle entry only wraps its arguments in lists and takes the
 * same path.
 */
#include "pset/SimpleCycleFactory.h"

#include "conditions/ControlTorque.h"
#include "conditions/MonitoringAngle.h"
#include "conditions/MonitoringTorque.h"
#include "pset/Cycle.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/GroupOfTools.h"
#include "pset/IdBroche.h"
#include "pset/RotationMacStep.h"
#include "pset/Strategy.h"
#include "pset/TighteningMotorCtrl.h"
#include "pset/TighteningStep.h"
#include "toolparams/ToolParameters.h"
#include "utilities/TextListFunctions.h"

namespace {

// Percent of the target torque by table index. For a target of 10, indices 0 to 7 give a downshift
// torque of 4, index 8 gives 3.5 and index 9 gives 2.5.
const double kDownshiftPercent[SimpleCycleFactory::kTableSize] = {40, 40, 40, 40, 40, 40, 40, 40, 35, 25};

// The shares multiply different bases: this one the tool's maximum torque, kRemoveFastenerShare
// the upper torque limit, the others the target torque. The angles and speeds are used as they
// stand.
constexpr double kLowTorqueShare = 0.15;
constexpr double kAbortAngle = 200.0;
constexpr double kAngleThresholdShare = 0.3;
constexpr double kMaxAngle = 100.0;
constexpr double kMinAngle = 10.0;
constexpr double kMinTorqueShare = 0.9;
constexpr double kMaxTorqueShare = 1.1;
constexpr double kDownshiftSpeed = 30.0;
constexpr double kRundownSpeed = 200.0;
constexpr double kCycleStartShare = 0.1;
constexpr double kRemoveFastenerShare = 1.21;

// The step kind of an external tool step.
constexpr uint32_t kExternalToolKind = 8;
// Parameter ids of the external tool PSet's limits.
constexpr int32_t kIdMinTorque = 543;
constexpr int32_t kIdTargetTorque = 414;
constexpr int32_t kIdMaxTorque = 542;
constexpr int32_t kIdAngleThreshold = 512;

bool refusesTorque(int32_t code)
{
    // A low torque does not stop the build; the three other codes do.
    return code != SimpleCycleFactory::kTorqueAccepted && code != SimpleCycleFactory::kTorqueLow;
}

// "3,1": the numbers in list order, separated by commas.
OMString spindleText(const OMList<int32_t>& spindleNumbers)
{
    OMString text;
    for (int32_t number : spindleNumbers) {
        // The text is empty only before the first number, so commas stand between numbers and not
        // at either end.
        if (!text.empty())
            text += ",";
        text += OMString::format("%i", number);
    }
    return text;
}

} // namespace

Cycle* SimpleCycleFactory::createCycle(double targetTorque, const ToolParameters& tool, uint32_t tableIndex,
                                       int32_t spindleNumber, const OMString& description)
{
    // The tool arrives const but the list holds non-const pointers, hence a local copy. The copy
    // and both lists last until this call returns.
    ToolParameters copy(tool);
    OMList<ToolParameters*> tools;
    tools.add(&copy);
    OMList<int32_t> spindles;
    spindles.add(spindleNumber);
    return createCycleForTools(targetTorque, tools, tableIndex, spindles, description);
}

int32_t SimpleCycleFactory::checkTargetTorque(double targetTorque, const ToolParameters& tool, uint32_t tableIndex)
{
    // The first matching rule decides. With a tool maximum of 100, a target of 101 is above the
    // tool, 0 is not positive and 10 is low; 50 is accepted if the index is below 10. A low torque
    // returns before the index is looked at.
    const double maximum = tool.getToolMaximumTorque();
    if (targetTorque > maximum)
        return kTorqueAboveTool;
    if (targetTorque <= 0.0)
        return kTorqueNotPositive;
    if (targetTorque <= kLowTorqueShare * maximum)
        return kTorqueLow;
    if (tableIndex >= kTableSize)
        return kIndexOutOfTable;
    return kTorqueAccepted;
}

double SimpleCycleFactory::downshiftPercent(uint32_t tableIndex)
{
    // The bound test keeps the read inside the table; createCycleForTools has already turned such
    // an index away before it calls this.
    return tableIndex < kTableSize ? kDownshiftPercent[tableIndex] : 0.0;
}

Cycle* SimpleCycleFactory::createCycleForTools(double targetTorque, const OMList<ToolParameters*>& tools,
                                               uint32_t tableIndex, const OMList<int32_t>& spindleNumbers,
                                               const OMString& description)
{
    // The index needs its own test here, since checkTargetTorque can answer kTorqueLow without
    // reaching its index rule. Equal counts are what let the loops below step through both lists
    // together.
    if (tools.getCount() != spindleNumbers.getCount() || tableIndex >= kTableSize)
        return nullptr;
    // All tools are checked before the first allocation, so a refusal leaves nothing to free.
    for (const ToolParameters* tool : tools) {
        if (refusesTorque(checkTargetTorque(targetTorque, *tool, tableIndex)))
            return nullptr;
    }

    auto* pset = new Cycle();
    pset->setSDescription(description);
    // One text serves twice: parsed back into numbers for the tool group, and as the spindle list
    // of the rotation step.
    const OMString spindles = spindleText(spindleNumbers);

    auto* group = new GroupOfTools();
    group->setListOfTools(parseNumberRanges(spindles));
    pset->addItsGroupOfTools(group);

    auto toolIt = tools.begin();
    for (int32_t number : spindleNumbers) {
        // The iterator moves once per spindle, which pairs the n-th tool with the n-th spindle.
        const ToolParameters& tool = **toolIt++;
        auto* spindle = new CycleParameterPerSpindle();
        spindle->setUiSpindleNumber(static_cast<uint32_t>(number));
        spindle->getItsCalibrationFactorsParameters().setDefault(tool);
        MeasurementControl& measurement = spindle->getItsMeasurementControl();
        measurement.setDefault(tool, false);
        // These two calls must follow setDefault, which prepares the same measurement control from
        // the tool.
        measurement.setRCycleStartTorque(kCycleStartShare * targetTorque);
        // The limit sits 21 % above the upper torque limit, not above the target: for a target of
        // 10 it is 1.21 * 11 = 13.31. The tool's maximum does not cap it.
        measurement.setRRemoveFastenerTorqueLimit(kRemoveFastenerShare * (kMaxTorqueShare * targetTorque));
        pset->addItsCycleParameterPerSpindle(spindle);
    }

    auto* rotation = new RotationMacStep();
    rotation->setStepParameters(true, false, false, true, 0.0, spindles);
    pset->addItsMacStep(rotation);

    // One tightening step for all spindles: its tool defaults are those of the last spindle's tool.
    auto* tightening = new TighteningStep(0);
    toolIt = tools.begin();
    for (int32_t number : spindleNumbers) {
        tightening->setDefault(**toolIt++, false);
        auto* entry = new IdBroche();
        entry->setISpindleNb(number);
        // Each entry is given the same step, so a change to that step concerns all spindles.
        entry->setItsSpindleAction(tightening);
        rotation->addItsIdBroche(entry);
    }
    ToolParameters combined;
    combined.mergeToolParametersList(tools);
    // The maximum of the merged tools caps the upper torque limit further down, so that one limit
    // serves the whole group.
    const double combinedMaximum = combined.getToolMaximumTorque();
    rotation->addItsSpindleAction(tightening);

    // The torque and angle limits are written only if the stop condition is a ControlTorque; with
    // another kind the motor values below are still set.
    auto* stop = dynamic_cast<ControlTorque*>(tightening->getStrategy()->getItsStopCondition());
    if (stop != nullptr) {
        stop->setRTargetTorque(targetTorque);
        stop->setRAbortAngle(kAbortAngle);
        MonitoringAngle* angle = stop->getItsMonitoringAngle();
        // For a target of 10 the angle threshold is 3 and the torque limits are 9 and 11.
        angle->setRAngleThreshold(kAngleThresholdShare * targetTorque);
        angle->setRMaxAngle(kMaxAngle);
        angle->setRMinAngle(kMinAngle);
        MonitoringTorque* torque = stop->getItsMonitoringTorque();
        torque->setRMinTorque(kMinTorqueShare * targetTorque);
        const double maxTorque = kMaxTorqueShare * targetTorque;
        // The cap matters near the tool's limit: with a combined maximum of 100, a target of 95
        // gives 104.5 and is cut to 100, while a target of 80 keeps its 88.
        torque->setRMaxTorque(maxTorque < combinedMaximum ? maxTorque : combinedMaximum);
    }
    TighteningMotorCtrl* motor = tightening->getItsTighteningMotorCtrl();
    // The table holds percent, hence the division: a target of 10 at index 8 gives 10 * 35 / 100 =
    // 3.5.
    motor->setRDownshiftTorque(targetTorque * downshiftPercent(tableIndex) / 100.0);
    motor->setRDownshiftSpeed(kDownshiftSpeed);
    motor->setRRundownSpeed(kRundownSpeed);
    return pset;
}

Cycle* SimpleCycleFactory::createExternalToolCycle(const OMList<uint32_t>& toolNumbers, int32_t spindleNumber)
{
    // No real tool is at hand here, so a default-built ToolParameters supplies the defaults for
    // the measurement control and the step.
    const ToolParameters defaults;
    auto* pset = new Cycle();

    auto* group = new GroupOfTools();
    group->setListOfTools(toolNumbers);
    pset->addItsGroupOfTools(group);

    auto* spindle = new CycleParameterPerSpindle();
    spindle->setUiSpindleNumber(static_cast<uint32_t>(spindleNumber));
    pset->addItsCycleParameterPerSpindle(spindle);
    spindle->getItsMeasurementControl().setDefault(defaults, false);

    auto* rotation = new RotationMacStep();
    rotation->setSComment("Step1");
    // This local hides the function of the same name above; it holds a single spindle number.
    const OMString spindleText = OMString::format("%u", static_cast<uint32_t>(spindleNumber));
    rotation->setSEnabledSpindle(spindleText);
    rotation->setBStoreResults(true);
    rotation->createSpindleAction(spindleText, kExternalToolKind, 0);
    pset->addItsMacStep(rotation);
    // Defaults go in before the fixed limits below, since setting them later could overwrite those
    // limits. A spindle without an action is passed over.
    if (SpindleAction* action = rotation->getSpindleActionOfSpindle(spindleNumber))
        action->setDefault(defaults, false);

    pset->setSDescription("External Tool");
    // The limits are addressed by spindle number and parameter id through the macro step, so the
    // step must already have been added to the PSet.
    if (auto* step = dynamic_cast<RotationMacStep*>(pset->getMacStep(0))) {
        step->findAndSet(spindleNumber, kIdMinTorque, 9.0);
        step->findAndSet(spindleNumber, kIdTargetTorque, 10.0);
        step->findAndSet(spindleNumber, kIdMaxTorque, 11.0);
        step->findAndSet(spindleNumber, kIdAngleThreshold, 5.0);
    }
    return pset;
}
