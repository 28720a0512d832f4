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
};
