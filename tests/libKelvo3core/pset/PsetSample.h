// Sample PSets of the tests, the seed corpus of the PSet reader's fuzz target and the benchmark: a PSet
// holding every step kind, rotation steps whose spindles share step objects, an action on NOK with groups
// linked to the tool groups, every per-spindle block (one spindle with tube-nut parameters), a jump, a
// synchronisation step and an end step.
#pragma once

#include "pset/ActionOnNOKMacStep.h"
#include "pset/Cycle.h"
#include "pset/EndMacStep.h"
#include "pset/JumpMacStep.h"
#include "pset/RotationMacStep.h"
#include "pset/SynchroMacStep.h"
#include "toolconfig/ReindexTubenutParam.h"

#include <cstdint>
#include <memory>

namespace psetsample {

// Every per-spindle block away from its defaults; tube-nut parameters when asked.
inline CycleParameterPerSpindle* spindleBlocks(uint32_t spindleNumber, bool withTubenut)
{
    auto* spindle = new CycleParameterPerSpindle();
    const double n = static_cast<double>(spindleNumber);
    spindle->setUiSpindleNumber(spindleNumber);
    spindle->setTExternalStopPset(2);
    spindle->setBEnableEndFitting(true);
    spindle->getItsCalibrationFactorsParameters().setRTorqueCoefficient(1.0 - n / 100.0);
    spindle->getItsCrossThreadPreventionParameters().setUiMinNbTurns(spindleNumber + 2);
    spindle->getItsCurveParameters().setSComment("line 4");
    spindle->getItsEndFittingGuid().setFromHexString("0123456789ABCDEF0123456789ABCDEF");
    spindle->getItsEndPSetTime().setRAbortPSetTime(8.0);
    spindle->getItsErgoStopParameters().setBErgoStopEnabled(true);
    spindle->getItsGyroMonitoringParameters().setRGyroAngleLimit(45.0);
    spindle->getItsJogParametersPerSpindle().setBJogEnabled(true);
    spindle->getItsMeasurementControl().setRRemoveFastenerTorqueLimit(24.0 + n);
    spindle->getItsOverallAngleControl().setOverallAngleMode(2);
    spindle->getItsOverallTimeMonitoring().setRMaxOverallTime(12.5);
    spindle->getItsRehitMonitoringParameters().setRRehitTorque(7.5);
    spindle->getItsRemovableAccessoryGuid().setFromHexString("FEDCBA9876543210FEDCBA9876543210");
    spindle->getItsSocketRelaxationParameters().setRSpeed(120.0);
    spindle->getItsVibration().setThresholdTorque(12.5);
    spindle->getItsVORTELMCParameters().setUiHeadPsetId(4);
    if (withTubenut) {
        ReindexTubenutParam tubenut;
        tubenut.setUiIndexTorque(17);
        spindle->setItsReindexTubenutParam(&tubenut);
    }
    return spindle;
}

// A rotation step running the spindles of the text on one new step object of that kind (shared when the text
// names several spindles) and, when secondKind is not negative, the spindles of secondSpindles on another.
inline RotationMacStep* rotation(const char* comment, const char* spindles, uint32_t kind, int32_t kindArgument,
                                 const char* secondSpindles = nullptr, int32_t secondKind = -1,
                                 int32_t secondArgument = 0)
{
    auto* step = new RotationMacStep();
    step->setSComment(comment);
    step->setBStoreResults(true);
    step->setRPostStepDelay(0.25);
    step->setSEnabledSpindle(secondSpindles == nullptr ? spindles : OMString(spindles) + "," + secondSpindles);
    step->createSpindleAction(spindles, kind, kindArgument);
    if (secondSpindles != nullptr && secondKind >= 0)
        step->createSpindleAction(secondSpindles, static_cast<uint32_t>(secondKind), secondArgument);
    return step;
}

// Spindles 1 and 2, tool groups (1, 2) and (2), ten macro steps:
// 0 rotation: one tightening step shared by spindles 1 and 2;
// 1 rotation: self-tap (1), prevailing (2);   2 action on NOK with both spindles and two groups;
// 3 rotation: loosening (1), jog (2);         4 rotation: loosening on NOK (1), socket release (2);
// 5 rotation: vibration on NOK (1), brake (2); 6 rotation: external tool (1), residual torque/angle (2);
// 7 synchronisation; 8 jump to step number 10; 9 end.
inline std::unique_ptr<Cycle> populatedPset()
{
    auto pset = std::make_unique<Cycle>();
    pset->setIId(12);
    pset->setSDescription("Wheel nut M14");
    pset->setSStorageVersion("1.0");
    pset->setBRejectOnCycleAbort(false);
    pset->setTTypeTU(2);
    pset->setTLastChangeDate(TimeValue(1700000000));
    pset->getItsUniqueId().setFromHexString("00112233445566778899AABBCCDDEEFF");
    pset->getItsJogParameters().setRPostJogDelay(1.5);
    pset->getItsSpindleCheckParameters().setTorqueCheck(1);

    pset->addItsCycleParameterPerSpindle(spindleBlocks(1, true));
    pset->addItsCycleParameterPerSpindle(spindleBlocks(2, false));
    auto* both = new GroupOfTools();
    both->setSName("front");
    both->setListOfTools({1, 2});
    pset->addItsGroupOfTools(both);
    auto* second = new GroupOfTools();
    second->setSName("rear");
    second->setListOfTools({2});
    pset->addItsGroupOfTools(second);

    pset->addItsMacStep(rotation("Rundown", "1,2", 0, 0));
    pset->addItsMacStep(rotation("Self-tap and prevailing", "1", 1, 0, "2", 4));

    auto* nok = new ActionOnNOKMacStep();
    nok->setSComment("On NOK");
    nok->setUiNumberOfTests(2);
    nok->setOnFirstTest_uiJumpStepId(1);
    nok->setOnLastTest_uiJumpStepId(10);
    for (uint32_t spindle : {1u, 2u}) {
        ActOnNOKParametersPerSpin* record = nok->newItsActOnNOKParametersPerSpin();
        record->setUiSpindleNumber(spindle);
        record->setBTorqueMax(true);
        record->setRRunReverseAngle(90.0 * spindle);
    }
    nok->getItsANOKGroupList()->newItsANOKGroup()->addItsGroupOfTools(both);
    nok->getItsANOKGroupList()->newItsANOKGroup()->addItsGroupOfTools(second);
    pset->addItsMacStep(nok);

    pset->addItsMacStep(rotation("Loosening and jog", "1", 2, 0, "2", 3));
    pset->addItsMacStep(rotation("NOK loosening and release", "1", 5, 0, "2", 6));
    pset->addItsMacStep(rotation("Vibration and brake", "1", 7, 0, "2", 9));
    pset->addItsMacStep(rotation("External tool and residual", "1", 8, 0, "2", 10, 14));

    auto* synchro = new SynchroMacStep();
    synchro->setSComment("Wait for both");
    synchro->setBStopAfterMaxWaitTime(true);
    synchro->setUiMaxWaitTimeMs(1500);
    pset->addItsMacStep(synchro);
    auto* jump = new JumpMacStep();
    jump->setUiStepNumber(10);
    pset->addItsMacStep(jump);
    pset->addItsMacStep(new EndMacStep());
    return pset;
}

} // namespace psetsample
