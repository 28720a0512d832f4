#include "utils/PsetUtils.h"

#include "conditions/Monitoring2ndSensor.h"
#include "conditions/MonitoringCondition.h"
#include "conditions/StopCondition.h"
#include "pset/Cycle.h"
#include "pset/RotationMacStep.h"
#include "pset/SpindleAction.h"
#include "pset/Strategy.h"
#include "toolparams/ToolParameters.h"
#include "utils/AppLog.h"

#include <memory>
#include <vector>

namespace {
const char* const kPsetUtilsSecondSensorUnit = "PsetUtils";
} // namespace

MonitoringCondition* PsetUtils::cloneMonitoring(StopCondition* pStopCondition,
                                                Enum_MonitoringCondition eMonitoringCondition)
{
    if (pStopCondition == nullptr) {
        APP_CRITICAL(kPsetUtilsSecondSensorUnit, QStringLiteral(" pStopCondition is NULL !"));
        return nullptr;
    }
    MonitoringCondition* found = pStopCondition->findItsAdditionalMonitoringCondition(eMonitoringCondition);
    if (found == nullptr) {
        APP_DEBUG(kPsetUtilsSecondSensorUnit, QStringLiteral(" pMonitoringCondition is NULL !"));
        return nullptr;
    }
    APP_DEBUG(kPsetUtilsSecondSensorUnit,
              QStringLiteral(" clone success for eMonitoringCondition = ") + QString::number(eMonitoringCondition));
    return found->clone();
}

void PsetUtils::restoreMonitoring(StopCondition* pStopCondition, MonitoringCondition* pMonitoringConditionBK,
                                  Enum_MonitoringCondition eMonitoringCondition)
{
    if (pMonitoringConditionBK == nullptr) {
        APP_CRITICAL(kPsetUtilsSecondSensorUnit,
                     QStringLiteral(" impossible to restore the monitoring because pMonitoringConditionBK is NULL !"));
        return;
    }
    if (pStopCondition == nullptr) {
        APP_CRITICAL(kPsetUtilsSecondSensorUnit, QStringLiteral(" error : pStopCondition is NULL !"));
        return;
    }
    if (pStopCondition->findItsAdditionalMonitoringCondition(eMonitoringCondition) != nullptr) {
        APP_DEBUG(
            kPsetUtilsSecondSensorUnit,
            QStringLiteral(" eMonitoringCondition = %1 is already existing : remove it !").arg(eMonitoringCondition));
        // The stop condition owned it: nobody does once it is unlinked.
        delete pStopCondition->removeAdditionalMonitoringConditionOfType(eMonitoringCondition);
    }
    // There were two of the type: the copy is not added.
    if (pStopCondition->findItsAdditionalMonitoringCondition(eMonitoringCondition) != nullptr)
        return;
    pStopCondition->addItsAdditionalMonitoringCondition(pMonitoringConditionBK);
    APP_DEBUG(kPsetUtilsSecondSensorUnit, QStringLiteral(" OK"));
}

Monitoring2ndSensor* PsetUtils::findFirstSecondSensorMonitoringForStep(MacStep* pMacStep,
                                                                       const QList<int>& qlDestToolId,
                                                                       bool& bFirstSpindleActionFounded)
{
    APP_DEBUG(kPsetUtilsSecondSensorUnit, QStringLiteral(" qlDestToolId = ") + listText(qlDestToolId));
    bFirstSpindleActionFounded = false;
    if (pMacStep == nullptr) {
        APP_CRITICAL(kPsetUtilsSecondSensorUnit, QStringLiteral(" error : pMacStep is NULL !"));
        return nullptr;
    }
    if (pMacStep->getMacStepType() != 0)
        return nullptr;
    RotationMacStep* step = asRotationMacStep(pMacStep);
    if (step == nullptr) {
        APP_CRITICAL(kPsetUtilsSecondSensorUnit, QStringLiteral(" error : pRotationMacStep is NULL !"));
        return nullptr;
    }
    for (int tool : qlDestToolId) {
        APP_DEBUG(kPsetUtilsSecondSensorUnit,
                  QStringLiteral(" step id = %1 / iToolId = %2").arg(step->getNumOfTheStep()).arg(tool));
        SpindleAction* action = step->getSpindleActionOfSpindle(tool);
        if (action == nullptr) {
            APP_DEBUG(kPsetUtilsSecondSensorUnit, QStringLiteral(" info : pSpindleAction is NULL for this tool"));
            continue;
        }
        // The first tool with an action decides.
        bFirstSpindleActionFounded = true;
        APP_DEBUG(kPsetUtilsSecondSensorUnit, QStringLiteral(" bFirstSpindleActionFounded = true"));
        Strategy* strategy = action->getStrategy();
        if (strategy == nullptr) {
            APP_CRITICAL(kPsetUtilsSecondSensorUnit, QStringLiteral(" error : pStrategy is NULL !"));
            return nullptr;
        }
        StopCondition* stop = strategy->getItsStopCondition();
        if (stop == nullptr) {
            APP_DEBUG(kPsetUtilsSecondSensorUnit, QStringLiteral(" info : pStopCondition is NULL for this step."));
            return nullptr;
        }
        MonitoringCondition* monitoring = stop->findItsAdditionalMonitoringCondition(MONITORING_2ND_SENSOR);
        if (monitoring == nullptr) {
            APP_DEBUG(kPsetUtilsSecondSensorUnit, QStringLiteral(" no MonitoringSecondSensor for this step"));
            return nullptr;
        }
        APP_DEBUG(kPsetUtilsSecondSensorUnit,
                  QStringLiteral(" one MonitoringSecondSensor has been already instantiated for this group of tool"));
        return dynamic_cast<Monitoring2ndSensor*>(monitoring);
    }
    return nullptr;
}

Monitoring2ndSensor* PsetUtils::findFirstSecondSensorMonitoring(Cycle* pCycle, const QList<int>& qlDestToolId,
                                                                bool& bFirstSpindleActionFounded, bool bModeRequired,
                                                                bool& bNonPrevailingStepFound)
{
    APP_DEBUG(kPsetUtilsSecondSensorUnit, QStringLiteral(" qlDestToolId = ") + listText(qlDestToolId));
    bFirstSpindleActionFounded = false;
    bNonPrevailingStepFound = false;
    if (pCycle == nullptr) {
        APP_CRITICAL(kPsetUtilsSecondSensorUnit, QStringLiteral(" error : pCycle is NULL !"));
        return nullptr;
    }
    Monitoring2ndSensor* result = nullptr;
    for (RotationMacStep* step : rotationKindSteps(pCycle)) {
        if (step == nullptr) {
            APP_CRITICAL(kPsetUtilsSecondSensorUnit, QStringLiteral(" error : pRotationMacStep is NULL !"));
            continue;
        }
        bool decisive = false;
        for (int tool : qlDestToolId) {
            APP_DEBUG(kPsetUtilsSecondSensorUnit,
                      QStringLiteral(" step id = %1 / iToolId = %2").arg(step->getNumOfTheStep()).arg(tool));
            SpindleAction* action = step->getSpindleActionOfSpindle(tool);
            if (action == nullptr) {
                APP_DEBUG(kPsetUtilsSecondSensorUnit, QStringLiteral(" info : pSpindleAction is NULL for this tool"));
                continue;
            }
            bFirstSpindleActionFounded = true;
            Strategy* strategy = action->getStrategy();
            StopCondition* stop = strategy != nullptr ? strategy->getItsStopCondition() : nullptr;
            if (strategy == nullptr) {
                APP_CRITICAL(kPsetUtilsSecondSensorUnit, QStringLiteral(" error : pStrategy is NULL !"));
            } else if (stop == nullptr) {
                APP_DEBUG(kPsetUtilsSecondSensorUnit, QStringLiteral(" info : pStopCondition is NULL for this step."));
            } else {
                if (!isPrevailingStrategy(stop->getStrategyType()))
                    bNonPrevailingStepFound = true;
                MonitoringCondition* monitoring = stop->findItsAdditionalMonitoringCondition(MONITORING_2ND_SENSOR);
                if (monitoring != nullptr) {
                    APP_DEBUG(kPsetUtilsSecondSensorUnit,
                              QStringLiteral(" one MonitoringSecondSensor has been already instantiated for this "
                                             "group of tool"));
                    result = dynamic_cast<Monitoring2ndSensor*>(monitoring);
                    if (result != nullptr) {
                        APP_DEBUG(kPsetUtilsSecondSensorUnit,
                                  QStringLiteral(" eControlSource = ") + QString::number(result->getESource()));
                        APP_DEBUG(kPsetUtilsSecondSensorUnit,
                                  QStringLiteral(" eSupervisorMode = ") + QString::number(result->getEMode()));
                        decisive = !bModeRequired || result->getEMode() != 0;
                    } else {
                        APP_CRITICAL(kPsetUtilsSecondSensorUnit,
                                     QStringLiteral(" error : pMonitoring2ndSensor is NULL !"));
                    }
                } else {
                    APP_DEBUG(kPsetUtilsSecondSensorUnit, QStringLiteral(" no MonitoringSecondSensor for this step"));
                }
            }
            // Only the first tool with an action is examined.
            break;
        }
        if (decisive)
            return result;
    }
    return result;
}

void PsetUtils::updateSecondSensorMonitoringForOneStep(RotationMacStep* pRotationMacStep, const QList<int>& qlToolId,
                                                       Monitoring2ndSensor* pMonitoring2ndSensor,
                                                       ToolParameters* pToolParameters, bool bSetDefault)
{
    APP_DEBUG(kPsetUtilsSecondSensorUnit, QStringLiteral(" qlToolId = ") + listText(qlToolId));
    if (pRotationMacStep == nullptr) {
        APP_CRITICAL(kPsetUtilsSecondSensorUnit, QStringLiteral(" error : pRotationMacStep is NULL !"));
        return;
    }
    // The monitorings taken out are deleted at the end: the model may be one of them.
    std::vector<std::unique_ptr<MonitoringCondition>> removed;
    for (int tool : qlToolId) {
        APP_DEBUG(kPsetUtilsSecondSensorUnit,
                  QStringLiteral(" step id = %1 / iToolId = %2").arg(pRotationMacStep->getNumOfTheStep()).arg(tool));
        SpindleAction* action = pRotationMacStep->getSpindleActionOfSpindle(tool);
        if (action == nullptr) {
            APP_DEBUG(kPsetUtilsSecondSensorUnit, QStringLiteral(" info : pSpindleAction is NULL for this tool"));
            continue;
        }
        const int stepKind = action->getStepKind();
        Strategy* strategy = action->getStrategy();
        if (strategy == nullptr) {
            APP_CRITICAL(kPsetUtilsSecondSensorUnit, QStringLiteral(" error : pStrategy is NULL !"));
            continue;
        }
        StopCondition* stop = strategy->getItsStopCondition();
        if (stop == nullptr) {
            APP_DEBUG(kPsetUtilsSecondSensorUnit, QStringLiteral(" info : pStopCondition is NULL for this step."));
            continue;
        }
        if (stop->findItsAdditionalMonitoringCondition(MONITORING_2ND_SENSOR) != nullptr) {
            APP_DEBUG(kPsetUtilsSecondSensorUnit, QStringLiteral(" remove the existing monitoring condition ..."));
            removed.emplace_back(stop->removeAdditionalMonitoringConditionOfType(MONITORING_2ND_SENSOR));
        }
        if (pMonitoring2ndSensor == nullptr) {
            APP_DEBUG(kPsetUtilsSecondSensorUnit, QStringLiteral(" can't clone : pMonitoring2ndSensor is NULL. (or "
                                                                 "it's not necessary to clone it)"));
            continue;
        }
        APP_DEBUG(kPsetUtilsSecondSensorUnit, QStringLiteral(" clone the existing Monitoring2ndSensor and add it to "
                                                             "the step"));
        auto* clone = dynamic_cast<Monitoring2ndSensor*>(pMonitoring2ndSensor->clone());
        const int modelMode = pMonitoring2ndSensor->getEMode();
        if (clone == nullptr) {
            APP_DEBUG(kPsetUtilsSecondSensorUnit, QStringLiteral(" fail to clone pMonitoring2ndSensor !"));
            continue;
        }
        const int mode = clone->getEMode();
        const int source = clone->getESource();
        if (bSetDefault && pToolParameters != nullptr)
            clone->setDefault(*pToolParameters, false);
        clone->setEMode(mode);
        clone->setESource(source);
        if (stepKind == 4 && modelMode == 1)
            clone->setEMode(0);
        stop->addItsAdditionalMonitoringCondition(clone);
    }
}
