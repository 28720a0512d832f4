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

    MODEL_ATTRIBUTE(double, rTargetAngle, RTargetAngle)
};
