// MonitoringSlipOff: the slip-off watch of a step: an angle, a torque threshold, a relative torque drop or an
// absolute torque low limit.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "conditions/MonitoringCondition.h"

class MonitoringSlipOff : public SerializableTable<MonitoringSlipOff, MonitoringCondition> {
public:
    MonitoringSlipOff() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(MonitoringSlipOff)
    ~MonitoringSlipOff() override = default;

    static void declareTable(SerializableClassTable<MonitoringSlipOff>& table);

    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk) override;
    MonitoringCondition* clone() const override { return new MonitoringSlipOff(*this); }
    Enum_MonitoringCondition getType() const override { return MONITORING_SLIP_OFF; }
    void setDefault(const ToolParameters& tool, bool flag) override;
    ConditionParameter parameterById(int32_t id) const override;
    // Every attribute and the check context of other; the owner is kept.
    void copy(const MonitoringSlipOff& other)
    {
        if (&other != this)
            copyFrom(other);
    }

    MODEL_ATTRIBUTE(double, rSlipOffAngle, RSlipOffAngle)
    MODEL_ATTRIBUTE(double, rSlipOffAngleThreshold, RSlipOffAngleThreshold)
    MODEL_ATTRIBUTE(double, rTorqueDrop, RTorqueDrop)
    MODEL_ATTRIBUTE(double, rTorqueLowLimit, RTorqueLowLimit)
    MODEL_ATTRIBUTE(bool, bIsAtPeak, BIsAtPeak)
};

SERIALIZABLE_TABLE_EXTERN(MonitoringSlipOff)
