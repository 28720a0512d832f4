// ControlTorque: the stop condition that ends a step at a target torque (kind 0); under a loosening strategy it
// carries a break-away torque.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "conditions/StopCondition.h"

class ControlTorque : public SerializableTable<ControlTorque, StopCondition> {
public:
    ControlTorque() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(ControlTorque)
    ~ControlTorque() override = default;

    static void declareTable(SerializableClassTable<ControlTorque>& table);

    int32_t getType() const override { return 0; }
    StopCondition* clone() const override { return new ControlTorque(*this); }
    void setDefault(const ToolParameters& tool, bool flag) override;
    bool isSynchronised() const override { return bSynchronisation; }
    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk) override;

protected:
    // Under a loosening strategy 401, 414 and 423; under any other 400, 414, 421, 422, 424 and 425.
    ConditionParameter ownParameterById(int32_t id) const override;
    void logUnknownParameter(int32_t id, bool writing) const override;

public:
    MODEL_ATTRIBUTE(bool, bHoldTorqueEnabled, BHoldTorqueEnabled)
    MODEL_ATTRIBUTE(bool, bSynchronisation, BSynchronisation)
    MODEL_ATTRIBUTE(double, rBreakAwayTorque, RBreakAwayTorque)
    MODEL_ATTRIBUTE(double, rHoldTime, RHoldTime)
    MODEL_ATTRIBUTE(double, rHoldTorqueValue, RHoldTorqueValue)
    MODEL_ATTRIBUTE(double, rTargetTorque, RTargetTorque)
};

SERIALIZABLE_TABLE_EXTERN(ControlTorque)
