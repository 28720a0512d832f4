#include "conditions/ControlResidualTorqueAngle.h"

#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"

void ControlResidualTorqueAngle::declareTable(SerializableClassTable<ControlResidualTorqueAngle>& table)
{
    table.name("ControlResidualTorqueAngle").numbersWithin(0.0);
}

void ControlResidualTorqueAngle::setDefault(const ToolParameters& tool, bool flag)
{
    // Its abort limits keep their values.
    setDefaultEmbeddedMonitorings(tool, flag);
    setDefaultAdditionalMonitorings(tool, flag);
}

void ControlResidualTorqueAngle::check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle,
                                       int32_t& result, CheckReport& report, bool reportOk)
{
    const double angleThreshold = getItsMonitoringAngle()->getRAngleThreshold();
    const double abortAngle = getRAbortAngle();
    const double abortTorque = getRAbortTorque();
    getItsMonitoringAngle()->setRCtxAbortAngle(abortAngle);
    getItsMonitoringAngle()->setRCtxAbortTorque(abortTorque);
    getItsMonitoringTorque()->setRCtxAbortTorque(abortTorque);
    getItsMonitoringTorque()->setRCtxAngleThreshold(angleThreshold);
    checkMonitorings(tool, spindle, result, report, reportOk, [&](MonitoringCondition& m) {
        m.setRCtxAbortAngle(abortAngle);
        m.setRCtxAbortTorque(abortTorque);
        m.setRCtxAngleThreshold(angleThreshold);
    });
}

SERIALIZABLE_TABLE_INSTANCE(ControlResidualTorqueAngle)
