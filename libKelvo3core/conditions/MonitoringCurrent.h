// MonitoringCurrent: the current window of a step: the current limits (mode 0) or a torque threshold with
// a tolerance (mode 1).
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "conditions/MonitoringCondition.h"

class MonitoringCurrent : public SerializableTable<MonitoringCurrent, MonitoringCondition> {
public:
    MonitoringCurrent() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(MonitoringCurrent)
    ~MonitoringCurrent() override = default;

    static void declareTable(SerializableClassTable<MonitoringCurrent>& table);

    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk) override;
    MonitoringCondition* clone() const override { return new MonitoringCurrent(*this); }
    Enum_MonitoringCondition getType() const override { return MONITORING_CURRENT; }
    void setDefault(const ToolParameters& tool, bool flag) override;
    ConditionParameter parameterById(int32_t id) const override;
    // Every attribute and the check context of other; the owner is kept.
    void copy(const MonitoringCurrent& other)
    {
        if (&other != this)
            copyFrom(other);
    }

    MODEL_ATTRIBUTE(double, rCurrentThreshold, RCurrentThreshold)
    MODEL_ATTRIBUTE(double, rCurrentTolerance, RCurrentTolerance)
    MODEL_ATTRIBUTE(double, rMaxCurrent, RMaxCurrent)
    MODEL_ATTRIBUTE(double, rMinCurrent, RMinCurrent)
    MODEL_ATTRIBUTE(int32_t, tEnumCurrentMode, TEnumCurrentMode)
    MODEL_ATTRIBUTE(int32_t, tEnumCurrentMonitoring, TEnumCurrentMonitoring)
};

SERIALIZABLE_TABLE_EXTERN(MonitoringCurrent)
