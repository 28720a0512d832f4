#include "conditions/Monitoring2ndSensor.h"

#include "conditions/ConditionCheck.h"
#include "conditions/StopCondition.h"
#include "pset/CycleParameterPerSpindle.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>

void Monitoring2ndSensor::declareTable(SerializableClassTable<Monitoring2ndSensor>& table)
{
    table.name("Monitoring2ndSensor")
        .numbersWithin(0.0)
        .checked<int32_t>(0, "eMode", &Monitoring2ndSensor::eMode, 0,
                          {-1, 3, "SECOND_SENSOR_MODE", "SECOND_SENSOR_MODE_NONE"})
        .checked<int32_t>(4, "eSource", &Monitoring2ndSensor::eSource, 1,
                          {-1, 4, "Enum_SENSOR", "Enum_EMBEDDED_SENSOR"})
        .attribute(1, "rMonitoringThreshold", &Monitoring2ndSensor::rMonitoringThreshold, 0.0)
        .attribute(2, "rTorqueConsistencyTolerance", &Monitoring2ndSensor::rTorqueConsistencyTolerance, 0.0)
        .attribute(3, "rAngleConsistencyTolerance", &Monitoring2ndSensor::rAngleConsistencyTolerance, 0.0);
}

ConditionParameter Monitoring2ndSensor::parameterById(int32_t id) const
{
    auto& self = const_cast<Monitoring2ndSensor&>(*this);
    switch (id) {
    case 500:
        return ConditionParameter::integer(self.eMode);
    case 563:
        return ConditionParameter::integer(self.eSource);
    case 501:
        return ConditionParameter::wholeReal(self.rMonitoringThreshold);
    case 508:
        return ConditionParameter::wholeReal(self.rTorqueConsistencyTolerance);
    case 509:
        return ConditionParameter::wholeReal(self.rAngleConsistencyTolerance);
    default:
        return ConditionParameter::none();
    }
}

Monitoring2ndSensor::Monitoring2ndSensor(int32_t mode, double monitoringThreshold, double torqueConsistencyTolerance,
                                         double angleConsistencyTolerance, int32_t source)
    : Monitoring2ndSensor()
{
    eMode = mode;
    rMonitoringThreshold = monitoringThreshold;
    rTorqueConsistencyTolerance = torqueConsistencyTolerance;
    rAngleConsistencyTolerance = angleConsistencyTolerance;
    eSource = source;
}

void Monitoring2ndSensor::setDefault(const ToolParameters& tool, bool)
{
    eMode = 0;
    rMonitoringThreshold = tool.getToolMinimumTorque();
    rTorqueConsistencyTolerance = 0.05 * tool.getToolMaximumTorque();
    rAngleConsistencyTolerance = 10.0;
    eSource = 1;
}

void Monitoring2ndSensor::check(const ToolParameters& tool, const CycleParameterPerSpindle&, int32_t& result,
                                CheckReport& report, bool reportOk)
{
    if (eMode != 2)
        return;
    ConditionCheck c(*this, "Monitoring2ndSensor", "Monitoring2ndSensor::check", getStepType(), result, report,
                     reportOk);
    c.setLogging(false);
    const double t = tool.getToolMaximumTorque();
    const double u = 0.25 * ConditionCheck::r3(t);
    c.run({"MonitoringThreshold: ", 501, rMonitoringThreshold, 3, 0.0, t},
          {CheckTest::above(t, 0x100, 0.0, t), CheckTest::below(0.0, 0x100, 0.0, t)});
    c.run({"TorqueConsistencyTolerance: ", 508, rTorqueConsistencyTolerance, 3, 0.0, u},
          {CheckTest::above(u, 0x100, 0.0, u), CheckTest::below(0.0, 0x100, 0.0, u)});
    c.run({"AngleConsistencyTolerance: ", 509, rAngleConsistencyTolerance, 1, 3.0, 999.0},
          {CheckTest::above(999.0, 0x200, 3.0, 999.0), CheckTest::below(3.0, 0x200, 3.0, 999.0)});
}

SERIALIZABLE_TABLE_INSTANCE(Monitoring2ndSensor)
