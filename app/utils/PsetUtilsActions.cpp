#include "utils/PsetUtils.h"

#include "pset/Cycle.h"
#include "pset/ExternalToolStep.h"
#include "pset/IdBroche.h"
#include "pset/RotationMacStep.h"
#include "pset/SpindleAction.h"
#include "utils/AppLog.h"

#include <QStringList>

#include <algorithm>

namespace {
const char* const kPsetUtilsActionsUnit = "PsetUtils";

// The numbers of an enabled-spindle text in text order, "a-b" expanded, duplicates kept; a token that is not a
// number counts as 0.
QList<int> psetActionsSpindleListFromText(const QString& text)
{
    QList<int> numbers;
    for (const QString& part : text.split(QLatin1Char(','))) {
        if (part.isEmpty())
            continue;
        if (!part.contains(QLatin1Char('-'))) {
            numbers.append(part.toInt());
            continue;
        }
        const QStringList pieces = part.split(QLatin1Char('-'));
        const QString first = pieces.value(0);
        const QString second = pieces.value(1);
        if (!first.isEmpty() && !second.isEmpty()) {
            for (int n = first.toInt(); n <= second.toInt(); ++n)
                numbers.append(n);
        } else if (!first.isEmpty()) {
            numbers.append(first.toInt());
        } else if (!second.isEmpty()) {
            numbers.append(second.toInt());
        }
    }
    return numbers;
}

// An enabled-spindle text of the numbers: ascending runs, three or more written "a-b".
QString psetActionsTextFromSpindleList(const QList<int>& list)
{
    QList<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    QStringList runs;
    int i = 0;
    while (i < sorted.size()) {
        int j = i;
        while (j + 1 < sorted.size() && sorted.at(j + 1) == sorted.at(j) + 1)
            ++j;
        const int length = j - i + 1;
        if (length >= 3)
            runs << QStringLiteral("%1-%2").arg(sorted.at(i)).arg(sorted.at(j));
        else if (length == 2)
            runs << QStringLiteral("%1,%2").arg(sorted.at(i)).arg(sorted.at(j));
        else
            runs << QString::number(sorted.at(i));
        i = j + 1;
    }
    return runs.join(QLatin1Char(','));
}

// The listed tools (counted from 0) that the text names, each plus one, as an enabled-spindle text.
QString psetActionsIntersectSpindleText(const QString& text, const QList<int>& spindles)
{
    const QList<int> named = psetActionsSpindleListFromText(text);
    QList<int> kept;
    for (int spindle : spindles)
        if (named.contains(spindle))
            kept.append(spindle + 1);
    return psetActionsTextFromSpindleList(kept);
}

// Takes the tool's reference out of the step, and the action it links when no other reference of the step
// still runs that action (another tool that shares it keeps it). Unlinked actions and references are deleted.
void psetActionsRemoveToolOfStep(RotationMacStep* step, int tool, const QByteArray& function)
{
    IdBroche* reference = step->getIdBrocheOfSpindle(tool);
    if (reference == nullptr)
        return;
    SpindleAction* action = reference->getItsSpindleAction();
    bool shared = false;
    for (IdBroche* other : step->getItsIdBroche())
        if (other != reference && other->getItsSpindleAction() == action)
            shared = true;
    if (action != nullptr && !shared) {
        KLOG_STATIC(Loggable::DEBUG1, kPsetUtilsActionsUnit, function.constData(),
                    (QStringLiteral(" remove Spindle Action for iToolId = ") + QString::number(tool))
                        .toUtf8()
                        .constData());
        step->deleteItsSpindleAction(action);
    }
    KLOG_STATIC(Loggable::DEBUG1, kPsetUtilsActionsUnit, function.constData(),
                (QStringLiteral(" remove Broche for iToolId = ") + QString::number(tool)).toUtf8().constData());
    step->deleteItsIdBroche(reference);
}
} // namespace

SpindleAction* PsetUtils::getFirstExistingSpindleAction(RotationMacStep* pRotationMacStep, const QList<int>& qlToolId)
{
    if (pRotationMacStep == nullptr)
        return nullptr;
    for (int tool : qlToolId) {
        SpindleAction* action = pRotationMacStep->getSpindleActionOfSpindle(tool);
        if (action != nullptr) {
            APP_DEBUG(kPsetUtilsActionsUnit, QStringLiteral(" return pSpindleAction for iToolId = ") +
                                                 QString::number(tool));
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
    const QList<int> enabled =
        psetActionsSpindleListFromText(QString::fromUtf8(pRotationMacStep->getSEnabledSpindle().c_str()));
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
    QList<int> collected;
    SpindleAction* clone = nullptr;
    for (IdBroche* reference : pRotationMacStep->getItsIdBroche()) {
        collected.append(reference->getISpindleNb());
        if (clone == nullptr && qlSrcToolId.contains(reference->getISpindleNb()) &&
            reference->getItsSpindleAction() != nullptr)
            clone = reference->getItsSpindleAction()->clone();
    }
    // Every collected tool goes, with every action: the clone becomes the step's only action.
    for (int tool : collected) {
        IdBroche* reference = pRotationMacStep->getIdBrocheOfSpindle(tool);
        if (reference == nullptr)
            continue;
        SpindleAction* action = reference->getItsSpindleAction();
        for (IdBroche* other : pRotationMacStep->getItsIdBroche())
            if (other->getItsSpindleAction() == action)
                other->setItsSpindleAction(nullptr);
        if (action != nullptr)
            pRotationMacStep->deleteItsSpindleAction(action);
        pRotationMacStep->deleteItsIdBroche(reference);
    }
    if (clone != nullptr)
        pRotationMacStep->addItsSpindleAction(clone);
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
    return static_cast<int>(pRotationMacStep->getItsSpindleAction().getCount());
}

void PsetUtils::updateSEnabledSpindle(RotationMacStep* pRotationMacStep)
{
    if (pRotationMacStep == nullptr)
        return;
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
    if (pCycle == nullptr || iStepId < 0)
        return false;
    RotationMacStep* step = asRotationMacStep(pCycle->getMacStep(static_cast<uint32_t>(iStepId)));
    if (step == nullptr)
        return false;
    OMList<uint32_t> enabled;
    step->getEnabledSpindleList(enabled);
    QList<int> involved = toSortedQList(enabled);
    involved.erase(std::unique(involved.begin(), involved.end()), involved.end());
    QList<int> given = qlToolId;
    std::sort(given.begin(), given.end());
    APP_DEBUG(kPsetUtilsActionsUnit,
              QStringLiteral(" qlInvolvedTools = ") + listText(involved) + QStringLiteral(" / listToolId = ") +
                  listText(given));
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
    return psetActionsIntersectSpindleText(QString::fromUtf8(step->getSEnabledSpindle().c_str()),
                                           getToolsOfStep(pCycle, iStepId, qlToolId));
}

void PsetUtils::updateMaximumTime(RotationMacStep* pRotationMacStep, int iSeconds)
{
    if (pRotationMacStep == nullptr) {
        APP_CRITICAL(kPsetUtilsActionsUnit, QStringLiteral(": error : pRotationMacStep is NULL"));
        return;
    }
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
        auto* action = new ExternalToolStep(0);
        step->addItsSpindleAction(action);
        IdBroche* reference = step->newItsIdBroche();
        reference->setISpindleNb(0);
        reference->setItsSpindleAction(action);
    }
}
