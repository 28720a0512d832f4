#include "utils/PsetUtils.h"

#include "pset/ActOnNOKParametersPerSpin.h"
#include "pset/ActionOnNOKMacStep.h"
#include "pset/Cycle.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/GroupOfTools.h"
#include "pset/IdBroche.h"
#include "pset/RotationMacStep.h"
#include "utils/AppLog.h"
#include "utils/Utils.h"

#include <algorithm>
#include <vector>

namespace {
const char* const kPsetUtilsToolsUnit = "PsetUtils";

ActionOnNOKMacStep* psetToolsAsNokStep(MacStep* step)
{
    if (step == nullptr || step->getMacStepType() != 1)
        return nullptr;
    return dynamic_cast<ActionOnNOKMacStep*>(step);
}

} // namespace

void PsetUtils::addToolsInStep(Cycle* pCycle, int iTsId, int iTuId, const QList<int>& qlNewTools)
{
    APP_DEBUG(kPsetUtilsToolsUnit, QStringLiteral(" qlNewTools = ") + listText(qlNewTools));
    if (pCycle == nullptr) {
        APP_CRITICAL(kPsetUtilsToolsUnit, QStringLiteral(" error : pCycle is NULL !"));
        return;
    }
    bool runsAnAction = false;
    for (const auto& entry : pCycle->getItsMacStep()) {
        if (RotationMacStep* step = asRotationMacStep(entry.second)) {
            if (!step->getItsSpindleAction().isEmpty()) {
                runsAnAction = true;
                SpindleAction* first = step->getItsSpindleAction().getFirst();
                for (int tool : qlNewTools) {
                    IdBroche* reference = step->newItsIdBroche();
                    reference->setISpindleNb(tool);
                    reference->setItsSpindleAction(first);
                }
            }
            updateSEnabledSpindle(step);
        } else if (ActionOnNOKMacStep* nok = psetToolsAsNokStep(entry.second)) {
            removeActOnNOKParametersPerSpin(nok, qlNewTools);
            if (!nok->getItsActOnNOKParametersPerSpin().isEmpty())
                for (int tool : qlNewTools)
                    nok->newItsActOnNOKParametersPerSpin()->setUiSpindleNumber(static_cast<uint32_t>(tool));
        }
    }
    if (runsAnAction) {
        for (int tool : qlNewTools)
            if (CycleParameterPerSpindle* block = createNewCycleParameterPerSpindle(iTsId, iTuId, tool, nullptr, 0))
                pCycle->addItsCycleParameterPerSpindle(block);
    }
    for (GroupOfTools* group : pCycle->getItsGroupOfTools()) {
        if (group == nullptr)
            continue;
        OMList<uint32_t> tools = group->getListOfTools();
        for (int tool : qlNewTools)
            tools.add(static_cast<uint32_t>(tool));
        group->setListOfTools(tools);
    }
}

void PsetUtils::removeToolsIdInSteps(Cycle* pCycle, const QList<int>& qlTools)
{
    APP_DEBUG(kPsetUtilsToolsUnit, QStringLiteral(" qlTools = ") + listText(qlTools));
    if (pCycle == nullptr) {
        APP_CRITICAL(kPsetUtilsToolsUnit, QStringLiteral(" error : pCycle is NULL !"));
        return;
    }
    for (int tool : qlTools) {
        if (CycleParameterPerSpindle* block = pCycle->getCycleParameterPerSpindle(static_cast<uint32_t>(tool))) {
            pCycle->removeItsCycleParameterPerSpindle(block);
            delete block;
        }
    }
    std::vector<MacStep*> emptied;
    for (const auto& entry : pCycle->getItsMacStep()) {
        if (ActionOnNOKMacStep* nok = psetToolsAsNokStep(entry.second)) {
            removeActOnNOKParametersPerSpin(nok, qlTools);
            if (nok->getItsActOnNOKParametersPerSpin().isEmpty())
                emptied.push_back(nok);
        } else if (RotationMacStep* step = asRotationMacStep(entry.second)) {
            for (int tool : qlTools)
                if (IdBroche* reference = step->getIdBrocheOfSpindle(tool))
                    step->deleteItsIdBroche(reference);
            updateSEnabledSpindle(step);
            if (step->getSEnabledSpindle().length() == 0)
                emptied.push_back(step);
        }
    }
    // The model unlinks them and keeps the other steps' numbers; a step added later is filed after the last.
    for (MacStep* step : emptied) {
        pCycle->removeItsMacStep(step);
        delete step;
    }
    QMap<int, int> removed;
    for (int tool : qlTools)
        removed.insert(tool, tool);
    updateGroupOfTools(pCycle, removed, true);
}

void PsetUtils::changeToolsIdInSteps(Cycle* pCycle, const QMap<int, int>& qmConvert)
{
    APP_DEBUG(kPsetUtilsToolsUnit, QStringLiteral(" qmConvert = ") + mapText(qmConvert));
    if (pCycle == nullptr) {
        APP_CRITICAL(kPsetUtilsToolsUnit, QStringLiteral(" error : pCycle is NULL !"));
        return;
    }
    for (CycleParameterPerSpindle* block : pCycle->getItsCycleParameterPerSpindle()) {
        const int tool = static_cast<int>(block->getUiSpindleNumber());
        if (qmConvert.contains(tool))
            block->setUiSpindleNumber(static_cast<uint32_t>(qmConvert.value(tool)));
    }
    for (const auto& entry : pCycle->getItsMacStep()) {
        if (RotationMacStep* step = asRotationMacStep(entry.second)) {
            for (IdBroche* reference : step->getItsIdBroche())
                if (qmConvert.contains(reference->getISpindleNb()))
                    reference->setISpindleNb(qmConvert.value(reference->getISpindleNb()));
            updateSEnabledSpindle(step);
        } else if (ActionOnNOKMacStep* nok = psetToolsAsNokStep(entry.second)) {
            for (ActOnNOKParametersPerSpin* block : nok->getItsActOnNOKParametersPerSpin()) {
                const int tool = static_cast<int>(block->getUiSpindleNumber());
                if (qmConvert.contains(tool))
                    block->setUiSpindleNumber(static_cast<uint32_t>(qmConvert.value(tool)));
            }
        }
    }
    updateGroupOfTools(pCycle, qmConvert, false);
}

bool PsetUtils::changePsetToolsID(Cycle* pCycle, int iUnused1, int iUnused2, const QList<int>& qlToolIdInController)
{
    (void)iUnused1;
    (void)iUnused2;
    QList<int> controller = qlToolIdInController;
    std::sort(controller.begin(), controller.end());
    APP_DEBUG(kPsetUtilsToolsUnit, QStringLiteral(" qlToolIdInController = ") + listText(controller));
    if (pCycle == nullptr)
        return false;
    OMList<uint32_t> spindles;
    pCycle->getListOfSpindleNumbers(spindles);
    QList<int> used = toSortedQList(spindles);
    Utils::sortUnique(used);
    APP_DEBUG(kPsetUtilsToolsUnit, QStringLiteral(" qlUsedToolsInCycle = ") + listText(used));

    QMap<int, int> convert;
    const auto pair = [&](int i) {
        APP_DEBUG(kPsetUtilsToolsUnit,
                  QStringLiteral(" i = %1 / qlUsedToolsInCycle[i] = %2 / qlToolIdInController[i] = %3")
                      .arg(i)
                      .arg(used.at(i))
                      .arg(controller.at(i)));
        convert.insert(used.at(i), controller.at(i));
    };
    if (controller.size() < used.size()) {
        QList<int> removed;
        while (used.size() > controller.size())
            removed.append(used.takeLast());
        for (int i = 0; i < controller.size(); ++i)
            pair(i);
        removeToolsIdInSteps(pCycle, removed);
        changeToolsIdInSteps(pCycle, convert);
    } else {
        bool allKnown = true;
        for (int tool : used)
            if (!controller.contains(tool))
                allKnown = false;
        if (!allKnown) {
            for (int i = 0; i < used.size(); ++i)
                pair(i);
            changeToolsIdInSteps(pCycle, convert);
        }
    }
    return true;
}

QList<GroupOfTools*> PsetUtils::getSortedGroupsOfTools(Cycle* pCycle)
{
    QList<GroupOfTools*> groups;
    if (pCycle == nullptr)
        return groups;
    for (GroupOfTools* group : pCycle->getItsGroupOfTools())
        if (group != nullptr)
            groups.append(group);
    // Groups without tools rank with every group, which std::sort must not meet; merging keeps in bounds.
    std::stable_sort(groups.begin(), groups.end(), &PsetUtils::isGroupOfToolsBefore);
    return groups;
}
