// MonitoringRehit: the detection of a fastener tightened again: an angle, a torque threshold and a rehit
// torque.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "conditions/MonitoringCondition.h"

class MonitoringRehit : public SerializableTable<MonitoringRehit, MonitoringCondition> {
public:
    MonitoringRehit() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(MonitoringRehit)
    ~MonitoringRehit() override = default;

    static void declareTable(SerializableClassTable<MonitoringRehit>& table);

    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk) override;
    MonitoringCondition* clone() const override { return new MonitoringRehit(*this); }
    Enum_MonitoringCondition getType() const override { return MONITORING_REHIT; }
    void setDefault(const ToolParameters& tool, bool flag) override;
    ConditionParameter parameterById(int32_t id) const override;
    // Every attribute and the check context of other; the owner is kept.
    void copy(const MonitoringRehit& other)
    {
        if (&other != this)
            copyFrom(other);
    }

    MODEL_ATTRIBUTE(double, rRehitAngle, RRehitAngle)
    MODEL_ATTRIBUTE(double, rRehitThreshold, RRehitThreshold)
    MODEL_ATTRIBUTE(double, rRehitTorque, RRehitTorque)
};

SERIALIZABLE_TABLE_EXTERN(MonitoringRehit)
