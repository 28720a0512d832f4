#include "conditions/ControlTorqueRate.h"

#include "conditions/ConditionCheck.h"
#include "toolparams/ToolParameters.h"
#include "utilities/Kelvo3Converter.h"

void ControlTorqueRate::declareTable(SerializableClassTable<ControlTorqueRate>& table)
{
    table.name("ControlTorqueRate")
        .numbersWithin(0.0)
        .attribute(201, "rTargetTorqueRate", &ControlTorqueRate::rTargetTorqueRate, 0.0);
}

void ControlTorqueRate::setDefault(const ToolParameters& tool, bool flag)
{
    setRAbortAngle(0.0);
    setRAbortTorque(tool.getToolMaximumTorque());
    rTargetTorqueRate = 0.0;
    setDefaultEmbeddedMonitorings(tool, flag);
    setDefaultAdditionalMonitorings(tool, flag);
}

void ControlTorqueRate::check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
                              CheckReport& report, bool reportOk)
{
    const MonitoringTorqueRate& window = *getItsMonitoringTorqueRate();
    const double rate = Kelvo3Converter::roundToDecimals(rTargetTorqueRate, 4);
    const double hi = Kelvo3Converter::roundToDecimals(window.getRAbortMaxTorqueRate(), 4);
    const double lo = Kelvo3Converter::roundToDecimals(window.getRAbortMinTorqueRate(), 4);

    ConditionCheck c(*this, "ControlTorqueRate", "ControlTorqueRate::check", getStepType(), result, report, reportOk);
    if (getType() != 10) {
        // Plain comparisons; both may hold when the window is upside down.
        if (rate > hi) {
            c.add(0x100, 429, 0, -1.0, -1.0);
            c.log(Loggable::ERROR, OMString::format("TargetTorqueRate: %.10g  > MaxTorqueRate: %.10g", rate, hi));
        }
        if (rate < lo) {
            c.add(0x100, 430, 0, -1.0, -1.0);
            c.log(Loggable::ERROR, OMString::format("Abort TargetTorqueRate: %.10g  < MinTorqueRate: %.10g", rate, lo));
        }
    } else if (ConditionCheck::isWinchTool(tool)) {
        c.refuseWinchTool("Tightening Step not authorized for ZARKO tool");
    } else {
        c.run({"TargetTorqueRate: ", 426, rTargetTorqueRate, 4, 0.0, hi},
              {CheckTest::above(hi, 0x100, 0.0, hi, " > MaxTorqueRate: "),
               CheckTest::below(0.0, 0x100, 0.0, hi, " < MinTorqueRate: ")});
    }
    ControlGenericTorqueRate::check(tool, spindle, result, report, reportOk);
}

ConditionParameter ControlTorqueRate::familyParameterById(int32_t id) const
{
    if (id == 426)
        return ConditionParameter::real(const_cast<ControlTorqueRate&>(*this).rTargetTorqueRate);
    return ConditionParameter::none();
}

SERIALIZABLE_TABLE_INSTANCE(ControlTorqueRate)
