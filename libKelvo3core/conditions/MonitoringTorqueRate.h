// MonitoringTorqueRate: the torque-rate window of a step: abort torque rates, the samples of the rate, its
// torque threshold and the backward torque rate.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "conditions/MonitoringCondition.h"

class MonitoringTorqueRate : public SerializableTable<MonitoringTorqueRate, MonitoringCondition> {
public:
    MonitoringTorqueRate() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(MonitoringTorqueRate)
    ~MonitoringTorqueRate() override = default;

    static void declareTable(SerializableClassTable<MonitoringTorqueRate>& table);

    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk) override;
    MonitoringCondition* clone() const override { return new MonitoringTorqueRate(*this); }
    Enum_MonitoringCondition getType() const override { return MONITORING_TORQUE_RATE; }
    void setDefault(const ToolParameters& tool, bool flag) override;
    ConditionParameter parameterById(int32_t id) const override;
    // The torque-rate limit of the tool: 2147483647 / (u x 65535), u the raw value of one torque unit
    // (ToolParameters::getVELUTorqueAsUInt of 1); positive infinity when u is 0.
    static double getTorqueRateLimit(const ToolParameters& tool);
    // The same for a raw value u; the product is formed in 64 bits, so that it does not wrap above 65537.
    static double torqueRateLimitForRawUnit(uint32_t u);
    // Every attribute and the check context of other; the owner is kept.
    void copy(const MonitoringTorqueRate& other)
    {
        if (&other != this)
            copyFrom(other);
    }

    MODEL_ATTRIBUTE(double, rAbortMaxTorqueRate, RAbortMaxTorqueRate)
    MODEL_ATTRIBUTE(double, rAbortMinTorqueRate, RAbortMinTorqueRate)
    MODEL_ATTRIBUTE(uint32_t, uiTorqueRateSamplesNb, UiTorqueRateSamplesNb)
    MODEL_ATTRIBUTE(double, rTorqueRateThreshold, RTorqueRateThreshold)
    MODEL_ATTRIBUTE(bool, bBackwardTorqueRate, BBackwardTorqueRate)
    MODEL_ATTRIBUTE(uint32_t, uiTorqueRateBackAngle, UiTorqueRateBackAngle)
};

SERIALIZABLE_TABLE_EXTERN(MonitoringTorqueRate)
