#include "utils/PsetUtils.h"

#include "utils/ToolUtils.h"

#include "pset/Cycle.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/ExternalToolStep.h"
#include "pset/IdBroche.h"
#include "pset/LooseningStep.h"
#include "pset/PrevailingStep.h"
#include "pset/ResidualTorqueAngleStep.h"
#include "pset/RotationMacStep.h"
#include "pset/SelfTapStep.h"
#include "pset/TighteningStep.h"
#include "toolparams/RemovableAccessory.h"
#include "toolparams/ToolParameters.h"
#include "utils/AppLog.h"

#include <cmath>

namespace {
const char* const kPsetUtilsRotationUnit = "PsetUtils";

void psetRotationSetDirection(SpindleAction* action, int direction)
{
    if (auto* withMotor = dynamic_cast<SpindleActionWithMotorCtrl*>(action))
        if (MotorCtrl* motor = withMotor->getMotorCtrl())
            motor->setTEnumRotationDirection(direction);
}
} // namespace

void PsetUtils::addRotationMacStep(Cycle* pCycle, RotationMacStep* pRotationMacStep, int iRotationMacStepType,
                                   const ToolParameters& mostConstrainedTool, const QList<int>& qlToolId)
{
    if (pRotationMacStep == nullptr)
        return;
    QMap<int, CycleParameterPerSpindle*> blocks;
    getAllCycleParameterPerSpindleForThisGroupOfTools(pCycle, qlToolId, blocks);

    const bool same = mostConstrainedTool.getItsToolCharacteristics().getIsMotorAndOutputInSameDirection();
    int direction = 0;
    if (mostConstrainedTool.getItsToolAccessoryConfiguration().getIsToolEquippedOfATubeNut() && same) {
        direction = 1;
    } else if (CycleParameterPerSpindle* first = getFirstMapValue(blocks)) {
        direction = first->getItsCalibrationFactorsParameters().getTRunReverseDirection() == 0 ? 1 : 0;
    }

    SpindleAction* action = nullptr;
    switch (iRotationMacStepType) {
    case 0: {
        APP_DEBUG(kPsetUtilsRotationUnit, QStringLiteral(" case tightening step"));
        action = new TighteningStep(0);
        pRotationMacStep->addItsSpindleAction(action);
        action->setDefault(mostConstrainedTool, false);
        psetRotationSetDirection(action, direction);
        APP_DEBUG(kPsetUtilsRotationUnit,
                  QStringLiteral(" pulse amplitude = ") + QString::number(action->getRPulseAmplitude()));
        APP_DEBUG(kPsetUtilsRotationUnit, QStringLiteral(" is pulse = ")
                                              + (mostConstrainedTool.getItsToolCharacteristics().getIsPulseSupported()
                                                     ? QStringLiteral("true")
                                                     : QStringLiteral("false")));
        break;
    }
    case 1:
        APP_DEBUG(kPsetUtilsRotationUnit, QStringLiteral(" case self tap"));
        action = new SelfTapStep();
        pRotationMacStep->addItsSpindleAction(action);
        action->setDefault(mostConstrainedTool, false);
        break;
    case 2:
        APP_DEBUG(kPsetUtilsRotationUnit, QStringLiteral(" case loosening"));
        action = new LooseningStep(0);
        pRotationMacStep->addItsSpindleAction(action);
        action->setDefault(mostConstrainedTool, false);
        psetRotationSetDirection(action, 1 - direction);
        break;
    case 4:
        action = new PrevailingStep(0);
        pRotationMacStep->addItsSpindleAction(action);
        action->setDefault(mostConstrainedTool, false);
        psetRotationSetDirection(action, direction);
        break;
    case 8:
        action = new ExternalToolStep(0);
        pRotationMacStep->addItsSpindleAction(action);
        action->setDefault(mostConstrainedTool, false);
        break;
    case 10:
        action = new ResidualTorqueAngleStep(14);
        pRotationMacStep->addItsSpindleAction(action);
        action->setDefault(mostConstrainedTool, false);
        break;
    default:
        APP_CRITICAL(kPsetUtilsRotationUnit, QStringLiteral(" error : default case : iRotationMacStepType : ")
                                                 + QString::number(iRotationMacStepType));
        return;
    }
    // All tools of the group share the one action.
    for (int tool : qlToolId) {
        auto* reference = new IdBroche(tool);
        reference->setItsSpindleAction(action);
        pRotationMacStep->addItsIdBroche(reference);
    }
}

bool PsetUtils::setTwoSpeedTightening(Cycle* pCycle, int iNbTurns, double rRundownSpeed, double rDownshiftSpeed)
{
    if (pCycle == nullptr || pCycle->getItsMacStep().isEmpty())
        return false;
    RotationMacStep* step = asRotationMacStep(pCycle->getItsMacStep().begin()->second);
    if (step == nullptr || step->getItsSpindleAction().isEmpty())
        return false;
    auto* tightening = dynamic_cast<TighteningStep*>(step->getItsSpindleAction().getFirst());
    if (tightening == nullptr)
        return false;
    TighteningMotorCtrl* motor = tightening->getItsTighteningMotorCtrl();
    motor->setTEnumSpeedControl(1);
    motor->setRRundownSpeed(rRundownSpeed);
    motor->setRDownshiftSpeed(rDownshiftSpeed);
    motor->setUiNbTurns(static_cast<uint32_t>(iNbTurns));
    return true;
}

void PsetUtils::getTubeNutDirection(ToolParameters* pToolParameters, bool& bSameDirection, bool& bTubeNut,
                                    bool& bUnused, int& iAccessoryDirection)
{
    (void)bUnused;
    bSameDirection = true;
    bTubeNut = false;
    iAccessoryDirection = -1;
    if (pToolParameters == nullptr)
        return;
    bSameDirection = pToolParameters->getItsToolCharacteristics().getIsMotorAndOutputInSameDirection();
    bTubeNut = pToolParameters->getItsToolAccessoryConfiguration().getIsToolEquippedOfATubeNut();
    const RemovableAccessory* removable = pToolParameters->getItsRemovableAccessory();
    if (!bTubeNut && removable != nullptr) {
        bTubeNut = removable->getBIsTubeNutAccessory();
        if (bTubeNut)
            iAccessoryDirection = removable->getTRotationDirection();
    }
}

double PsetUtils::getToolMaximumValueOnOutput(ToolParameters* pToolParameters, bool bNormalVoltage)
{
    if (pToolParameters == nullptr)
        return -1;
    const ToolCharacteristics& characteristics = pToolParameters->getItsToolCharacteristics();
    const double speed = bNormalVoltage ? characteristics.getRToolMaximumSpeed()
                                        : characteristics.getRToolMaximumSpeedLowVoltage();
    const double gear = pToolParameters->getOutputGearFactor(true);
    if (gear == 0)
        return 0;
    return speed / gear;
}

double PsetUtils::getAngleLimitForTool(ToolParameters* pToolParameters)
{
    if (pToolParameters == nullptr)
        return 99999;
    if (ToolUtils::isLunetAdvancedTool(pToolParameters))
        return 65535;
    if (ToolUtils::isBrannicTool(*pToolParameters))
        return 9999;
    return 99999;
}

double PsetUtils::applyPercentage(double a, double b)
{
    // std::round rounds halves away from zero.
    return std::round(a * b / 100.0 * 10.0) / 10.0;
}
