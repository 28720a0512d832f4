// Monitoring2ndSensor: the supervision of a step by a second sensor: its mode, the control source and the
// consistency tolerances between the two sensors.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "conditions/MonitoringCondition.h"

class Monitoring2ndSensor : public SerializableTable<Monitoring2ndSensor, MonitoringCondition> {
public:
    Monitoring2ndSensor() { resetToDefault(); }
    Monitoring2ndSensor(int32_t mode, double monitoringThreshold, double torqueConsistencyTolerance,
                        double angleConsistencyTolerance, int32_t source);
    SERIALIZABLE_TABLE_COPY(Monitoring2ndSensor)
    ~Monitoring2ndSensor() override = default;

    static void declareTable(SerializableClassTable<Monitoring2ndSensor>& table);

    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk) override;
    MonitoringCondition* clone() const override { return new Monitoring2ndSensor(*this); }
    Enum_MonitoringCondition getType() const override { return MONITORING_2ND_SENSOR; }
    void setDefault(const ToolParameters& tool, bool flag) override;
    ConditionParameter parameterById(int32_t id) const override;
    // Every attribute and the check context of other; the owner is kept.
    void copy(const Monitoring2ndSensor& other)
    {
        if (&other != this)
            copyFrom(other);
    }

    MODEL_ATTRIBUTE(int32_t, eMode, EMode)
    MODEL_ATTRIBUTE(int32_t, eSource, ESource)
    MODEL_ATTRIBUTE(double, rMonitoringThreshold, RMonitoringThreshold)
    MODEL_ATTRIBUTE(double, rTorqueConsistencyTolerance, RTorqueConsistencyTolerance)
    MODEL_ATTRIBUTE(double, rAngleConsistencyTolerance, RAngleConsistencyTolerance)
};

SERIALIZABLE_TABLE_EXTERN(Monitoring2ndSensor)
