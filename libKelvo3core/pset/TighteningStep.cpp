/*
 * Joins a motor control and a strategy, both held by value, into one tightening step and passes
 * defaults, checks and parameter lookups on to them. The step keeps the two connected: it links
 * the motor control to the strategy on reset and hands it the target torque before each check.
 * Parameter ids are split between the two parts by number.
 */
#include "pset/TighteningStep.h"

#include "conditions/ControlAngle.h"
#include "conditions/ControlSeating.h"
#include "conditions/ControlTorque.h"
#include "conditions/ControlTorqueANDAngle.h"
#include "conditions/ControlTorqueORAngle.h"
#include "conditions/ControlTorqueRate.h"
#include "conditions/ControlYieldPoint.h"
#include "conditions/ControlZeroTorqueAngle.h"

namespace {
// Kind 0 and any kind not listed give a ControlTorque, so the result is never null. The caller
// takes ownership.
StopCondition* newTighteningStopCondition(int32_t kind)
{
    switch (kind) {
    case 1:
        return new ControlAngle();
    case 2:
        return new ControlTorqueORAngle();
    case 3:
        return new ControlTorqueANDAngle();
    case 4:
        return new ControlTorqueRate();
    case 5:
        return new ControlYieldPoint();
    case 9:
        return new ControlZeroTorqueAngle();
    case 10:
        return new ControlSeating();
    default:
        return new ControlTorque();
    }
}
} // namespace

void TighteningStep::declareTable(SerializableClassTable<TighteningStep>& table)
{
    table.name("TighteningStep")
        .compositionByValue("itsTighteningMotorCtrl", &TighteningStep::itsTighteningMotorCtrl)
        .compositionByValue("itsTighteningStrategy", &TighteningStep::itsTighteningStrategy);
}

// The default constructor runs first and links the parts; the new stop condition then belongs to
// the strategy.
TighteningStep::TighteningStep(const int32_t& stopConditionKind) : TighteningStep()
{
    itsTighteningMotorCtrl.setTEnumSpindleAction(0);
    itsTighteningStrategy.setItsStopCondition(newTighteningStopCondition(stopConditionKind));
}

void TighteningStep::resetToDefault()
{
    SerializableTable<TighteningStep, SpindleActionWithMotorCtrl>::resetToDefault();
    // Points the motor control at the strategy of this same object. Without the link the winch
    // check stops with 0x2000.
    itsTighteningMotorCtrl.setItsTighteningStrategy(&itsTighteningStrategy);
}

bool TighteningStep::setDefault(const ToolParameters& tool, bool keepPulseValues)
{
    // Only the common part's result is returned; the defaults of both parts are set whatever it
    // is.
    const bool result = SpindleAction::setDefault(tool, keepPulseValues);
    itsTighteningMotorCtrl.setDefault(tool, keepPulseValues);
    itsTighteningStrategy.setDefault(tool, keepPulseValues);
    return result;
}

void TighteningStep::checkAdditionalParameters(const ToolParameters& tool, const CycleParameterPerSpindle& spindle,
                                               int32_t& codes, CheckReport& report, bool reportOk)
{
    // Must come before the motor control check, which derives the advised downshift torque from
    // the target.
    itsTighteningMotorCtrl.setRTargetTorque(getTargetTorque());
    itsTighteningMotorCtrl.check(tool, spindle, codes, report, reportOk);
    itsTighteningStrategy.check(tool, spindle, codes, report, reportOk);
}

double TighteningStep::getTargetTorque() const
{
    const StopCondition* sc = itsTighteningStrategy.getItsStopCondition();
    if (sc == nullptr)
        return 0.0;
    double target = 0.0;
    // A stop condition without a target value gives the middle of its torque limits instead: 30
    // and 20 make 25. The limits are asked of the stop condition itself, past the strategy's
    // routing.
    if (itsTighteningStrategy.find(414, target))
        return target;
    double maxTorque = 0.0;
    double minTorque = 0.0;
    sc->find(542, maxTorque);
    sc->find(543, minTorque);
    return (maxTorque + minTorque) / 2.0;
}

void TighteningStep::addItsAdditionalMonitoringCondition(MonitoringCondition* m)
{
    if (m != nullptr)
        itsTighteningStrategy.addItsAdditionalMonitoringCondition(m);
}

// The id alone picks the part, kLastMotorCtrlId itself going to the motor control. An id that part
// does not know is not tried on the other.
bool TighteningStep::findInParts(const int32_t& id, double& value) const
{
    return id <= kLastMotorCtrlId ? itsTighteningMotorCtrl.find(id, value) : itsTighteningStrategy.find(id, value);
}

// Must split the ids exactly as findInParts does, or a value would be written to one part and read
// from the other.
bool TighteningStep::findAndSetInParts(const int32_t& id, const double& value)
{
    return id <= kLastMotorCtrlId ? itsTighteningMotorCtrl.findAndSet(id, value)
                                  : itsTighteningStrategy.findAndSet(id, value);
}

SERIALIZABLE_TABLE_INSTANCE(TighteningStep)
