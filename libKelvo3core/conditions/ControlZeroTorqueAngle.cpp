#include "conditions/ControlZeroTorqueAngle.h"

#include "conditions/ConditionCheck.h"
#include "conditions/EmbeddedMonitoringRow.h"
#include "toolparams/ToolParameters.h"

void ControlZeroTorqueAngle::declareTable(SerializableClassTable<ControlZeroTorqueAngle>& table)
{
    table.name("ControlZeroTorqueAngle")
        .numbersWithin(0.0)
        .attribute(401, "rTorqueRateCalcAngle", &ControlZeroTorqueAngle::rTorqueRateCalcAngle, 0.0)
        .compositionRow(new EmbeddedMonitoringRow<ControlZeroTorqueAngle, MonitoringTorqueRate>(
            "itsMonitoringTorqueRate", &ControlZeroTorqueAngle::itsMonitoringTorqueRate));
}

ControlZeroTorqueAngle::ControlZeroTorqueAngle()
{
    itsMonitoringTorqueRate.__setItsStopCondition(this);
    resetToDefault();
}

ControlZeroTorqueAngle::~ControlZeroTorqueAngle()
{
    itsMonitoringTorqueRate._clearItsStopCondition();
}

void ControlZeroTorqueAngle::setDefault(const ToolParameters& tool, bool flag)
{
    rTorqueRateCalcAngle = 100.0;
    setRAbortTorque(tool.getToolMaximumTorque());
    setDefaultEmbeddedMonitorings(tool, flag);
    itsMonitoringTorqueRate.setDefault(tool, flag);
    setDefaultAdditionalMonitorings(tool, flag);
    ControlAngle::setDefault(tool, flag);
}

void ControlZeroTorqueAngle::check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
                                   CheckReport& report, bool reportOk)
{
    const double maxAngle = getItsMonitoringAngle()->getRMaxAngle();
    if (ConditionCheck::isWinchTool(tool)) {
        ConditionCheck c(*this, "ControlZeroTorqueAngle", "ControlZeroTorqueAngle::check", getStepType(), result,
                         report, reportOk);
        c.refuseWinchTool("Tightening Step not authorized for ZARKO tool");
    } else {
        ConditionCheck c(*this, "ControlZeroTorqueAngle", "check", getStepType(), result, report, reportOk);
        const double v = ConditionCheck::r1(rTorqueRateCalcAngle);
        const double m = ConditionCheck::r1(maxAngle);
        const double target = getRTargetAngle();
        const double ta = ConditionCheck::r1(target);
        // The first two bounds are compared plainly and their entries carry the bounds unrounded.
        if (v > m) {
            c.add(0x200, 446, ConditionCheck::kCheckInfo, 0.0, maxAngle);
            c.log(Loggable::ERROR, OMString::format("torque rate calc angle: %.10g should be <= %.10g", v, m));
        } else if (v > ta) {
            c.add(0x200, 446, ConditionCheck::kCheckInfo, 0.0, target);
            c.log(Loggable::ERROR, OMString::format("torque rate calc angle: %.10g should be < %.10g", v, ta));
        } else if (ConditionCheck::less(v, 0.0)) {
            c.add(0x200, 446, ConditionCheck::kCheckInfo, 0.0, target);
            c.log(Loggable::ERROR, OMString::format("torque rate calc angle: %.10g should be >= %.10g", v, 0.0));
        } else if (reportOk) {
            c.add(0, 446, ConditionCheck::kCheckInfo, 0.0, target);
        }
        itsMonitoringTorqueRate.check(tool, spindle, result, report, reportOk);
    }
    ControlAngle::check(tool, spindle, result, report, reportOk);
}

ConditionParameter ControlZeroTorqueAngle::parameterLookup(int32_t id, bool reading) const
{
    if (id == 446)
        return ConditionParameter::real(const_cast<ControlZeroTorqueAngle&>(*this).rTorqueRateCalcAngle);
    const ConditionParameter rate = itsMonitoringTorqueRate.parameterById(id);
    if (rate.isFound())
        return rate;
    return ControlAngle::parameterLookup(id, reading);
}

SERIALIZABLE_TABLE_INSTANCE(ControlZeroTorqueAngle)
