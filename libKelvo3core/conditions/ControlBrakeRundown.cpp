#include "conditions/ControlBrakeRundown.h"

#include "conditions/ConditionCheck.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>

void ControlBrakeRundown::declareTable(SerializableClassTable<ControlBrakeRundown>& table)
{
    table.name("ControlBrakeRundown")
        .numbersWithin(0.0)
        .attribute(101, "rTargetAngle", &ControlBrakeRundown::rTargetAngle, 0.0);
}

void ControlBrakeRundown::setDefault(const ToolParameters& tool, bool flag)
{
    rTargetAngle = 150.0;
    setRAbortTorque(tool.getToolMaximumTorque());
    setDefaultEmbeddedMonitorings(tool, flag);
    setDefaultAdditionalMonitorings(tool, flag);
}

void ControlBrakeRundown::check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
                                CheckReport& report, bool reportOk)
{
    const double limit = ConditionCheck::valueLimit(tool);
    const double maximum = std::min(1.1 * tool.getToolMaximumTorque(),
                                    spindle.getItsMeasurementControl().getRRemoveFastenerTorqueLimit());
    ConditionCheck c(*this, "ControlBrakeRundown", "ControlBrakeRundown::check", getStepType(), result, report,
                     reportOk);
    c.run({"AbortTorque: ", 401, getRAbortTorque(), 3, 0.0, maximum}, {CheckTest::above(maximum, 0x100, 0.0, maximum)});
    c.run({"TargetAngle: ", 404, rTargetAngle, 1, 0.0, limit}, {CheckTest::above(limit, 0x200, 0.0, limit)});

    const double abortAngle = getRAbortAngle();
    const double abortTorque = getRAbortTorque();
    MonitoringAngle& angle = *getItsMonitoringAngle();
    angle.setRCtxAbortAngle(abortAngle);
    angle.setRCtxAbortTorque(abortTorque);
    angle.setRCtxTargetAngle(rTargetAngle);
    getItsMonitoringTorque()->setRCtxAbortTorque(abortTorque);
    checkMonitorings(tool, spindle, result, report, reportOk, [&](MonitoringCondition& m) {
        m.setRCtxAbortAngle(abortAngle);
        m.setRCtxAbortTorque(abortTorque);
        m.setRCtxTargetAngle(rTargetAngle);
    });
}

ConditionParameter ControlBrakeRundown::ownParameterById(int32_t id) const
{
    if (id == 401)
        return StopCondition::ownParameterById(id);
    if (id == 404)
        return ConditionParameter::real(const_cast<ControlBrakeRundown&>(*this).rTargetAngle);
    return ConditionParameter::none();
}

bool ControlBrakeRundown::searchesKind(int32_t kind, bool reading) const
{
    return kind == 5 || kind == 13 || StopCondition::searchesKind(kind, reading);
}

SERIALIZABLE_TABLE_INSTANCE(ControlBrakeRundown)
