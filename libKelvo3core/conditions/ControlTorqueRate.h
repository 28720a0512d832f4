// ControlTorqueRate: the stop condition that ends a step at a target torque rate (kind 4).
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "conditions/ControlGenericTorqueRate.h"

class ControlTorqueRate : public SerializableTable<ControlTorqueRate, ControlGenericTorqueRate> {
public:
    ControlTorqueRate() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(ControlTorqueRate)
    ~ControlTorqueRate() override = default;

    static void declareTable(SerializableClassTable<ControlTorqueRate>& table);

    int32_t getType() const override { return 4; }
    StopCondition* clone() const override { return new ControlTorqueRate(*this); }
    // Accepts a derived class; compares the rows of this class and those below it.
    bool isIdentical(const StopCondition* other) const override { return identicalAs(*this, other); }
    void setDefault(const ToolParameters& tool, bool flag) override;
    // The target against the torque-rate window (a seating control: its winch refusal or its target group),
    // then the common part.
    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk) override;

protected:
    // 426.
    ConditionParameter familyParameterById(int32_t id) const override;

public:
    MODEL_ATTRIBUTE(double, rTargetTorqueRate, RTargetTorqueRate)
};

SERIALIZABLE_TABLE_EXTERN(ControlTorqueRate)
