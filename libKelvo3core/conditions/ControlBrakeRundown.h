// ControlBrakeRundown: the stop condition of a brake step that ends a rundown at a target angle (kind 12).
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "conditions/StopCondition.h"

class ControlBrakeRundown : public SerializableTable<ControlBrakeRundown, StopCondition> {
public:
    ControlBrakeRundown() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(ControlBrakeRundown)
    ~ControlBrakeRundown() override = default;

    static void declareTable(SerializableClassTable<ControlBrakeRundown>& table);

    int32_t getType() const override { return 12; }
    StopCondition* clone() const override { return new ControlBrakeRundown(*this); }
    void setDefault(const ToolParameters& tool, bool flag) override;
    // The abort torque and the target angle against their maxima (no lower bounds), then the monitorings.
    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk) override;

protected:
    // 401 and 404; an unknown id is not logged.
    ConditionParameter ownParameterById(int32_t id) const override;
    // The kinds of an angle control: also yield points and torque ratios.
    bool searchesKind(int32_t kind, bool reading) const override;
    void logUnknownParameter(int32_t, bool) const override {}

public:
    MODEL_ATTRIBUTE(double, rTargetAngle, RTargetAngle)
};

SERIALIZABLE_TABLE_EXTERN(ControlBrakeRundown)
