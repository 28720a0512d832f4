// MonitoringPulses: the window of the number of pulses of a pulse tool.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "conditions/MonitoringCondition.h"

class MonitoringPulses : public SerializableTable<MonitoringPulses, MonitoringCondition> {
public:
    MonitoringPulses() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(MonitoringPulses)
    ~MonitoringPulses() override = default;

    static void declareTable(SerializableClassTable<MonitoringPulses>& table);

    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk) override;
    MonitoringCondition* clone() const override { return new MonitoringPulses(*this); }
    Enum_MonitoringCondition getType() const override { return MONITORING_PULSES; }
    void setDefault(const ToolParameters& tool, bool flag) override;
    ConditionParameter parameterById(int32_t id) const override;
    // Every attribute and the check context of other; the owner is kept.
    void copy(const MonitoringPulses& other)
    {
        if (&other != this)
            copyFrom(other);
    }

    MODEL_ATTRIBUTE(uint32_t, MaxNbPulses, MaxNbPulses)
    MODEL_ATTRIBUTE(uint32_t, MinNbPulses, MinNbPulses)
};

SERIALIZABLE_TABLE_EXTERN(MonitoringPulses)
