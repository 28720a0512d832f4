// MonitoringYieldPoint: the yield-point window of a step: abort torque rates, the target plastic angle, the
// samples of the rate and the yield ratio.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "conditions/MonitoringCondition.h"

class MonitoringYieldPoint : public SerializableTable<MonitoringYieldPoint, MonitoringCondition> {
public:
    MonitoringYieldPoint() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(MonitoringYieldPoint)
    ~MonitoringYieldPoint() override = default;

    static void declareTable(SerializableClassTable<MonitoringYieldPoint>& table);

    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk) override;
    MonitoringCondition* clone() const override { return new MonitoringYieldPoint(*this); }
    Enum_MonitoringCondition getType() const override { return MONITORING_YIELD_POINT; }
    void setDefault(const ToolParameters& tool, bool flag) override;
    ConditionParameter parameterById(int32_t id) const override;
    // Every attribute and the check context of other; the owner is kept.
    void copy(const MonitoringYieldPoint& other)
    {
        if (&other != this)
            copyFrom(other);
    }

    MODEL_ATTRIBUTE(double, rAbortMaxTorqueRate, RAbortMaxTorqueRate)
    MODEL_ATTRIBUTE(double, rAbortMinTorqueRate, RAbortMinTorqueRate)
    MODEL_ATTRIBUTE(double, rTargetPlasticAngle, RTargetPlasticAngle)
    MODEL_ATTRIBUTE(double, rTorqueRateSamplesNb, RTorqueRateSamplesNb)
    MODEL_ATTRIBUTE(double, rYieldRatio, RYieldRatio)
    MODEL_ATTRIBUTE(int32_t, tEnumYieldPointMonitoring, TEnumYieldPointMonitoring)
    MODEL_ATTRIBUTE(int32_t, tEnumYieldRatio, TEnumYieldRatio)
};

SERIALIZABLE_TABLE_EXTERN(MonitoringYieldPoint)
