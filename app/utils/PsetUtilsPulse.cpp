#include "utils/PsetUtils.h"

#include "conditions/CheckMsg.h"
#include "conditions/CheckReport.h"
#include "conditions/Monitoring2ndSensor.h"
#include "conditions/StopCondition.h"
#include "pset/Cycle.h"
#include "pset/RotationMacStep.h"
#include "pset/SpindleAction.h"
#include "pset/Strategy.h"
#include "toolparams/ToolParameters.h"
#include "utils/AppLog.h"

#include <memory>

namespace {
const char* const kPsetUtilsPulseUnit = "PsetUtils";

// The finding of a pulse amplitude lower than the one of the preceding tightening or loosening step.
constexpr int32_t kPsetPulseDecreaseCode = 0x200000;
constexpr int32_t kPsetPulseAmplitudeParameter = 116;
} // namespace

void PsetUtils::checkPulseAmplitude(Cycle* pCycle, SpindleAction* pSpindleAction, uint32_t uiSpindleNumber,
                                    const ToolParameters& tool, CheckReport& report)
{
    APP_DEBUG(kPsetUtilsPulseUnit, QString());
    const bool jogEnabled = isJogEnabled(pCycle);
    if (pSpindleAction == nullptr || pCycle == nullptr)
        return;
    // With a jog the first step runs the jog: the action is checked from step 1 on.
    if (jogEnabled && pSpindleAction->getUiNumOfTheStep() == 0)
        return;
    CheckReport local;
    bool jogChecked = false;
    const int32_t codes = pCycle->checkToolCharacteristics(uiSpindleNumber, tool, local, jogChecked, false);
    APP_DEBUG(kPsetUtilsPulseUnit, QStringLiteral("error:  ") + QString::number(codes));
    if ((codes & kPsetPulseDecreaseCode) == 0)
        return;
    for (CheckMsg* message : local.getItsCheckMsg()) {
        if (message == nullptr)
            continue;
        APP_DEBUG(kPsetUtilsPulseUnit,
                  QStringLiteral(" : parameter = %1, bIsCritical = %2, eCheckStatus = %3, eCheckInfo = %4, RMinValue = "
                                 "%5/ RMaxValue = %6")
                      .arg(message->getIParameterId())
                      .arg(message->isCritical() ? QStringLiteral("true") : QStringLiteral("false"))
                      .arg(message->getECheckStatus())
                      .arg(message->getECheckInfo())
                      .arg(message->getRMinValue())
                      .arg(message->getRMaxValue()));
        if (message->getIParameterId() == kPsetPulseAmplitudeParameter
            && message->getIStepId() == static_cast<int32_t>(pSpindleAction->getUiNumOfTheStep())) {
            report.addMsg(*message);
            return;
        }
    }
}

bool PsetUtils::updateMonitoringForAllSteps(Cycle* pCycle, const QList<int>& qlToolId,
                                            ToolParameters* pMostConstrainedToolParameters, int eSensorId,
                                            int eSecondSensorMode)
{
    APP_DEBUG(kPsetUtilsPulseUnit, QString());
    if (pCycle == nullptr) {
        APP_CRITICAL(kPsetUtilsPulseUnit, QStringLiteral(" error : pCycle is NULL !"));
        return false;
    }
    bool result = true;
    for (RotationMacStep* step : rotationKindSteps(pCycle)) {
        if (step == nullptr) {
            APP_CRITICAL(kPsetUtilsPulseUnit, QStringLiteral(" error : pRotationMacStep is NULL !"));
            result = false;
            continue;
        }
        for (int tool : qlToolId) {
            APP_DEBUG(kPsetUtilsPulseUnit,
                      QStringLiteral(" step id = %1 / iToolId = %2").arg(step->getNumOfTheStep()).arg(tool));
            SpindleAction* action = step->getSpindleActionOfSpindle(tool);
            if (action == nullptr) {
                APP_DEBUG(kPsetUtilsPulseUnit, QStringLiteral(" info : pSpindleAction is NULL for this tool"));
                continue;
            }
            Strategy* strategy = action->getStrategy();
            if (strategy == nullptr) {
                APP_CRITICAL(kPsetUtilsPulseUnit, QStringLiteral(" error : pStrategy is NULL !"));
                result = false;
                continue;
            }
            StopCondition* stop = strategy->getItsStopCondition();
            if (stop == nullptr) {
                APP_DEBUG(kPsetUtilsPulseUnit, QStringLiteral(" info : pStopCondition is NULL for this step."));
                result = false;
                continue;
            }
            // A prevailing step has no second-sensor mode 1.
            const int mode = action->getStepKind() == 4 && eSecondSensorMode == 1 ? 0 : eSecondSensorMode;
            const bool none = eSensorId == 1 && eSecondSensorMode == 0;
            MonitoringCondition* existing = stop->findItsAdditionalMonitoringCondition(MONITORING_2ND_SENSOR);
            if (existing != nullptr && none) {
                APP_DEBUG(kPsetUtilsPulseUnit, QStringLiteral(" remove the monitoring condition !"));
                // The stop condition owned it.
                delete stop->removeAdditionalMonitoringConditionOfType(MONITORING_2ND_SENSOR);
            } else if (existing != nullptr) {
                APP_DEBUG(kPsetUtilsPulseUnit, QStringLiteral(" change settings in the second sensor monitoring"));
                if (auto* secondSensor = dynamic_cast<Monitoring2ndSensor*>(existing)) {
                    secondSensor->setESource(eSensorId);
                    secondSensor->setEMode(mode);
                } else {
                    APP_CRITICAL(kPsetUtilsPulseUnit, QStringLiteral(" error : pMonitoring2ndSensor is NULL !"));
                    result = false;
                }
            } else if (!none) {
                APP_DEBUG(kPsetUtilsPulseUnit, QStringLiteral(" create the monitoring condition"));
                auto* created = new Monitoring2ndSensor(0, 0.0, 0.0, 0.0, 1);
                if (pMostConstrainedToolParameters != nullptr)
                    created->setDefault(*pMostConstrainedToolParameters, false);
                else
                    APP_CRITICAL(kPsetUtilsPulseUnit, QStringLiteral(" error : impossible to init default values. "
                                                                     "pMostConstrainedToolParameters is NULL !"));
                created->setESource(eSensorId);
                created->setEMode(mode);
                stop->addItsAdditionalMonitoringCondition(created);
            }
        }
    }
    return result;
}
