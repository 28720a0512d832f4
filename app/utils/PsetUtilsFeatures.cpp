/*
 * Judges which features a PSet uses by walking its macro steps and looking at the strategy, stop
 * condition and motor control of their actions. Two tests decide whether it is basic:
 * hasOnlyBasicSteps looks at the steps alone, while isBasicPSetForTool adds the settings of one
 * tool and a limit on the number of actions. Both leave at the first feature that rules the PSet
 * out. The helpers that take a pointer read null as "feature absent". The table lookup at the end
 * needs no PSet.
 */
#include "utils/PsetUtils.h"

#include "conditions/Monitoring2ndSensor.h"
#include "conditions/StopCondition.h"
#include "pset/Cycle.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/PrevailingStep.h"
#include "pset/PrevailingStrategy.h"
#include "pset/RotationMacStep.h"
#include "pset/SpindleActionWithMotorCtrl.h"
#include "pset/TighteningStep.h"

namespace {

bool psetFeaturesHasTorqueRateMonitoring(const Strategy* strategy)
{
    const StopCondition* stop = strategy != nullptr ? strategy->getItsStopCondition() : nullptr;
    return stop != nullptr && stop->findItsAdditionalMonitoringCondition(MONITORING_TORQUE_RATE) != nullptr;
}

bool psetFeaturesIsAdvancedControl(int controlType)
{
    // Yield point, zero torque angle and seating.
    return controlType == 5 || controlType == 9 || controlType == 10;
}

bool psetFeaturesIsAdvancedPrevailing(const PrevailingStrategy* strategy)
{
    return strategy != nullptr && (strategy->getStrategyType() == 7 || strategy->getStrategyType() == 9);
}

bool psetFeaturesHasExternalStop(SpindleAction* action)
{
    // An action of a class without motor control fails the cast and counts as having no external
    // stop, as does a null action.
    auto* withMotor = dynamic_cast<SpindleActionWithMotorCtrl*>(action);
    MotorCtrl* motor = withMotor != nullptr ? withMotor->getMotorCtrl() : nullptr;
    return motor != nullptr && motor->getTEnumExternalStop() != 0;
}

// The 13 × 13 table of getTableCode.
constexpr int kPsetFeaturesTable[13][13] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 4, 3, 0, 2, 0, 3, 3, 2, 3, 4, 2, 2},
    {0, 1, 1, 0, 2, 0, 3, 3, 2, 2, 1, 2, 2}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2},
    {0, 2, 2, 0, 1, 0, 2, 2, 2, 2, 2, 2, 2}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2},
    {0, 1, 1, 0, 2, 0, 1, 1, 2, 1, 1, 2, 2}, {0, 4, 3, 0, 2, 0, 3, 4, 2, 1, 4, 2, 1},
    {0, 2, 2, 0, 2, 0, 2, 2, 1, 2, 2, 2, 2}, {0, 1, 3, 0, 2, 0, 3, 1, 2, 1, 1, 2, 2},
    {0, 4, 3, 0, 2, 0, 3, 3, 2, 3, 4, 2, 2}, {0, 2, 2, 0, 2, 0, 2, 2, 2, 2, 2, 1, 2},
    {0, 4, 2, 0, 2, 0, 2, 2, 2, 1, 1, 2, 1},
};

} // namespace

bool PsetUtils::hasOnlyBasicSteps(Cycle* pCycle)
{
    if (pCycle == nullptr)
        return false;
    // A PSet without macro steps passes, and one macro step that is no rotation step is enough to
    // fail. Actions that are neither tightening nor prevailing steps are not examined.
    for (const auto& entry : pCycle->getItsMacStep()) {
        RotationMacStep* step = asRotationMacStep(entry.second);
        if (step == nullptr)
            return false;
        for (SpindleAction* action : step->getItsSpindleAction()) {
            if (auto* tightening = dynamic_cast<TighteningStep*>(action)) {
                Strategy* strategy = tightening->getItsTighteningStrategy();
                if (psetFeaturesIsAdvancedControl(strategy->getStopConditionType())
                    || psetFeaturesHasTorqueRateMonitoring(strategy))
                    return false;
            } else if (auto* prevailing = dynamic_cast<PrevailingStep*>(action)) {
                if (psetFeaturesIsAdvancedPrevailing(prevailing->getItsPrevailingStrategy()))
                    return false;
            }
        }
    }
    return true;
}

bool PsetUtils::isBasicPSetForTool(Cycle* pCycle, int iToolId)
{
    if (pCycle == nullptr)
        return false;
    // A tool without a block in the PSet passes this check; only an existing block can rule it out
    // by its compass or external stop.
    if (CycleParameterPerSpindle* block = getCycleParameterPerSpindle(pCycle, iToolId))
        if (block->getItsGyroMonitoringParameters().getBECompassEnabled() || block->getTExternalStopPset() != 0)
            return false;
    bool firstFound = false;
    bool nonPrevailing = false;
    // Both flags are there only because the call fills them; the verdict rests on the monitoring
    // it returns. None found, or one with mode 0, is accepted.
    Monitoring2ndSensor* secondSensor = findFirstSecondSensorMonitoring(pCycle, QList<int>{iToolId}, firstFound, true,
                                                                        nonPrevailing);
    if (secondSensor != nullptr && secondSensor->getEMode() != 0)
        return false;

    // Actions of rotation steps and end steps count; at most ten.
    int count = 0;
    // From here on the check covers the actions of all tools, not just those of iToolId.
    for (const auto& entry : pCycle->getItsMacStep()) {
        MacStep* macStep = entry.second;
        const int kind = macStep->getMacStepType();
        // Kind 3 adds one to the count and kind 0 is accepted without adding anything itself;
        // another kind ends the test. Nine actions in rotation steps plus one step of kind 3 make
        // ten and pass, while one more action fails.
        if (kind == 3)
            ++count;
        else if (kind != 0)
            return false;
        if (RotationMacStep* step = asRotationMacStep(macStep)) {
            for (SpindleAction* action : step->getItsSpindleAction()) {
                ++count;
                // The step kind selects the checks: kind 2 is tested for an external stop alone,
                // kinds 4 and 0 also for their strategy. Other kinds are counted but not examined.
                switch (action->getStepKind()) {
                case 2:
                    if (psetFeaturesHasExternalStop(action))
                        return false;
                    break;
                case 4: {
                    if (psetFeaturesHasExternalStop(action))
                        return false;
                    auto* prevailing = dynamic_cast<PrevailingStep*>(action);
                    PrevailingStrategy* strategy = prevailing != nullptr ? prevailing->getItsPrevailingStrategy()
                                                                         : nullptr;
                    if (strategy != nullptr
                        && (psetFeaturesIsAdvancedPrevailing(strategy)
                            || psetFeaturesHasTorqueRateMonitoring(strategy)))
                        return false;
                    break;
                }
                case 0: {
                    if (psetFeaturesHasExternalStop(action))
                        return false;
                    Strategy* strategy = action->getStrategy();
                    if (strategy != nullptr
                        && (psetFeaturesIsAdvancedControl(strategy->getStopConditionType())
                            || psetFeaturesHasTorqueRateMonitoring(strategy)))
                        return false;
                    break;
                }
                default:
                    break;
                }
            }
        }
        if (count > 10)
            return false;
    }
    return true;
}

void PsetUtils::getStepKinds(Cycle* pCycle, QSet<int>& qsStepKinds)
{
    if (pCycle == nullptr)
        return;
    // Only tools that belong to a group are looked up, so an action run solely by a tool outside
    // the groups adds no kind. Results are added to qsStepKinds without clearing it, which lets a
    // caller collect several PSets in one set.
    QSet<int> tools;
    getAllToolsOfGroups(pCycle, tools);
    for (RotationMacStep* step : rotationSteps(pCycle)) {
        for (int tool : tools)
            if (SpindleAction* action = step->getSpindleActionOfSpindle(tool))
                qsStepKinds.insert(action->getStepKind());
    }
}

bool PsetUtils::hasMacStepOfKind(Cycle* pCycle, const QVector<int>& qvKinds)
{
    if (pCycle == nullptr)
        return false;
    for (const auto& entry : pCycle->getItsMacStep())
        if (entry.second != nullptr && qvKinds.contains(entry.second->getMacStepType()))
            return true;
    return false;
}

bool PsetUtils::hasControlKindOutside(Cycle* pCycle, const QVector<int>& qvKinds)
{
    if (pCycle == nullptr)
        return false;
    for (RotationMacStep* step : rotationSteps(pCycle)) {
        for (SpindleAction* action : step->getItsSpindleAction()) {
            Strategy* strategy = action->getStrategy();
            // An action without a strategy has no control kind and cannot trigger the answer. With
            // {1, 2} allowed, one strategy of type 5 gives true; with an empty list, the first
            // strategy found does.
            if (strategy != nullptr && !qvKinds.contains(strategy->getStopConditionType()))
                return true;
        }
    }
    return false;
}

int PsetUtils::getTableCode(int iRow, int iColumn, int iCount)
{
    // The bounds check keeps the index inside the table. Its answer 0 also occurs as a table
    // value, so a caller cannot tell the two apart.
    if (iRow < 0 || iRow > 12 || iColumn < 0 || iColumn > 12)
        return 0;
    // Row and column are not interchangeable: row 1, column 2 holds 3, but row 2, column 1 holds
    // 1.
    const int code = kPsetFeaturesTable[iRow][iColumn];
    // Code 4 stays internal, so callers see 0 to 3. Row 1, column 1 holds 4: a count of 2 gives 3,
    // and a count of 1 or 0 gives 1.
    if (code == 4)
        return iCount > 1 ? 3 : 1;
    return code;
}
