// ControlBraking: the stop condition of a braking step (kind 13): the abort limits of the base only.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "conditions/StopCondition.h"

class ControlBraking : public SerializableTable<ControlBraking, StopCondition> {
public:
    ControlBraking() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(ControlBraking)
    ~ControlBraking() override = default;

    static void declareTable(SerializableClassTable<ControlBraking>& table);

    int32_t getType() const override { return 13; }
    StopCondition* clone() const override { return new ControlBraking(*this); }
    void setDefault(const ToolParameters& tool, bool flag) override;
    // The abort torque and the abort angle against their maxima (no lower bounds), then the monitorings.
    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk) override;

protected:
    // 400 and 401; an unknown id is not logged.
    ConditionParameter ownParameterById(int32_t id) const override;
    // The kinds of an angle control: also yield points and torque ratios.
    bool searchesKind(int32_t kind, bool reading) const override;
    void logUnknownParameter(int32_t, bool) const override {}
};

SERIALIZABLE_TABLE_EXTERN(ControlBraking)
