// MonitoringTorque: the torque window of a step: the upper and lower torque limits, two reset flags and a
// monitoring mode. Every stop condition holds one.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "conditions/MonitoringCondition.h"

class MonitoringTorque : public SerializableTable<MonitoringTorque, MonitoringCondition> {
public:
    MonitoringTorque() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(MonitoringTorque)
    ~MonitoringTorque() override = default;

    static void declareTable(SerializableClassTable<MonitoringTorque>& table);

    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk) override;
    MonitoringCondition* clone() const override { return new MonitoringTorque(*this); }
    Enum_MonitoringCondition getType() const override { return MONITORING_TORQUE; }
    void setDefault(const ToolParameters& tool, bool flag) override;
    ConditionParameter parameterById(int32_t id) const override;
    // Every attribute and the check context of other; the owner is kept.
    void copy(const MonitoringTorque& other)
    {
        if (&other != this)
            copyFrom(other);
    }

    MODEL_ATTRIBUTE(bool, bOffsetReset, BOffsetReset)
    MODEL_ATTRIBUTE(bool, bTorqueReset, BTorqueReset)
    MODEL_ATTRIBUTE(double, rMaxTorque, RMaxTorque)
    MODEL_ATTRIBUTE(double, rMinTorque, RMinTorque)
    MODEL_ATTRIBUTE(int32_t, tEnumTorqueMonitoring, TEnumTorqueMonitoring)
};

SERIALIZABLE_TABLE_EXTERN(MonitoringTorque)
