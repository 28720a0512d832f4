// ActionOnNOKMacStep: the macro step (kind 1) that says what follows a NOK tightening: how many times it is
// tried, which tools are acted on and loosened after a NOK try before the last one and after the last one, what
// happens after the last try and which step comes next (jump step ids). It owns one loosening record per
// spindle and the groups of tools handled together.
// Not thread-safe: used with the PSet that holds it, by one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "pset/ANOKGroupList.h"
#include "pset/ActOnNOKParametersPerSpin.h"
#include "pset/MacStep.h"
#include "serialization/SerializableOwnedList.h"
#include "serialization/SerializableTable.h"

#include <cstdint>
#include <vector>

class CheckReport;
class ToolParameters;

class ActionOnNOKMacStep : public SerializableTable<ActionOnNOKMacStep, MacStep> {
public:
    // The choice of tools (tyUSED_SPINDLE_ACTION_ON_NOK, 0 to 4) that names no tool.
    static constexpr int32_t kToolsNone = 3;
    // The action after the last try (Enum_ACTION_TO_DO_ON_NOK, 0 or 1) that ends the PSet.
    static constexpr int32_t kActEnd = 0;

    ActionOnNOKMacStep()
    {
        uiRemainingTests = 1; // a reset keeps the count, so a new step sets it here
        resetToDefault();
    }
    // A deep copy of the stored values, the records and the groups (without links to the source's tool
    // groups: the PSet that takes the copy links its own); the count of remaining tries is not copied.
    SERIALIZABLE_TABLE_COPY(ActionOnNOKMacStep)
    ~ActionOnNOKMacStep() override = default;

    static void declareTable(SerializableClassTable<ActionOnNOKMacStep>& table);

    // The stored defaults (no tools chosen: 0), all records and groups deleted; the remaining tries kept.
    void resetToDefault() override;

    MacStep* clone() const override { return new ActionOnNOKMacStep(*this); }
    int32_t getMacStepType() const override { return 1; }
    // Equal values (remaining tries included), equal group lists (tool groups by content), equal step parts,
    // and records that match both ways in any order: a rule no row option says. MacStep's != negates it; the
    // table's == stays the tree equality (records in order, links by place, the remaining tries left out).
    bool isIdentical(const MacStep* other) const override;

    const OMList<ActOnNOKParametersPerSpin*>& getItsActOnNOKParametersPerSpin() const
    {
        return itsActOnNOKParametersPerSpin;
    }
    // A new default record, appended.
    ActOnNOKParametersPerSpin* newItsActOnNOKParametersPerSpin();
    // A new copy of the record, appended (the given record stays the caller's).
    ActOnNOKParametersPerSpin* newItsActOnNOKParametersPerSpin(const ActOnNOKParametersPerSpin& record);
    // Unlinks the first entry holding the record and deletes it; nothing for null or a record not held here.
    void deleteItsActOnNOKParametersPerSpin(ActOnNOKParametersPerSpin* record);
    void deleteAllActOnNOKParametersPerSpin() { itsActOnNOKParametersPerSpin.deleteAll(); }
    // The first record of the spindle, or null.
    ActOnNOKParametersPerSpin* getActOnNOKParametersPerSpin(uint32_t spindleNumber) const;
    ANOKGroupList* getItsANOKGroupList() { return &itsANOKGroupList; }
    const ANOKGroupList* getItsANOKGroupList() const { return &itsANOKGroupList; }

    // True when tools are loosened after the last try, or after an earlier one when there are two tries or more.
    bool isLooseningUsed() const;
    // Nothing when no loosening is used; refused (0x100000, nothing added) on the winch tool; otherwise every
    // record's loosening check, with passes reported. The OR of the codes.
    int32_t check(const ToolParameters& tool, CheckReport& report, bool reportOk) const;
    // On the winch tool no tool is loosened; true when the tool is the winch tool.
    bool adaptToTool(const ToolParameters& tool);

    // The jump step ids are step numbers counted from 1: after the PSet's steps moved (newKeyOfOldKey[k] is the
    // new position of the step that stood at position k, -1 for a step that is gone) each id follows its step.
    // False when a step an id names is gone (that id is left as it was); ids of 0 or beyond the table are kept.
    bool remapJumpTarget(const std::vector<int32_t>& newKeyOfOldKey) override;

    void resetRemainingTests() { uiRemainingTests = uiNumberOfTests; }
    // One try fewer (never below 0).
    void decrementRemainingTests();

    MODEL_ATTRIBUTE(int32_t, OnFirstTest_tToolsForAction, OnFirstTest_tToolsForAction)
    MODEL_ATTRIBUTE(int32_t, OnFirstTest_tToolsForLoosening, OnFirstTest_tToolsForLoosening)
    MODEL_ATTRIBUTE(uint32_t, OnFirstTest_uiJumpStepId, OnFirstTest_uiJumpStepId)
    MODEL_ATTRIBUTE(int32_t, OnLastTest_tAction, OnLastTest_tAction)
    MODEL_ATTRIBUTE(int32_t, OnLastTest_tToolsForAction, OnLastTest_tToolsForAction)
    MODEL_ATTRIBUTE(int32_t, OnLastTest_tToolsForLoosening, OnLastTest_tToolsForLoosening)
    MODEL_ATTRIBUTE(uint32_t, OnLastTest_uiJumpStepId, OnLastTest_uiJumpStepId)
    MODEL_ATTRIBUTE(uint32_t, uiNumberOfTests, UiNumberOfTests)
    MODEL_ATTRIBUTE(uint32_t, uiRemainingTests, UiRemainingTests)

private:
    SerializableOwnedList<ActOnNOKParametersPerSpin> itsActOnNOKParametersPerSpin;
    ANOKGroupList itsANOKGroupList;
};

SERIALIZABLE_TABLE_EXTERN(ActionOnNOKMacStep)
