// ControlSelfTap: the stop condition of a self-tap step (kind 6): the standard strategy's start and end angles and
// threshold, the advanced strategy's two torque and angle windows, a target torque.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "conditions/StopCondition.h"

class ControlSelfTap : public SerializableTable<ControlSelfTap, StopCondition> {
public:
    ControlSelfTap() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(ControlSelfTap)
    ~ControlSelfTap() override = default;

    static void declareTable(SerializableClassTable<ControlSelfTap>& table);

    int32_t getType() const override { return 6; }
    StopCondition* clone() const override { return new ControlSelfTap(*this); }
    void setDefault(const ToolParameters& tool, bool flag) override;

    MODEL_ATTRIBUTE(double, rEndAngle, REndAngle)
    MODEL_ATTRIBUTE(double, rFadeOutAngle, RFadeOutAngle)
    MODEL_ATTRIBUTE(double, rMaxSelfTap1, RMaxSelfTap1)
    MODEL_ATTRIBUTE(double, rMaxSelfTap2, RMaxSelfTap2)
    MODEL_ATTRIBUTE(double, rMaxSelfTapAngle1, RMaxSelfTapAngle1)
    MODEL_ATTRIBUTE(double, rMaxSelfTapAngle2, RMaxSelfTapAngle2)
    MODEL_ATTRIBUTE(double, rMinSelfTap1, RMinSelfTap1)
    MODEL_ATTRIBUTE(double, rMinSelfTap2, RMinSelfTap2)
    MODEL_ATTRIBUTE(double, rMinSelfTapAngle1, RMinSelfTapAngle1)
    MODEL_ATTRIBUTE(double, rMinSelfTapAngle2, RMinSelfTapAngle2)
    MODEL_ATTRIBUTE(double, rSelfTapThreshold, RSelfTapThreshold)
    MODEL_ATTRIBUTE(double, rSelfTapThreshold1, RSelfTapThreshold1)
    MODEL_ATTRIBUTE(double, rSelfTapThreshold2, RSelfTapThreshold2)
    MODEL_ATTRIBUTE(double, rStartAngle, RStartAngle)
    MODEL_ATTRIBUTE(double, rTargetTorque, RTargetTorque)
};
