// MonitoringRundownAngle: the rundown-angle window of a step: from a torque threshold to the rundown-complete
// torque the angle must end between a minimum and a maximum.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "conditions/MonitoringCondition.h"

class MonitoringRundownAngle : public SerializableTable<MonitoringRundownAngle, MonitoringCondition> {
public:
    MonitoringRundownAngle() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(MonitoringRundownAngle)
    ~MonitoringRundownAngle() override = default;

    static void declareTable(SerializableClassTable<MonitoringRundownAngle>& table);

    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk) override;
    MonitoringCondition* clone() const override { return new MonitoringRundownAngle(*this); }
    Enum_MonitoringCondition getType() const override { return MONITORING_RUNDOWN_ANGLE; }
    void setDefault(const ToolParameters& tool, bool flag) override;
    ConditionParameter parameterById(int32_t id) const override;
    // Every attribute and the check context of other; the owner is kept.
    void copy(const MonitoringRundownAngle& other)
    {
        if (&other != this)
            copyFrom(other);
    }

    MODEL_ATTRIBUTE(double, rRundownAngleThreshold, RRundownAngleThreshold)
    MODEL_ATTRIBUTE(double, rRundownCompleteTorque, RRundownCompleteTorque)
    MODEL_ATTRIBUTE(double, rRundownMaxAngle, RRundownMaxAngle)
    MODEL_ATTRIBUTE(double, rRundownMinAngle, RRundownMinAngle)
};

SERIALIZABLE_TABLE_EXTERN(MonitoringRundownAngle)
