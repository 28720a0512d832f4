// MonitoringStickSlip: the stick-slip watch of a step: a number of slips above a torque threshold.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "conditions/MonitoringCondition.h"

class MonitoringStickSlip : public SerializableTable<MonitoringStickSlip, MonitoringCondition> {
public:
    MonitoringStickSlip() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(MonitoringStickSlip)
    ~MonitoringStickSlip() override = default;

    static void declareTable(SerializableClassTable<MonitoringStickSlip>& table);

    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk) override;
    MonitoringCondition* clone() const override { return new MonitoringStickSlip(*this); }
    Enum_MonitoringCondition getType() const override { return MONITORING_STICK_SLIP; }
    void setDefault(const ToolParameters& tool, bool flag) override;
    ConditionParameter parameterById(int32_t id) const override;
    // Every attribute and the check context of other; the owner is kept.
    void copy(const MonitoringStickSlip& other)
    {
        if (&other != this)
            copyFrom(other);
    }

    MODEL_ATTRIBUTE(int32_t, iNbSlips, INbSlips)
    MODEL_ATTRIBUTE(double, rStickSlipMonitoringThreshold, RStickSlipMonitoringThreshold)
};

SERIALIZABLE_TABLE_EXTERN(MonitoringStickSlip)
