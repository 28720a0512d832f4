#include "pset/Cycle.h"

#include "conditions/StopCondition.h"
#include "pset/ActionOnNOKMacStep.h"
#include "pset/EndMacStep.h"
#include "pset/ExternalToolStep.h"
#include "pset/JumpMacStep.h"
#include "pset/PsetInfo.h"
#include "pset/RotationMacStep.h"
#include "pset/SpindleAction.h"
#include "pset/Strategy.h"
#include "pset/SynchroMacStep.h"

#include <algorithm>
#include <iterator>

namespace {
constexpr const char* kCycleStepsUnit = "Cycle";

const RotationMacStep* asRotation(const MacStep* step)
{
    return dynamic_cast<const RotationMacStep*>(step);
}
} // namespace

// ---- Step sequence ----------------------------------------------------------------------------------------

MacStep* Cycle::createMacStep(int32_t macStepKind, uint32_t stepKind, int32_t stepArgument)
{
    MacStep* step = nullptr;
    switch (macStepKind) {
    case 0:
        step = new RotationMacStep(stepKind, stepArgument);
        break;
    case 1: {
        auto* action = new ActionOnNOKMacStep();
        action->newItsActOnNOKParametersPerSpin();
        step = action;
        break;
    }
    case 2:
        step = new JumpMacStep();
        break;
    case 3:
        step = new EndMacStep();
        break;
    case 4:
        step = new SynchroMacStep();
        break;
    default:
        return nullptr;
    }
    addItsMacStep(step);
    return step;
}

bool Cycle::eraseAMacStep(uint32_t number)
{
    MacStep* step = number < updateNbMacStep() ? getMacStep(number) : nullptr;
    if (step == nullptr) {
        KLOG(Loggable::NOTICE, kCycleStepsUnit, "eraseAMacStep", "wrong mac step id");
        return false;
    }
    itsMacStep.remove(number);
    delete step;
    renumberMacSteps();
    return true;
}

bool Cycle::moveMacStep(uint32_t source, uint32_t destination)
{
    const uint32_t count = updateNbMacStep();
    MacStep* moved = source < count ? getMacStep(source) : nullptr;
    if (moved == nullptr) {
        KLOG(Loggable::NOTICE, kCycleStepsUnit, "moveMacStep", "source step id doesn't exist");
        return false;
    }
    if (destination >= kMaxMacStepDestination) {
        KLOG(Loggable::NOTICE, kCycleStepsUnit, "moveMacStep", "destination step id out of bound");
        return false;
    }
    std::vector<uint32_t> oldKeys;
    for (const auto& entry : itsMacStep) {
        if (entry.second != moved)
            oldKeys.push_back(entry.first);
    }
    const uint32_t place = std::min(destination, count - 1);
    oldKeys.insert(oldKeys.begin() + place, source);
    std::vector<MacStep*> order;
    std::vector<int32_t> newKeyOfOldKey(std::prev(itsMacStep.end())->first + 1, -1);
    for (uint32_t key : oldKeys) {
        newKeyOfOldKey[key] = static_cast<int32_t>(order.size());
        order.push_back(getMacStep(key));
    }
    refileMacSteps(order, newKeyOfOldKey);
    return true;
}

void Cycle::renumberMacSteps()
{
    if (itsMacStep.isEmpty()) {
        uiNbMacStep = 0;
        return;
    }
    std::vector<MacStep*> order;
    std::vector<int32_t> newKeyOfOldKey(std::prev(itsMacStep.end())->first + 1, -1);
    for (const auto& entry : itsMacStep) {
        newKeyOfOldKey[entry.first] = static_cast<int32_t>(order.size());
        order.push_back(entry.second);
    }
    refileMacSteps(order, newKeyOfOldKey);
}

void Cycle::refileMacSteps(const std::vector<MacStep*>& order, const std::vector<int32_t>& newKeyOfOldKey)
{
    itsMacStep.removeAll();
    for (uint32_t i = 0; i < order.size(); ++i) {
        order[i]->setNumOfTheStep(i);
        itsMacStep.add(i, order[i]);
    }
    // A jump or NOK jump id whose step is gone keeps its value.
    for (MacStep* step : order)
        step->remapJumpTarget(newKeyOfOldKey);
    updateNbMacStep();
}

void Cycle::removeItsMacStep(MacStep* step)
{
    for (const auto& entry : itsMacStep) {
        if (entry.second == step) {
            itsMacStep.remove(entry.first);
            break;
        }
    }
    updateNbMacStep();
}

void Cycle::deleteAllMacSteps()
{
    itsMacStep.deleteAll();
    uiNbMacStep = 0;
}

std::vector<MacStep*> Cycle::macStepsInOrder() const
{
    std::vector<MacStep*> steps;
    for (const auto& entry : itsMacStep)
        steps.push_back(entry.second);
    return steps;
}

// ---- One spindle's step -----------------------------------------------------------------------------------

SpindleAction* Cycle::getSpindleAction(uint32_t stepNumber, uint32_t spindleNumber) const
{
    const RotationMacStep* rotation = asRotation(getMacStep(stepNumber));
    return rotation != nullptr ? rotation->getSpindleActionOfSpindle(static_cast<int32_t>(spindleNumber)) : nullptr;
}

int32_t Cycle::getStepKindOfSpindle(uint32_t stepNumber, uint32_t spindleNumber) const
{
    const SpindleAction* action = getSpindleAction(stepNumber, spindleNumber);
    return action != nullptr ? action->getStepKind() : -1;
}

ExternalToolStep* Cycle::getExternalToolStep(uint32_t stepNumber, uint32_t spindleNumber) const
{
    SpindleAction* action = getSpindleAction(stepNumber, spindleNumber);
    return action != nullptr && action->getStepKind() == 8 ? dynamic_cast<ExternalToolStep*>(action) : nullptr;
}

StopCondition* Cycle::getStopCondition(uint32_t stepNumber, uint32_t spindleNumber) const
{
    SpindleAction* action = getSpindleAction(stepNumber, spindleNumber);
    Strategy* strategy = action != nullptr ? action->getStrategy() : nullptr;
    return strategy != nullptr ? strategy->getItsStopCondition() : nullptr;
}

bool Cycle::getStopConditionType(uint32_t stepNumber, uint32_t spindleNumber, int32_t& type) const
{
    const int32_t kind = getStepKindOfSpindle(stepNumber, spindleNumber);
    if (kind != 0 && kind != 8 && kind != 10)
        return false;
    const StopCondition* condition = getStopCondition(stepNumber, spindleNumber);
    if (condition == nullptr)
        return false;
    type = condition->getType();
    return true;
}

bool Cycle::getParameterValue(uint32_t stepNumber, uint32_t spindleNumber, int32_t parameterId, double& value) const
{
    const RotationMacStep* rotation = asRotation(getMacStep(stepNumber));
    return rotation != nullptr && rotation->find(static_cast<int32_t>(spindleNumber), parameterId, value);
}

bool Cycle::getParameterValue(uint32_t stepNumber, uint32_t spindleNumber, int32_t parameterId, uint32_t& value) const
{
    const RotationMacStep* rotation = asRotation(getMacStep(stepNumber));
    return rotation != nullptr && rotation->find(static_cast<int32_t>(spindleNumber), parameterId, value);
}

bool Cycle::getFirstToolUsedInMacStep(uint32_t stepNumber, uint32_t& tool) const
{
    const MacStep* step = getMacStep(stepNumber);
    const RotationMacStep* rotation = asRotation(step);
    if (rotation == nullptr) {
        KLOG(Loggable::ERROR, kCycleStepsUnit, "getFirstToolUsedInMacStep",
             OMString("Could not get tool id beacause either, 1 - pMacStep is null : ")
                 + (step == nullptr ? "true" : "false") + ", 2 - Step is not a rotation mac step");
        return false;
    }
    OMList<uint32_t> spindles;
    rotation->getEnabledSpindleList(spindles);
    tool = spindles.isEmpty() ? 0u : spindles.getFirst();
    return true;
}

int32_t Cycle::getLastRotationMacStepId() const
{
    int32_t last = -1;
    for (const auto& entry : itsMacStep) {
        if (asRotation(entry.second) != nullptr)
            last = static_cast<int32_t>(entry.first);
    }
    return last;
}

int32_t Cycle::getFirstRotationMacStepId() const
{
    for (const auto& entry : itsMacStep) {
        if (asRotation(entry.second) != nullptr)
            return static_cast<int32_t>(entry.second->getNumOfTheStep());
    }
    return -1;
}

// ---- Spindles and tools -----------------------------------------------------------------------------------

void Cycle::getListOfSpindleNumbers(OMList<uint32_t>& spindles) const
{
    spindles.removeAll();
    for (const CycleParameterPerSpindle* spindle : itsCycleParameterPerSpindle)
        spindles.add(spindle->getUiSpindleNumber());
}

bool Cycle::isSpindleUsed(uint32_t spindleNumber) const
{
    return std::any_of(itsMacStep.begin(), itsMacStep.end(), [spindleNumber](const auto& entry) {
        const RotationMacStep* rotation = asRotation(entry.second);
        return rotation != nullptr && rotation->isSpindleEnabled(spindleNumber);
    });
}

bool Cycle::isUsingAdditionalSensor(uint32_t spindleNumber) const
{
    return std::any_of(itsMacStep.begin(), itsMacStep.end(), [spindleNumber](const auto& entry) {
        const RotationMacStep* rotation = asRotation(entry.second);
        return rotation != nullptr && rotation->isUsingAdditionalSensor(static_cast<int32_t>(spindleNumber));
    });
}

void Cycle::changeSpindleNumber(uint32_t spindleNumber)
{
    for (CycleParameterPerSpindle* spindle : itsCycleParameterPerSpindle)
        spindle->setUiSpindleNumber(spindleNumber);
    for (const auto& entry : itsMacStep) {
        if (auto* rotation = dynamic_cast<RotationMacStep*>(entry.second)) {
            for (IdBroche* reference : rotation->getItsIdBroche())
                reference->setISpindleNb(static_cast<int32_t>(spindleNumber));
            rotation->setSEnabledSpindle(OMString::format("%u", spindleNumber));
        } else if (auto* action = dynamic_cast<ActionOnNOKMacStep*>(entry.second)) {
            for (ActOnNOKParametersPerSpin* record : action->getItsActOnNOKParametersPerSpin())
                record->setUiSpindleNumber(spindleNumber);
        }
    }
    for (GroupOfTools* group : itsGroupOfTools)
        group->setListOfTools(OMList<uint32_t>{spindleNumber});
}

OMList<OMList<uint32_t>> Cycle::getListOfListOfTools() const
{
    OMList<OMList<uint32_t>> lists;
    for (const GroupOfTools* group : itsGroupOfTools)
        lists.add(group->getListOfTools());
    return lists;
}

std::vector<uint32_t> Cycle::getAllToolsOfGroups() const
{
    std::vector<uint32_t> tools;
    for (const GroupOfTools* group : itsGroupOfTools) {
        for (uint32_t tool : group->getListOfTools())
            tools.push_back(tool);
    }
    return tools;
}

PsetInfo* Cycle::createPsetInfo() const
{
    auto* info = new PsetInfo();
    info->setIId(iId);
    info->setSDescription(sDescription);
    return info;
}

bool Cycle::isEndFittingEnabled() const
{
    return std::any_of(itsCycleParameterPerSpindle.begin(), itsCycleParameterPerSpindle.end(),
                       [](const CycleParameterPerSpindle* s) { return s->isEndFittingEnabled(); });
}

bool Cycle::isHeadCheckEnabled() const
{
    return std::any_of(itsCycleParameterPerSpindle.begin(), itsCycleParameterPerSpindle.end(),
                       [](const CycleParameterPerSpindle* s) { return s->isHeadCheckEnabled(); });
}

bool Cycle::hasReportConditionOne() const
{
    return std::any_of(itsCycleParameterPerSpindle.begin(), itsCycleParameterPerSpindle.end(),
                       [](const CycleParameterPerSpindle* s) { return s->isReportConditionSet(); });
}

bool Cycle::hasVibrationModeOne() const
{
    return std::any_of(itsCycleParameterPerSpindle.begin(), itsCycleParameterPerSpindle.end(),
                       [](const CycleParameterPerSpindle* s) { return s->isVibrationModeSet(); });
}

// ---- Questions about the steps ----------------------------------------------------------------------------

bool Cycle::hasStepOfKind(int32_t stepKind) const
{
    for (const MacStep* step : macStepsInOrder()) {
        const RotationMacStep* rotation = asRotation(step);
        if (rotation == nullptr)
            continue;
        for (const SpindleAction* action : rotation->getItsSpindleAction()) {
            if (action->getStepKind() == stepKind)
                return true;
        }
    }
    return false;
}

bool Cycle::isPulseModeAllowed() const
{
    uint32_t tighteningOrLoosening = 0;
    uint32_t pulseMode = 0;
    for (const MacStep* step : macStepsInOrder()) {
        const RotationMacStep* rotation = asRotation(step);
        if (rotation == nullptr)
            continue;
        for (const SpindleAction* action : rotation->getItsSpindleAction()) {
            const int32_t kind = action->getStepKind();
            if (kind == 0 || kind == 2)
                ++tighteningOrLoosening;
            if (action->getTPulseControlMode() == 1)
                ++pulseMode;
        }
    }
    return !(tighteningOrLoosening > 1 && pulseMode > 0);
}

void Cycle::resetNokTestCounters()
{
    for (const auto& entry : itsMacStep) {
        if (auto* action = dynamic_cast<ActionOnNOKMacStep*>(entry.second))
            action->resetRemainingTests();
    }
}
