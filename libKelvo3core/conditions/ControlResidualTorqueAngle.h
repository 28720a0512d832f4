// ControlResidualTorqueAngle: the stop condition of a residual torque/angle step (kind 14): the abort limits of the
// base only.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "conditions/StopCondition.h"

class ControlResidualTorqueAngle : public SerializableTable<ControlResidualTorqueAngle, StopCondition> {
public:
    ControlResidualTorqueAngle() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(ControlResidualTorqueAngle)
    ~ControlResidualTorqueAngle() override = default;

    static void declareTable(SerializableClassTable<ControlResidualTorqueAngle>& table);

    int32_t getType() const override { return 14; }
    StopCondition* clone() const override { return new ControlResidualTorqueAngle(*this); }
    void setDefault(const ToolParameters& tool, bool flag) override;
    // No test of its own: the context of the monitorings, then their checks.
    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk) override;
};

SERIALIZABLE_TABLE_EXTERN(ControlResidualTorqueAngle)
