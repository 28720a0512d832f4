/*
 * Maintains the per-spindle NOK blocks of a step and the links between its ANOK groups and the
 * tool groups of a cycle. Blocks are looked up by tool number, which is stored in them as the
 * spindle number, and can be created with defaults, copied from another block or deleted. Tool
 * groups are matched by content, so that a group gets an ANOK group only where no equal one is
 * linked yet. The remaining functions renumber, compare and query the tools in a cycle's groups,
 * and most of the functions here tolerate null pointers by logging or by returning early.
 */
#include "utils/PsetUtils.h"

#include "pset/ActOnNOKParametersPerSpin.h"
#include "pset/ActionOnNOKMacStep.h"
#include "pset/ANOKGroup.h"
#include "pset/ANOKGroupList.h"
#include "pset/Cycle.h"
#include "pset/GroupOfTools.h"
#include "toolparams/ToolParameters.h"
#include "utils/AppLog.h"

namespace {
const char* const kPsetUtilsNokUnit = "PsetUtils";

// Same name and the same tool numbers (same count, each number of one found in the other).
bool psetNokIdenticalGroups(const GroupOfTools& a, const GroupOfTools& b)
{
    if (a.getSName() != b.getSName())
        return false;
    const OMList<uint32_t> first = a.getListOfTools();
    const OMList<uint32_t> second = b.getListOfTools();
    if (first.getCount() != second.getCount())
        return false;
    // Both directions are needed because a list may repeat a number. For 1, 1, 2 against 1, 2, 3
    // the counts agree and each number of the first is found in the second; only the way back
    // shows that 3 is missing.
    for (uint32_t tool : first)
        if (!second.find(tool))
            return false;
    for (uint32_t tool : second)
        if (!first.find(tool))
            return false;
    return true;
}
} // namespace

// The step creates the new block from the reference block, so its settings carry over; only the
// spindle number is then changed here. No check is made for a block that already exists for
// iNewToolId, so the caller has to make sure of that.
void PsetUtils::copyActOnNOKParametersPerSpin(ActionOnNOKMacStep* pActionOnNOKMacStep,
                                              ActOnNOKParametersPerSpin* pRefActOnNOKParametersPerSpin, int iNewToolId)
{
    APP_DEBUG(kPsetUtilsNokUnit, QStringLiteral(" iNewToolId = ") + QString::number(iNewToolId));
    if (pActionOnNOKMacStep == nullptr) {
        APP_CRITICAL(kPsetUtilsNokUnit, QStringLiteral(" error : pActionOnNOKMacStep is NULL !"));
        return;
    }
    if (pRefActOnNOKParametersPerSpin == nullptr) {
        APP_CRITICAL(kPsetUtilsNokUnit, QStringLiteral(" error : pRefActOnNOKParametersPerSpin is NULL !"));
        return;
    }
    ActOnNOKParametersPerSpin* block = pActionOnNOKMacStep->newItsActOnNOKParametersPerSpin(
        *pRefActOnNOKParametersPerSpin);
    if (block == nullptr) {
        APP_CRITICAL(kPsetUtilsNokUnit, QStringLiteral(" error : pActOnNOKParametersPerSpin is NULL !"));
        return;
    }
    // This has to follow the copy, which otherwise would leave the block under the spindle number
    // of the reference.
    block->setUiSpindleNumber(static_cast<uint32_t>(iNewToolId));
}

// Creates a block and fills in the reporting flag, the spindle number and the reverse run. The
// speed depends on the tool passed in: a maximum of 600 gives a reverse speed of 60, while the
// angle is fixed at 720. As in the copying function, an existing block for the same tool is not
// looked for.
void PsetUtils::newItsActOnNOKParametersPerSpin(ActionOnNOKMacStep* pActionOnNOKMacStep, int iToolId,
                                                ToolParameters* pMostConstrainedToolParameters)
{
    APP_DEBUG(kPsetUtilsNokUnit, QStringLiteral(" iToolId = ") + QString::number(iToolId));
    if (pActionOnNOKMacStep == nullptr) {
        APP_CRITICAL(kPsetUtilsNokUnit, QStringLiteral(" error : pActionOnNOKMacStep is NULL !"));
        return;
    }
    if (pMostConstrainedToolParameters == nullptr) {
        APP_CRITICAL(kPsetUtilsNokUnit, QStringLiteral(" error : pMostConstrainedToolParameters is NULL !"));
        return;
    }
    ActOnNOKParametersPerSpin* block = pActionOnNOKMacStep->newItsActOnNOKParametersPerSpin();
    if (block == nullptr) {
        APP_CRITICAL(kPsetUtilsNokUnit, QStringLiteral(" error : pActOnNOKParametersPerSpin is NULL !"));
        return;
    }
    block->setBStepReport(true);
    block->setUiSpindleNumber(static_cast<uint32_t>(iToolId));
    // Ten percent of the tool's maximum output speed.
    block->setRRunReverseSpeed(pMostConstrainedToolParameters->getToolMaximumSpeed() * 10.0 / 100.0);
    block->setRRunReverseAngle(720.0);
}

// Returns the first non-null block in the step's own order, whichever spindle it belongs to, or
// null if there is none. A null step is answered with null and without a log line.
ActOnNOKParametersPerSpin* PsetUtils::getFirstExistingActOnNOKParametersPerSpin(ActionOnNOKMacStep* pActionOnNOKMacStep)
{
    if (pActionOnNOKMacStep == nullptr)
        return nullptr;
    for (ActOnNOKParametersPerSpin* block : pActionOnNOKMacStep->getItsActOnNOKParametersPerSpin()) {
        if (block == nullptr)
            continue;
        APP_DEBUG(kPsetUtilsNokUnit, QStringLiteral(" a ActOnNOKParametersPerSpin has been founded for iToolId = ")
                                         + QString::number(block->getUiSpindleNumber()));
        return block;
    }
    return nullptr;
}

// The order of qlToolId decides, not the order of the blocks in the step. With 5, 3 and blocks for
// both tools, the block of 5 is returned. An empty list, or one whose tools have no block, gives
// null.
ActOnNOKParametersPerSpin* PsetUtils::getFirstExistingActOnNOKParametersPerSpinFromToolIdList(
    const QList<int>& qlToolId, ActionOnNOKMacStep* pActionOnNOKMacStep)
{
    if (pActionOnNOKMacStep == nullptr) {
        APP_CRITICAL(kPsetUtilsNokUnit, QStringLiteral(" erro : pActionOnNokStep is NULL !"));
        return nullptr;
    }
    for (int tool : qlToolId) {
        ActOnNOKParametersPerSpin* block = pActionOnNOKMacStep->getActOnNOKParametersPerSpin(
            static_cast<uint32_t>(tool));
        if (block != nullptr) {
            APP_DEBUG(kPsetUtilsNokUnit, QStringLiteral(" a ActOnNOKParametersPerSpin has been founded for iToolId = ")
                                             + QString::number(tool));
            return block;
        }
    }
    return nullptr;
}

// The block is looked up afresh for each number, so a number without a block is skipped, and so is
// one that is repeated after its block was deleted.
void PsetUtils::removeActOnNOKParametersPerSpin(ActionOnNOKMacStep* pActionOnNOKMacStep, const QList<int>& listToolId)
{
    APP_DEBUG(kPsetUtilsNokUnit, QStringLiteral(" listToolId = ") + listText(listToolId));
    if (pActionOnNOKMacStep == nullptr)
        return;
    for (int tool : listToolId) {
        ActOnNOKParametersPerSpin* block = pActionOnNOKMacStep->getActOnNOKParametersPerSpin(
            static_cast<uint32_t>(tool));
        if (block != nullptr)
            pActionOnNOKMacStep->deleteItsActOnNOKParametersPerSpin(block);
    }
}

bool PsetUtils::hasAnyAnokGroup(ActionOnNOKMacStep* pActionOnNOKMacStep)
{
    if (pActionOnNOKMacStep == nullptr) {
        APP_CRITICAL(kPsetUtilsNokUnit, QStringLiteral("Anok group list is null."));
        return false;
    }
    return !pActionOnNOKMacStep->getItsANOKGroupList()->getItsANOKGroup().isEmpty();
}

// Compares name and tool numbers, not pointers, so a separate group object with the same content
// counts as linked. A change to the name or tools of one of the two ends the match.
bool PsetUtils::isInAnyAnokGroup(ActionOnNOKMacStep* pActionOnNOKMacStep, GroupOfTools* pGroupOfTools)
{
    if (pGroupOfTools == nullptr) {
        APP_CRITICAL(kPsetUtilsNokUnit, QStringLiteral("Group of tools is null."));
        return false;
    }
    if (pActionOnNOKMacStep == nullptr) {
        APP_CRITICAL(kPsetUtilsNokUnit, QStringLiteral("Action on nok step is null."));
        return false;
    }
    for (ANOKGroup* anokGroup : pActionOnNOKMacStep->getItsANOKGroupList()->getItsANOKGroup()) {
        if (anokGroup == nullptr)
            continue;
        for (GroupOfTools* linked : anokGroup->getItsGroupOfTools())
            if (linked != nullptr && psetNokIdenticalGroups(*linked, *pGroupOfTools))
                return true;
    }
    return false;
}

// Creates a new ANOK group on each call without looking for an equal one. Call isInAnyAnokGroup
// first, as addMissingAnokGroups does, where duplicates aren't wanted.
void PsetUtils::addAnokGroupForGroupOfTools(ActionOnNOKMacStep* pActionOnNOKMacStep, GroupOfTools* pGroupOfTools)
{
    if (pGroupOfTools == nullptr) {
        APP_CRITICAL(kPsetUtilsNokUnit, QStringLiteral("Group of tools is null."));
        return;
    }
    if (pActionOnNOKMacStep == nullptr) {
        APP_CRITICAL(kPsetUtilsNokUnit, QStringLiteral("Action on nok step is null."));
        return;
    }
    ANOKGroup* anokGroup = pActionOnNOKMacStep->getItsANOKGroupList()->newItsANOKGroup();
    if (anokGroup != nullptr)
        anokGroup->addItsGroupOfTools(pGroupOfTools);
}

// The check runs anew for each group, so links made earlier in the loop count for later groups.
void PsetUtils::addMissingAnokGroups(ActionOnNOKMacStep* pActionOnNOKMacStep, Cycle* pCycle)
{
    if (pActionOnNOKMacStep == nullptr || pCycle == nullptr)
        return;
    for (GroupOfTools* group : pCycle->getItsGroupOfTools())
        if (group != nullptr && !isInAnyAnokGroup(pActionOnNOKMacStep, group))
            addAnokGroupForGroupOfTools(pActionOnNOKMacStep, group);
}

// The keys of qmTools are the present tool numbers. For a group of 1, 2, 3 and a map of 1 to 4 and
// 2 to 5, removal keeps 3 and ignores the map's values, while renumbering gives 4, 5. A tool that
// the map doesn't hold is thus kept in the first case and dropped in the second.
void PsetUtils::updateGroupOfTools(Cycle* pCycle, const QMap<int, int>& qmTools, bool bRemove)
{
    if (pCycle == nullptr) {
        APP_CRITICAL(kPsetUtilsNokUnit, QStringLiteral(" error : pCycle is NULL !"));
        return;
    }
    for (GroupOfTools* group : pCycle->getItsGroupOfTools()) {
        if (group == nullptr)
            continue;
        // The new list is built apart and set in one go, so the group's list isn't changed while
        // it is being read.
        OMList<uint32_t> tools;
        for (uint32_t tool : group->getListOfTools()) {
            const int number = static_cast<int>(tool);
            if (bRemove) {
                if (!qmTools.contains(number))
                    tools.add(tool);
            } else if (qmTools.contains(number)) {
                tools.add(static_cast<uint32_t>(qmTools.value(number)));
            }
        }
        // A group that has lost its last tool stays in the cycle with an empty list.
        group->setListOfTools(tools);
    }
}

// Orders groups by their smallest tool number: 3, 7 comes before 5, 6 because 3 is less than 5.
// Equal smallest numbers give false both ways, and an empty or null first group is not before any
// other.
bool PsetUtils::isGroupOfToolsBefore(GroupOfTools* pFirst, GroupOfTools* pSecond)
{
    if (pFirst == nullptr || pSecond == nullptr)
        return false;
    const QList<int> first = toSortedQList(pFirst->getListOfTools());
    if (first.isEmpty())
        return false;
    const QList<int> second = toSortedQList(pSecond->getListOfTools());
    // An empty second group counts as 0, so a first group whose smallest tool is 0 or more is not
    // before it.
    const int secondSmallest = second.isEmpty() ? 0 : second.first();
    return first.first() < secondSmallest;
}

// Both bounds belong to the range, so 49 and 50 fall on different sides of the two callers below.
// A tool from 70 up satisfies neither of them.
bool PsetUtils::hasToolInRange(Cycle* pCycle, uint32_t uiLow, uint32_t uiHigh)
{
    if (pCycle == nullptr)
        return false;
    for (GroupOfTools* group : pCycle->getItsGroupOfTools()) {
        if (group == nullptr)
            continue;
        for (uint32_t tool : group->getListOfTools())
            if (tool >= uiLow && tool <= uiHigh)
                return true;
    }
    return false;
}

bool PsetUtils::hasToolFrom0To49(Cycle* pCycle)
{
    return hasToolInRange(pCycle, 0, 49);
}

bool PsetUtils::hasToolFrom50To69(Cycle* pCycle)
{
    return hasToolInRange(pCycle, 50, 69);
}

// Adds to qsTools without clearing it, so the results of several cycles can be gathered in one
// set. A tool found in several groups appears once.
void PsetUtils::getAllToolsOfGroups(Cycle* pCycle, QSet<int>& qsTools)
{
    if (pCycle == nullptr)
        return;
    for (GroupOfTools* group : pCycle->getItsGroupOfTools())
        if (group != nullptr)
            for (uint32_t tool : group->getListOfTools())
                qsTools.insert(static_cast<int>(tool));
}
