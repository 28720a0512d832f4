// MonitoringTime: the time window of a step.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "conditions/MonitoringCondition.h"

class MonitoringTime : public SerializableTable<MonitoringTime, MonitoringCondition> {
public:
    MonitoringTime() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(MonitoringTime)
    ~MonitoringTime() override = default;

    static void declareTable(SerializableClassTable<MonitoringTime>& table);

    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk) override;
    MonitoringCondition* clone() const override { return new MonitoringTime(*this); }
    Enum_MonitoringCondition getType() const override { return MONITORING_TIME; }
    void setDefault(const ToolParameters& tool, bool flag) override;
    ConditionParameter parameterById(int32_t id) const override;
    // Every attribute and the check context of other; the owner is kept.
    void copy(const MonitoringTime& other)
    {
        if (&other != this)
            copyFrom(other);
    }

    MODEL_ATTRIBUTE(double, rMaxTime, RMaxTime)
    MODEL_ATTRIBUTE(double, rMinTime, RMinTime)
};

SERIALIZABLE_TABLE_EXTERN(MonitoringTime)
