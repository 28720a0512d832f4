/*
 * Holds the step that reacts to a NOK: which tools act or loosen after the first and the last
 * test, where to jump, and how many tests are allowed. It owns one record per spindle and the list
 * of tool groups. check leaves the loosening values to the records, and does so only when
 * isLooseningUsed says they matter. adaptToTool and remapJumpTarget change the step when its tool
 * or the numbering of the steps changes, and the remaining tests are counted down separately from
 * the configured number.
 */
#include "pset/ActionOnNOKMacStep.h"

#include "conditions/ConditionCheck.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>

namespace {
// The choices of tools are read within 0..4, the action after the last try within 0..1.
const SerializableEnumCheck kToolsRead{-1, 5, "tyUSED_SPINDLE_ACTION_ON_NOK", "tyUSED_NONE"};
// The two numbers are exclusive bounds: -1 and 2 admit 0 and 1.
const SerializableEnumCheck kActionRead{-1, 2, "Enum_ACTION_TO_DO_ON_NOK", "Enum_ACT_END"};

bool eachHasAnEqual(const OMList<ActOnNOKParametersPerSpin*>& from, const OMList<ActOnNOKParametersPerSpin*>& in)
{
    return std::all_of(from.begin(), from.end(), [&in](const ActOnNOKParametersPerSpin* record) {
        return std::any_of(in.begin(), in.end(), [record](const ActOnNOKParametersPerSpin* other) {
            return record == nullptr || other == nullptr ? record == other : *record == *other;
        });
    });
}
} // namespace

void ActionOnNOKMacStep::declareTable(SerializableClassTable<ActionOnNOKMacStep>& table)
{
    typedef ActionOnNOKMacStep C;
    // A choice of tools read out of its range falls back to no tool (3), not to the default of a new step (0):
    // the rows hold 3 as the fallback and resetToDefault puts the 0 of a new step back; a missing value reads
    // as that 0.
    table.name("ActionOnNOKMacStep")
        .readingLabel("ActionOnNOKMacStep::unserializeAttributes")
        .checked<int32_t>(100, "OnFirstTest_tToolsForAction", &C::OnFirstTest_tToolsForAction, kToolsNone, kToolsRead,
                          0)
        .checked<int32_t>(101, "OnFirstTest_tToolsForLoosening", &C::OnFirstTest_tToolsForLoosening, kToolsNone,
                          kToolsRead, 0)
        .attribute(102, "OnFirstTest_uiJumpStepId", &C::OnFirstTest_uiJumpStepId, 1u)
        .checked<int32_t>(103, "OnLastTest_tAction", &C::OnLastTest_tAction, kActEnd, kActionRead)
        .checked<int32_t>(104, "OnLastTest_tToolsForAction", &C::OnLastTest_tToolsForAction, kToolsNone, kToolsRead, 0)
        .checked<int32_t>(105, "OnLastTest_tToolsForLoosening", &C::OnLastTest_tToolsForLoosening, kToolsNone,
                          kToolsRead, 0)
        .attribute(106, "OnLastTest_uiJumpStepId", &C::OnLastTest_uiJumpStepId, 1u)
        .attribute(107, "uiNumberOfTests", &C::uiNumberOfTests, 1u)
        // Run-time count: neither copied nor kept by a reset; isIdentical compares it, the tree equality not.
        .field("uiRemainingTests", &C::uiRemainingTests, 1u)
        .notCopied()
        .notReset()
        .notCompared()
        .compositionList("itsActOnNOKParametersPerSpin", &C::itsActOnNOKParametersPerSpin)
        .compositionByValue("itsANOKGroupList", &C::itsANOKGroupList);
}

void ActionOnNOKMacStep::resetToDefault()
{
    // The base reset must run first, because it writes the table's fallback of 3 into the four
    // choices; run last, it would undo the zeros set below.
    SerializableTable<ActionOnNOKMacStep, MacStep>::resetToDefault();
    OnFirstTest_tToolsForAction = 0;
    OnFirstTest_tToolsForLoosening = 0;
    OnLastTest_tToolsForAction = 0;
    OnLastTest_tToolsForLoosening = 0;
}

bool ActionOnNOKMacStep::isIdentical(const MacStep* other) const
{
    if (other == this)
        return true;
    // The cast yields null both for a null argument and for a step of another type, so either
    // compares as different.
    const ActionOnNOKMacStep* step = dynamic_cast<const ActionOnNOKMacStep*>(other);
    if (step == nullptr)
        return false;
    if (OnFirstTest_tToolsForAction != step->OnFirstTest_tToolsForAction
        || OnFirstTest_tToolsForLoosening != step->OnFirstTest_tToolsForLoosening
        || OnFirstTest_uiJumpStepId != step->OnFirstTest_uiJumpStepId || OnLastTest_tAction != step->OnLastTest_tAction
        || OnLastTest_tToolsForAction != step->OnLastTest_tToolsForAction
        || OnLastTest_tToolsForLoosening != step->OnLastTest_tToolsForLoosening
        || OnLastTest_uiJumpStepId != step->OnLastTest_uiJumpStepId || uiNumberOfTests != step->uiNumberOfTests
        || uiRemainingTests != step->uiRemainingTests)
        return false;
    // The step part: comment and position.
    if (itsANOKGroupList != step->itsANOKGroupList || getSComment() != step->getSComment()
        || getNumOfTheStep() != step->getNumOfTheStep())
        return false;
    // Records match by content in any order, but their spindle number is part of that content, so
    // equal settings for different spindles do not match.
    const OMList<ActOnNOKParametersPerSpin*>& mine = itsActOnNOKParametersPerSpin;
    const OMList<ActOnNOKParametersPerSpin*>& theirs = step->itsActOnNOKParametersPerSpin;
    return mine.getCount() == theirs.getCount() && eachHasAnEqual(mine, theirs) && eachHasAnEqual(theirs, mine);
}

ActOnNOKParametersPerSpin* ActionOnNOKMacStep::newItsActOnNOKParametersPerSpin()
{
    ActOnNOKParametersPerSpin* record = new ActOnNOKParametersPerSpin();
    // The list owns the record from here on; the returned pointer is for filling it in and must
    // not be deleted by the caller.
    itsActOnNOKParametersPerSpin.add(record);
    return record;
}

ActOnNOKParametersPerSpin* ActionOnNOKMacStep::newItsActOnNOKParametersPerSpin(const ActOnNOKParametersPerSpin& record)
{
    ActOnNOKParametersPerSpin* copy = new ActOnNOKParametersPerSpin(record);
    itsActOnNOKParametersPerSpin.add(copy);
    return copy;
}

void ActionOnNOKMacStep::deleteItsActOnNOKParametersPerSpin(ActOnNOKParametersPerSpin* record)
{
    // A record this step does not own is ignored, so a foreign pointer is neither unlinked nor
    // deleted.
    if (record == nullptr || !itsActOnNOKParametersPerSpin.find(record))
        return;
    itsActOnNOKParametersPerSpin.remove(record);
    delete record;
}

ActOnNOKParametersPerSpin* ActionOnNOKMacStep::getActOnNOKParametersPerSpin(uint32_t spindleNumber) const
{
    // Spindle numbers are not kept unique when records are added; with duplicates the first one
    // added is returned.
    for (ActOnNOKParametersPerSpin* record : itsActOnNOKParametersPerSpin) {
        if (record->getUiSpindleNumber() == spindleNumber)
            return record;
    }
    return nullptr;
}

bool ActionOnNOKMacStep::isLooseningUsed() const
{
    // The first-test choice counts only from two tests on, as a single test is already the last.
    // With a last choice of 3 (no tool) and a first choice of 0, one test gives false and two give
    // true. After resetToDefault the last choice is 0, which is not "no tool", so loosening counts
    // as used.
    return OnLastTest_tToolsForLoosening != kToolsNone
           || (uiNumberOfTests >= 2 && OnFirstTest_tToolsForLoosening != kToolsNone);
}

int32_t ActionOnNOKMacStep::check(const ToolParameters& tool, CheckReport& report, bool) const
{
    // Unused loosening values are not checked at all, so out-of-range records give 0 here.
    if (!isLooseningUsed())
        return 0;
    // This finding goes to the log and the return code, not into the report, and the records are
    // then not checked.
    if (ConditionCheck::isWinchTool(tool)) {
        KLOG(Loggable::ERROR, "ActionOnNOKMacStep", "ActionOnNOKMacStep::check",
             "RunReverse can not be associated to ZARKO tool");
        return ConditionCheck::kNotForWinchTool;
    }
    // Every record reports its passed values too, whatever the caller asked.
    int32_t result = 0;
    // The codes are joined by OR, so the result tells which kinds of finding occurred but not for
    // which spindle.
    for (const ActOnNOKParametersPerSpin* record : itsActOnNOKParametersPerSpin)
        result |= record->check(tool, report, true);
    return result;
}

bool ActionOnNOKMacStep::adaptToTool(const ToolParameters& tool)
{
    // Clearing both choices makes isLooseningUsed false, so check then accepts the step for a
    // winch tool. The records themselves stay as they are.
    const bool winch = ConditionCheck::isWinchTool(tool);
    if (winch) {
        OnFirstTest_tToolsForLoosening = kToolsNone;
        OnLastTest_tToolsForLoosening = kToolsNone;
    }
    // True means a winch tool, not a change: it is returned even when both choices were already
    // "no tool".
    return winch;
}

bool ActionOnNOKMacStep::remapJumpTarget(const std::vector<int32_t>& newKeyOfOldKey)
{
    bool allFound = true;
    // Both targets are handled even if the first is not found, so one lost target does not leave
    // the other with its old number.
    for (uint32_t* id : {&OnFirstTest_uiJumpStepId, &OnLastTest_uiJumpStepId}) {
        // An id of 0 or one beyond the table is left unchanged and does not count as not found.
        if (*id == 0 || *id > newKeyOfOldKey.size())
            continue;
        // Ids start at 1 and keys at 0: id 3 reads entry 2, and a new key of 0 there turns it into
        // id 1.
        const int32_t newKey = newKeyOfOldKey[*id - 1];
        // A negative entry means the old step has no new key; the id keeps its old value and the
        // caller learns of it only through the false result.
        if (newKey < 0)
            allFound = false;
        else
            *id = static_cast<uint32_t>(newKey) + 1;
    }
    return allFound;
}

void ActionOnNOKMacStep::decrementRemainingTests()
{
    // The count is unsigned, so decrementing at 0 would wrap to its largest value; it stays at 0
    // instead.
    if (uiRemainingTests > 0)
        --uiRemainingTests;
}

SERIALIZABLE_TABLE_INSTANCE(ActionOnNOKMacStep)
