// TorqueAngleControl<C>: what the two stop conditions on a target torque and a target angle share (the one that
// stops when both are reached, the one that stops when either is): their seven attributes and their rows
// (ids 101 to 107), their defaults, their parameter ids and their check, which the one on both bounds by the
// abort angle and torque. C is the concrete class; its own table level holds the rows, so each class keeps
// its class name and stored form.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "conditions/StopCondition.h"

template <typename C>
class TorqueAngleControl : public SerializableTable<C, StopCondition> {
public:
    void setDefault(const ToolParameters& tool, bool flag) override;
    bool isSynchronised() const override { return bSynchronisation; }

    MODEL_ATTRIBUTE(bool, bHoldTorqueEnabled, BHoldTorqueEnabled)
    MODEL_ATTRIBUTE(bool, bSynchronisation, BSynchronisation)
    MODEL_ATTRIBUTE(double, rHoldTime, RHoldTime)
    MODEL_ATTRIBUTE(double, rHoldTorqueValue, RHoldTorqueValue)
    MODEL_ATTRIBUTE(double, rTargetAngle, RTargetAngle)
    MODEL_ATTRIBUTE(double, rTargetTorque, RTargetTorque)
    MODEL_ATTRIBUTE(double, rTorsionValue, RTorsionValue)

protected:
    TorqueAngleControl() = default;

    // The class's table: its name, then the seven rows.
    static void declareRows(SerializableClassTable<C>& table, const char* className);
    // The check of the targets and abort values; withAborts bounds the targets by the abort angle and torque,
    // checks both abort values and hands them to the monitorings.
    void checkTargets(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
                      CheckReport& report, bool reportOk, bool withAborts);

    ConditionParameter ownParameterById(int32_t id) const override;
    bool searchesKind(int32_t kind, bool reading) const override;
    void logUnknownParameter(int32_t id, bool writing) const override;
};
