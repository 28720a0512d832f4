// ControlAngle: the stop condition that ends a step at a target angle (kind 1).
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "conditions/StopCondition.h"

class ControlAngle : public SerializableTable<ControlAngle, StopCondition> {
public:
    ControlAngle() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(ControlAngle)
    ~ControlAngle() override = default;

    static void declareTable(SerializableClassTable<ControlAngle>& table);

    int32_t getType() const override { return 1; }
    StopCondition* clone() const override { return new ControlAngle(*this); }
    // Accepts a derived class; compares the rows of this class and those below it.
    bool isIdentical(const StopCondition* other) const override { return identicalAs(*this, other); }
    void setDefault(const ToolParameters& tool, bool flag) override;
    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk) override;

protected:
    // 401, 404 and 441; an unknown id is not logged.
    ConditionParameter ownParameterById(int32_t id) const override;
    bool searchesKind(int32_t kind, bool reading) const override;
    void logUnknownParameter(int32_t, bool) const override {}

public:
    MODEL_ATTRIBUTE(double, rTargetAngle, RTargetAngle)
    MODEL_ATTRIBUTE(double, rTorsionValue, RTorsionValue)
};

SERIALIZABLE_TABLE_EXTERN(ControlAngle)
