/*
 * Keeps three parts of a rotation step in line: its actions, the references that link a tool
 * number to an action, and the text of enabled tools. Several tools may share one action, so a
 * removal checks the other references before it deletes the action. The references lead:
 * updateSEnabledSpindle derives the text from them, and the convert and remove operations call it
 * after their edits. After keepSpindleActionAndIdBroche the text stays old until the caller does
 * so.
 */
#include "utils/PsetUtils.h"

#include "utils/ToolUtils.h"

#include "pset/Cycle.h"
#include "pset/ExternalToolStep.h"
#include "pset/IdBroche.h"
#include "pset/RotationMacStep.h"
#include "pset/SpindleAction.h"
#include "utils/AppLog.h"
#include "utils/Utils.h"

#include <QStringList>

#include <algorithm>

namespace {
const char* const kPsetUtilsActionsUnit = "PsetUtils";

// Takes the tool's reference out of the step, and the action it links when no other reference of the step
// still runs that action (another tool that shares it keeps it). Unlinked actions and references are deleted.
void psetActionsRemoveToolOfStep(RotationMacStep* step, int tool, const QByteArray& function)
{
    IdBroche* reference = step->getIdBrocheOfSpindle(tool);
    if (reference == nullptr)
        return;
    SpindleAction* action = reference->getItsSpindleAction();
    bool shared = false;
    // The scan ends before anything is deleted. With tools 1 and 2 on one action, removing 1 finds
    // the link of 2 and deletes only the reference of 1; removing 2 afterwards deletes the action
    // too.
    for (IdBroche* other : step->getItsIdBroche())
        if (other != reference && other->getItsSpindleAction() == action)
            shared = true;
    if (action != nullptr && !shared) {
        KLOG_STATIC(
            Loggable::DEBUG1, kPsetUtilsActionsUnit, function.constData(),
            (QStringLiteral(" remove Spindle Action for iToolId = ") + QString::number(tool)).toUtf8().constData());
        step->deleteItsSpindleAction(action);
    }
    KLOG_STATIC(Loggable::DEBUG1, kPsetUtilsActionsUnit, function.constData(),
                (QStringLiteral(" remove Broche for iToolId = ") + QString::number(tool)).toUtf8().constData());
    step->deleteItsIdBroche(reference);
}
} // namespace

// The order of qlToolId decides, not the order in the step: for {3, 1} the action of tool 3 wins
// if it has one. The result is the step's own object, not a copy.
SpindleAction* PsetUtils::getFirstExistingSpindleAction(RotationMacStep* pRotationMacStep, const QList<int>& qlToolId)
{
    if (pRotationMacStep == nullptr)
        return nullptr;
    for (int tool : qlToolId) {
        SpindleAction* action = pRotationMacStep->getSpindleActionOfSpindle(tool);
        if (action != nullptr) {
            APP_DEBUG(kPsetUtilsActionsUnit,
                      QStringLiteral(" return pSpindleAction for iToolId = ") + QString::number(tool));
            return action;
        }
    }
    return nullptr;
}

void PsetUtils::keepSpindleActionAndIdBroche(RotationMacStep* pRotationMacStep, const QList<int>& qlKeepToolId)
{
    if (pRotationMacStep == nullptr)
        return;
    const QByteArray function(getShortFunctionName(__PRETTY_FUNCTION__));
    // The tools come from the text, so a reference whose tool the text does not name stays. The
    // parsed numbers are a separate list that the deletions cannot disturb. With the text "1,2,3"
    // and {2} kept, tools 1 and 3 go.
    const QList<int> enabled = ToolUtils::getSpindleListFromText(
        QString::fromUtf8(pRotationMacStep->getSEnabledSpindle().c_str()));
    for (int tool : enabled)
        if (!qlKeepToolId.contains(tool))
            psetActionsRemoveToolOfStep(pRotationMacStep, tool, function);
}

void PsetUtils::convertSpindleActionAndIdBroche(RotationMacStep* pRotationMacStep, const QList<int>& qlKeepToolId,
                                                const QList<int>& qlSrcToolId)
{
    APP_DEBUG(kPsetUtilsActionsUnit, QStringLiteral(" qlKeepToolId = ") + listText(qlKeepToolId));
    if (pRotationMacStep == nullptr)
        return;
    // The numbers are copied first because the later loop deletes references and must not walk the
    // list it shrinks. The clone is made here too, while its source still exists. The step's
    // reference order picks the source: with references 2, 1 and sources {1, 2}, tool 2 supplies
    // the action.
    QList<int> collected;
    SpindleAction* clone = nullptr;
    for (IdBroche* reference : pRotationMacStep->getItsIdBroche()) {
        collected.append(reference->getISpindleNb());
        if (clone == nullptr && qlSrcToolId.contains(reference->getISpindleNb())
            && reference->getItsSpindleAction() != nullptr)
            clone = reference->getItsSpindleAction()->clone();
    }
    // Every collected tool goes, with every action: the clone becomes the step's only action.
    for (int tool : collected) {
        IdBroche* reference = pRotationMacStep->getIdBrocheOfSpindle(tool);
        if (reference == nullptr)
            continue;
        SpindleAction* action = reference->getItsSpindleAction();
        // Links are cleared before the action is deleted, so no reference is left pointing at
        // freed memory. If tools 1 and 2 share it, the pass for tool 1 deletes it and the pass for
        // tool 2 finds null and removes just its reference.
        for (IdBroche* other : pRotationMacStep->getItsIdBroche())
            if (other->getItsSpindleAction() == action)
                other->setItsSpindleAction(nullptr);
        if (action != nullptr)
            pRotationMacStep->deleteItsSpindleAction(action);
        pRotationMacStep->deleteItsIdBroche(reference);
    }
    if (clone != nullptr)
        pRotationMacStep->addItsSpindleAction(clone);
    // If no source tool had an action, clone is null and the kept tools get references that link
    // nothing.
    for (int tool : qlKeepToolId) {
        IdBroche* reference = pRotationMacStep->newItsIdBroche();
        reference->setISpindleNb(tool);
        reference->setItsSpindleAction(clone);
    }
    updateSEnabledSpindle(pRotationMacStep);
}

int PsetUtils::removeSpindleActionAndIdBroche(RotationMacStep* pRotationMacStep, const QList<int>& qlRemoveToolId)
{
    APP_DEBUG(kPsetUtilsActionsUnit, QStringLiteral(" qlRemoveToolId = ") + listText(qlRemoveToolId));
    if (pRotationMacStep == nullptr)
        return 0;
    const QByteArray function(getShortFunctionName(__PRETTY_FUNCTION__));
    for (int tool : qlRemoveToolId)
        psetActionsRemoveToolOfStep(pRotationMacStep, tool, function);
    updateSEnabledSpindle(pRotationMacStep);
    // Zero means that the step has no action left, and is also the answer for a null step.
    return static_cast<int>(pRotationMacStep->getItsSpindleAction().getCount());
}

void PsetUtils::updateSEnabledSpindle(RotationMacStep* pRotationMacStep)
{
    if (pRotationMacStep == nullptr)
        return;
    // Sorting happens on integers, before they become text: references 10, 2, 2 give "2,10".
    QList<int> tools;
    for (IdBroche* reference : pRotationMacStep->getItsIdBroche())
        if (!tools.contains(reference->getISpindleNb()))
            tools.append(reference->getISpindleNb());
    std::sort(tools.begin(), tools.end());
    const QString text = toCommaSeparatedText(tools);
    pRotationMacStep->setSEnabledSpindle(OMString(text.toUtf8().constData()));
    APP_DEBUG(kPsetUtilsActionsUnit, QStringLiteral(" sEnabledTool = ") + text);
}

bool PsetUtils::isLastActionOfStep(const QList<int>& qlToolId, int iStepId, const Cycle* pCycle)
{
    // Negative numbers are refused before the cast, which would turn -1 into 4294967295.
    if (pCycle == nullptr || iStepId < 0)
        return false;
    RotationMacStep* step = asRotationMacStep(pCycle->getMacStep(static_cast<uint32_t>(iStepId)));
    if (step == nullptr)
        return false;
    OMList<uint32_t> enabled;
    step->getEnabledSpindleList(enabled);
    QList<int> involved = toSortedQList(enabled);
    Utils::sortUnique(involved);
    // Sorting a copy makes the order of the argument irrelevant: {2, 1} matches a step of tools 1
    // and 2, while {1} does not.
    QList<int> given = qlToolId;
    std::sort(given.begin(), given.end());
    APP_DEBUG(kPsetUtilsActionsUnit, QStringLiteral(" qlInvolvedTools = ") + listText(involved)
                                         + QStringLiteral(" / listToolId = ") + listText(given));
    return involved == given;
}

QList<int> PsetUtils::getToolsOfStep(Cycle* pCycle, int iStepId, const QList<int>& qlToolId)
{
    QList<int> tools;
    if (pCycle == nullptr || iStepId < 0)
        return tools;
    RotationMacStep* step = asRotationMacStep(pCycle->getMacStep(static_cast<uint32_t>(iStepId)));
    if (step == nullptr)
        return tools;
    // References 3, 1, 2 and the list {1, 3, 9} give {1, 3}: a tool without a reference in the
    // step drops out.
    for (IdBroche* reference : step->getItsIdBroche())
        if (qlToolId.contains(reference->getISpindleNb()))
            tools.append(reference->getISpindleNb());
    std::sort(tools.begin(), tools.end());
    return tools;
}

QString PsetUtils::getEnabledSpindleTextOfTools(Cycle* pCycle, int iStepId, const QList<int>& qlToolId)
{
    if (pCycle == nullptr || iStepId < 0)
        return QString();
    RotationMacStep* step = asRotationMacStep(pCycle->getMacStep(static_cast<uint32_t>(iStepId)));
    if (step == nullptr)
        return QString();
    return ToolUtils::intersectSpindleText(QString::fromUtf8(step->getSEnabledSpindle().c_str()),
                                           getToolsOfStep(pCycle, iStepId, qlToolId));
}

void PsetUtils::updateMaximumTime(RotationMacStep* pRotationMacStep, int iSeconds)
{
    if (pRotationMacStep == nullptr) {
        APP_CRITICAL(kPsetUtilsActionsUnit, QStringLiteral(": error : pRotationMacStep is NULL"));
        return;
    }
    // The limit reaches the actions of all tools of the step; a null entry is passed over so that
    // the rest still get it.
    for (SpindleAction* action : pRotationMacStep->getItsSpindleAction()) {
        if (action == nullptr) {
            APP_CRITICAL(kPsetUtilsActionsUnit, QStringLiteral(": error : pSpindleAction is NULL"));
            continue;
        }
        action->setRMaximumTime(static_cast<double>(iSeconds));
    }
}

void PsetUtils::addExternalToolSteps(Cycle* pCycle)
{
    if (pCycle == nullptr)
        return;
    for (RotationMacStep* step : rotationSteps(pCycle)) {
        // A new object for each step, since a step deletes the actions it holds and could not
        // share one with another step.
        auto* action = new ExternalToolStep(0);
        step->addItsSpindleAction(action);
        IdBroche* reference = step->newItsIdBroche();
        reference->setISpindleNb(0);
        reference->setItsSpindleAction(action);
    }
}
