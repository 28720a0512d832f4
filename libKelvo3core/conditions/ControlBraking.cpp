#include "conditions/ControlBraking.h"

#include "conditions/ConditionCheck.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>

void ControlBraking::declareTable(SerializableClassTable<ControlBraking>& table)
{
    table.name("ControlBraking").numbersWithin(0.0);
}

void ControlBraking::setDefault(const ToolParameters& tool, bool flag)
{
    setRAbortTorque(tool.getToolMaximumTorque());
    setRAbortAngle(1000.0);
    setDefaultEmbeddedMonitorings(tool, flag);
    setDefaultAdditionalMonitorings(tool, flag);
}

void ControlBraking::check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
                           CheckReport& report, bool reportOk)
{
    const double limit = ConditionCheck::valueLimit(tool);
    const double maximum = std::min(1.1 * tool.getToolMaximumTorque(),
                                    spindle.getItsMeasurementControl().getRRemoveFastenerTorqueLimit());
    ConditionCheck c(*this, "ControlBraking", "ControlBraking::check", getStepType(), result, report, reportOk);
    c.run({"AbortTorque: ", 401, getRAbortTorque(), 3, 0.0, maximum}, {CheckTest::above(maximum, 0x100, 0.0, maximum)});
    c.run({"AbortAngle: ", 400, getRAbortAngle(), 1, 0.0, limit}, {CheckTest::above(limit, 0x200, 0.0, limit)});

    const double abortAngle = getRAbortAngle();
    const double abortTorque = getRAbortTorque();
    getItsMonitoringAngle()->setRCtxAbortAngle(abortAngle);
    getItsMonitoringAngle()->setRCtxAbortTorque(abortTorque);
    getItsMonitoringTorque()->setRCtxAbortTorque(abortTorque);
    checkMonitorings(tool, spindle, result, report, reportOk, [&](MonitoringCondition& m) {
        m.setRCtxAbortAngle(abortAngle);
        m.setRCtxAbortTorque(abortTorque);
    });
}

ConditionParameter ControlBraking::ownParameterById(int32_t id) const
{
    return id == 400 || id == 401 ? StopCondition::ownParameterById(id) : ConditionParameter::none();
}

bool ControlBraking::searchesKind(int32_t kind, bool reading) const
{
    return kind == 5 || kind == 13 || StopCondition::searchesKind(kind, reading);
}

SERIALIZABLE_TABLE_INSTANCE(ControlBraking)
