// Monitoring2ndPartAngle: two angle windows of a step, before and after a cross-over torque.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "conditions/MonitoringCondition.h"

class Monitoring2ndPartAngle : public SerializableTable<Monitoring2ndPartAngle, MonitoringCondition> {
public:
    Monitoring2ndPartAngle() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(Monitoring2ndPartAngle)
    ~Monitoring2ndPartAngle() override = default;

    static void declareTable(SerializableClassTable<Monitoring2ndPartAngle>& table);

    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk) override;
    MonitoringCondition* clone() const override { return new Monitoring2ndPartAngle(*this); }
    Enum_MonitoringCondition getType() const override { return MONITORING_2ND_PART_ANGLE; }
    void setDefault(const ToolParameters& tool, bool flag) override;
    ConditionParameter parameterById(int32_t id) const override;
    // Every attribute and the check context of other; the owner is kept.
    void copy(const Monitoring2ndPartAngle& other)
    {
        if (&other != this)
            copyFrom(other);
    }

    MODEL_ATTRIBUTE(double, rCrossOverTorque, RCrossOverTorque)
    MODEL_ATTRIBUTE(double, rMaxAngle1, RMaxAngle1)
    MODEL_ATTRIBUTE(double, rMaxAngle2, RMaxAngle2)
    MODEL_ATTRIBUTE(double, rMinAngle1, RMinAngle1)
    MODEL_ATTRIBUTE(double, rMinAngle2, RMinAngle2)
};

SERIALIZABLE_TABLE_EXTERN(Monitoring2ndPartAngle)
