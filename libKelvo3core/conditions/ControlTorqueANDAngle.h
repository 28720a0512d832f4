// ControlTorqueANDAngle: the stop condition that ends a step when both the target torque and the target angle are
// reached (kind 3).
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "conditions/TorqueAngleControl.h"

class ControlTorqueANDAngle : public TorqueAngleControl<ControlTorqueANDAngle> {
public:
    ControlTorqueANDAngle() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(ControlTorqueANDAngle)
    ~ControlTorqueANDAngle() override = default;

    static void declareTable(SerializableClassTable<ControlTorqueANDAngle>& table)
    {
        declareRows(table, "ControlTorqueANDAngle");
    }

    int32_t getType() const override { return 3; }
    StopCondition* clone() const override { return new ControlTorqueANDAngle(*this); }
    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk) override
    {
        checkTargets(tool, spindle, result, report, reportOk, true);
    }

protected:
    // 400 and 401 (the abort angle and torque) as the base answers them, then the shared ids.
    ConditionParameter ownParameterById(int32_t id) const override;
};

SERIALIZABLE_TABLE_EXTERN(ControlTorqueANDAngle)
