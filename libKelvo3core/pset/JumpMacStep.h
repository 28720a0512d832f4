// JumpMacStep: the macro step that makes the program go on at another step, given by its number counted from
// 1 (the step at position uiStepNumber - 1).
// Not thread-safe: used with the PSet that holds it, by one thread at a time.
#pragma once

#include "pset/MacStep.h"

class JumpMacStep : public SerializableTable<JumpMacStep, MacStep> {
public:
    JumpMacStep() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(JumpMacStep)
    ~JumpMacStep() override = default;

    static void declareTable(SerializableClassTable<JumpMacStep>& table);

    MacStep* clone() const override { return new JumpMacStep(*this); }
    int32_t getMacStepType() const override { return 2; }
    // The target follows the step it designates; a target of 0 or beyond the table is kept.
    bool remapJumpTarget(const std::vector<int32_t>& newKeyOfOldKey) override;

    MODEL_ATTRIBUTE(uint32_t, uiStepNumber, UiStepNumber)
};

SERIALIZABLE_TABLE_EXTERN(JumpMacStep)
