// MonitoringTorqueRatio: the torque-ratio limit of a step.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "conditions/MonitoringCondition.h"

class MonitoringTorqueRatio : public SerializableTable<MonitoringTorqueRatio, MonitoringCondition> {
public:
    MonitoringTorqueRatio() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(MonitoringTorqueRatio)
    ~MonitoringTorqueRatio() override = default;

    static void declareTable(SerializableClassTable<MonitoringTorqueRatio>& table);

    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk) override;
    MonitoringCondition* clone() const override { return new MonitoringTorqueRatio(*this); }
    Enum_MonitoringCondition getType() const override { return MONITORING_TORQUE_RATIO; }
    void setDefault(const ToolParameters& tool, bool flag) override;
    ConditionParameter parameterById(int32_t id) const override;
    // Every attribute and the check context of other; the owner is kept.
    void copy(const MonitoringTorqueRatio& other)
    {
        if (&other != this)
            copyFrom(other);
    }

    MODEL_ATTRIBUTE(double, rTorqueRatioLimit, RTorqueRatioLimit)
};

SERIALIZABLE_TABLE_EXTERN(MonitoringTorqueRatio)
