// ControlTorqueANDAngle: the stop condition that ends a step when both the target torque and the target angle are
// reached (kind 3).
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "conditions/StopCondition.h"

class ControlTorqueANDAngle : public SerializableTable<ControlTorqueANDAngle, StopCondition> {
public:
    ControlTorqueANDAngle() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(ControlTorqueANDAngle)
    ~ControlTorqueANDAngle() override = default;

    static void declareTable(SerializableClassTable<ControlTorqueANDAngle>& table);

    int32_t getType() const override { return 3; }
    StopCondition* clone() const override { return new ControlTorqueANDAngle(*this); }
    void setDefault(const ToolParameters& tool, bool flag) override;
    bool isSynchronised() const override { return bSynchronisation; }
    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk) override;

protected:
    ConditionParameter ownParameterById(int32_t id) const override;
    bool searchesKind(int32_t kind, bool reading) const override;
    void logUnknownParameter(int32_t id, bool writing) const override;

public:
    MODEL_ATTRIBUTE(bool, bHoldTorqueEnabled, BHoldTorqueEnabled)
    MODEL_ATTRIBUTE(bool, bSynchronisation, BSynchronisation)
    MODEL_ATTRIBUTE(double, rHoldTime, RHoldTime)
    MODEL_ATTRIBUTE(double, rHoldTorqueValue, RHoldTorqueValue)
    MODEL_ATTRIBUTE(double, rTargetAngle, RTargetAngle)
    MODEL_ATTRIBUTE(double, rTargetTorque, RTargetTorque)
    MODEL_ATTRIBUTE(double, rTorsionValue, RTorsionValue)
};

SERIALIZABLE_TABLE_EXTERN(ControlTorqueANDAngle)
