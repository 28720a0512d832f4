// ControlPrevailing: the stop condition of a prevailing-torque step (kind 7, or 11 under a torque-controlled
// prevailing strategy): the measuring window, the abort torques and the back angles of its strategies.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "conditions/StopCondition.h"

class ConditionCheck;

class ControlPrevailing : public SerializableTable<ControlPrevailing, StopCondition> {
public:
    ControlPrevailing() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(ControlPrevailing)
    ~ControlPrevailing() override = default;

    static void declareTable(SerializableClassTable<ControlPrevailing>& table);

    int32_t getType() const override { return getStrategyType() == 9 ? 11 : 7; }
    StopCondition* clone() const override { return new ControlPrevailing(*this); }
    void setDefault(const ToolParameters& tool, bool flag) override;
    // The winch tool refusal, or the constant prevailing torque and the rules of the owning strategy's kind
    // (forward, backward, control torque); then the embedded torque monitoring and the listed ones, given the
    // abort torques and the target torque. The embedded angle monitoring is not checked.
    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk) override;

protected:
    // 435 to 440 under any strategy, then the ids of the owning strategy's kind.
    ConditionParameter ownParameterById(int32_t id) const override;
    // The kinds of searchesWithoutRates.
    bool searchesKind(int32_t kind, bool reading) const override;
    // Logged on writing under the three prevailing strategies only.
    void logUnknownParameter(int32_t id, bool writing) const override;

private:
    // The kinds of the forward strategy's measuring window, then its start and end values.
    void checkMeasuringWindow(ConditionCheck& c, double limit) const;

public:
    MODEL_ATTRIBUTE(bool, bDisplayOnNok, BDisplayOnNok)
    MODEL_ATTRIBUTE(double, rAbortTorqueMax, RAbortTorqueMax)
    MODEL_ATTRIBUTE(double, rAbortTorqueMin, RAbortTorqueMin)
    MODEL_ATTRIBUTE(double, rBackAngle1, RBackAngle1)
    MODEL_ATTRIBUTE(double, rBackAngle2, RBackAngle2)
    MODEL_ATTRIBUTE(double, rEndValue, REndValue)
    MODEL_ATTRIBUTE(double, rPrevailingThreshold, RPrevailingThreshold)
    MODEL_ATTRIBUTE(double, rPrevailingTorqueConstantValue, RPrevailingTorqueConstantValue)
    MODEL_ATTRIBUTE(double, rStartValue, RStartValue)
    MODEL_ATTRIBUTE(double, rTargetTorque, RTargetTorque)
    MODEL_ATTRIBUTE(int32_t, tEnumEnd, TEnumEnd)
    MODEL_ATTRIBUTE(int32_t, tEnumPrevailingTorqueOffset, TEnumPrevailingTorqueOffset)
    MODEL_ATTRIBUTE(int32_t, tEnumResult, TEnumResult)
    MODEL_ATTRIBUTE(int32_t, tEnumStart, TEnumStart)
    MODEL_ATTRIBUTE(int32_t, tPrevailingTorqueOffsetValue, TPrevailingTorqueOffsetValue)
    MODEL_ATTRIBUTE(int32_t, tPrevailingOffsetLevelType, TPrevailingOffsetLevelType)
    MODEL_ATTRIBUTE(double, rAngleDelay, RAngleDelay)
    MODEL_ATTRIBUTE(uint32_t, uiAngularSample, UiAngularSample)
};

SERIALIZABLE_TABLE_EXTERN(ControlPrevailing)
