#include "pset/ResidualTorqueAngleStep.h"

#include "conditions/ControlResidualTorqueAngle.h"

void ResidualTorqueAngleStep::declareTable(SerializableClassTable<ResidualTorqueAngleStep>& table)
{
    table.name("ResidualTorqueAngleStep")
        .compositionByValue("itsResidualTorqueAngleStrategy", &ResidualTorqueAngleStep::itsResidualTorqueAngleStrategy);
}

ResidualTorqueAngleStep::ResidualTorqueAngleStep(const int32_t& stopConditionKind) : ResidualTorqueAngleStep()
{
    if (stopConditionKind != 14 && Loggable::isLevelEnabled(Loggable::WARNING))
        log(Loggable::WARNING, "ResidualTorqueAngleStep.cpp", __LINE__, true, "ResidualTorqueAngleStep",
            OMString::format("Try to create ResidualTorqueAngleStep with stop condition %i, create "
                             "ControlResidualTorqueAngle instead",
                             stopConditionKind));
    itsResidualTorqueAngleStrategy.setItsStopCondition(new ControlResidualTorqueAngle());
}

bool ResidualTorqueAngleStep::setDefault(const ToolParameters& tool, bool keepPulseValues)
{
    const bool result = SpindleAction::setDefault(tool, keepPulseValues);
    itsResidualTorqueAngleStrategy.setDefault(tool, keepPulseValues);
    return result;
}

void ResidualTorqueAngleStep::checkAdditionalParameters(const ToolParameters& tool,
                                                        const CycleParameterPerSpindle& spindle, int32_t& codes,
                                                        CheckReport& report, bool reportOk)
{
    itsResidualTorqueAngleStrategy.check(tool, spindle, codes, report, reportOk);
}

void ResidualTorqueAngleStep::addItsAdditionalMonitoringCondition(MonitoringCondition* m)
{
    if (m == nullptr) {
        if (Loggable::isLevelEnabled(Loggable::ERROR))
            log(Loggable::ERROR, "ResidualTorqueAngleStep.cpp", __LINE__, true, "addItsAdditionalMonitoringCondition",
                "try to add MonitoringCondition NULL pointer");
        return;
    }
    itsResidualTorqueAngleStrategy.addItsAdditionalMonitoringCondition(m);
}

bool ResidualTorqueAngleStep::findInParts(const int32_t& id, double& value) const
{
    return itsResidualTorqueAngleStrategy.find(id, value);
}

bool ResidualTorqueAngleStep::findAndSetInParts(const int32_t& id, const double& value)
{
    return itsResidualTorqueAngleStrategy.findAndSet(id, value);
}

SERIALIZABLE_TABLE_INSTANCE(ResidualTorqueAngleStep)
