// EndMacStep: the macro step that ends the program; no data of its own.
// Not thread-safe: used with the PSet that holds it, by one thread at a time.
#pragma once

#include "pset/MacStep.h"

class EndMacStep : public SerializableTable<EndMacStep, MacStep> {
public:
    EndMacStep() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(EndMacStep)
    ~EndMacStep() override = default;

    static void declareTable(SerializableClassTable<EndMacStep>& table) { table.name("EndMacStep"); }

    MacStep* clone() const override { return new EndMacStep(*this); }
    int32_t getMacStepType() const override { return 3; }
};

SERIALIZABLE_TABLE_EXTERN(EndMacStep)
