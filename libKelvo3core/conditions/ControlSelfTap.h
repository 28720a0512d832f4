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
    // The standard or advanced strategy's rules against the tool's maximum torque, the two windows under any
    // strategy (every rule that holds gives an entry, passing rules none), then the listed monitorings only.
    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk) override;

protected:
    // Under the standard strategy 401, 417, 419 and 420; under any other 400, 401, 414 and 418.
    ConditionParameter ownParameterById(int32_t id) const override;
    // Under the advanced strategy the windows (525 to 534) before the monitorings.
    ConditionParameter parameterLookup(int32_t id, bool reading) const override;
    // The kinds of searchesWithoutRates.
    bool searchesKind(int32_t kind, bool reading) const override;
    void logUnknownParameter(int32_t id, bool writing) const override;

public:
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

SERIALIZABLE_TABLE_EXTERN(ControlSelfTap)
