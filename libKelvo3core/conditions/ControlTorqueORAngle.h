// ControlTorqueORAngle: the stop condition that ends a step when the target torque or the target angle is reached
// (kind 2).
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "conditions/TorqueAngleControl.h"

class ControlTorqueORAngle : public TorqueAngleControl<ControlTorqueORAngle> {
public:
    ControlTorqueORAngle() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(ControlTorqueORAngle)
    ~ControlTorqueORAngle() override = default;

    static void declareTable(SerializableClassTable<ControlTorqueORAngle>& table)
    {
        declareRows(table, "ControlTorqueORAngle");
    }

    int32_t getType() const override { return 2; }
    StopCondition* clone() const override { return new ControlTorqueORAngle(*this); }
    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk) override
    {
        checkTargets(tool, spindle, result, report, reportOk, false);
    }
};

SERIALIZABLE_TABLE_EXTERN(ControlTorqueORAngle)
