/*
 * Writes one step record for each kind of step, through a window that the record builder has
 * already placed. Each supported kind except the external tool follows the same path: common
 * header, then motor control, then a strategy or rehit monitoring if the kind has one. The first
 * sub-builder that answers false ends the step, and that false makes the record builder refuse the
 * whole program. Fields are placed by the layout tables, which also decide whether pulse and rehit
 * data are written.
 */
#include "toolframes/BTPSetStepBuilder.h"

#include "pset/ExternalToolStep.h"
#include "pset/JogStep.h"
#include "pset/LooseningOnNOKStep.h"
#include "pset/LooseningStep.h"
#include "pset/PrevailingStep.h"
#include "pset/PrevailingStrategy.h"
#include "pset/SelfTapStep.h"
#include "pset/SocketReleaseStep.h"
#include "pset/TighteningStep.h"
#include "pset/VibrationOnNOKStep.h"
#include "toolframes/BTProgramPass.h"
#include "toolframes/BTRecordFields.h"
#include "toolparams/ToolParameters.h"

#include <cmath>
#include <string>

namespace {
// The largest value of the 16-bit time field, written directly instead of a converted time.
constexpr int64_t kJogMaximumTime = 0xFFFF;
// Identifies an external-tool step; it is the only field that buildExternalToolStep writes.
constexpr int64_t kExternalToolCode = 103;

// A percentage truncated toward zero (0 for a value no integer could hold).
uint32_t wholePercent(double value)
{
    // The range is tested before the cast because converting an out-of-range or non-finite double
    // to an integer is undefined. 45.9 gives 45; infinity and NaN give 0.
    return std::isfinite(value) && std::fabs(value) < 4.0e9 ? static_cast<uint32_t>(static_cast<int64_t>(value)) : 0;
}
} // namespace

// Multiplies before dividing, so precision is lost once, at the end: amplitude 33 with a full
// speed of 250 gives 8250 / 100 = 82.
uint32_t BTPSetStepBuilder::computePulseTarget(uint32_t amplitude, const ToolParameters& tool)
{
    return amplitude * tool.getItsToolCharacteristics().getItsMotorParameters().getPulseFullSpeedLowVoltage() / 100;
}

uint32_t BTPSetStepBuilder::getPulseTarget(uint32_t amplitude, uint32_t type, const ToolParameters& tool)
{
    if (type != 2)
        return computePulseTarget(amplitude, tool);
    const uint32_t full = tool.getItsToolCharacteristics().getItsMotorParameters().getPulseFullSpeedLowVoltage();
    // The square is divided by 100 before the amplitude is applied, so the remainder is lost
    // early: with a full speed of 255, 65025 / 100 is 650, and amplitude 10 gives 6500, not 6502.
    // Reordering would change the values sent.
    return amplitude * (full * full / 100);
}

// Called first by the step writers that use it, since some set further header fields afterwards.
// jogKind is true for jog, loosening on NOK, socket release and vibration, which have no strategy
// here.
void BTPSetStepBuilder::writeHeader(BTProgramPass& pass, BTRecordFields& step, const SpindleAction& action,
                                    bool jogKind) const
{
    step.u16(itsLayout.secondWord, 0);
    // For the jog kinds the action's own maximum time is ignored.
    step.u16(itsLayout.maximumTime, jogKind ? kJogMaximumTime : pass.time(action.getRMaximumTime()));
    step.u8(itsLayout.rejectOnTimeout, action.getBRejectOnTimeout());
    step.u8(itsLayout.continueOnNok, action.getBContinueOnNok());
    step.u8(itsLayout.ignoreNokForFinalReporting, action.getBIgnoreNokForFinalReporting());
    step.u8(itsLayout.storeResults, action.getBStoreResults());
    step.u16(itsLayout.postStepDelay, pass.time(action.getRPostStepDelay()));
    // These kinds get fixed threshold and reset fields: the angle is reset, torque and offset are
    // not. For the other kinds the fields are left alone here.
    if (jogKind) {
        step.u16(itsLayout.threshold, 0);
        step.u8(itsLayout.offsetReset, 0);
        step.u8(itsLayout.torqueReset, 0);
        step.u8(itsLayout.angleReset, 1);
    }
}

// Writes one 16-bit target or a 12-byte block, depending on the layout. Without pulse support the
// same fields are written as 0, so the program's pulse settings have no effect on such a tool.
void BTPSetStepBuilder::writePulseTarget(BTProgramPass& pass, BTRecordFields& step, const SpindleAction& action,
                                         bool tightening) const
{
    const ToolParameters& tool = pass.getTool();
    const bool pulses = tool.isPulseSupported();
    const uint32_t amplitude = wholePercent(action.getRPulseAmplitude());
    const uint16_t block = itsLayout.pulseBlock;
    if (!BTRecordFields::isPresent(block)) {
        step.u16(itsLayout.pulseTarget, pulses ? computePulseTarget(amplitude, tool) : 0);
        return;
    }
    const uint32_t type = static_cast<uint32_t>(action.getPulseControlModeCode());
    // The second target is that of half the amplitude, rounded up.
    const uint32_t half = amplitude / 2 + amplitude % 2;
    // The block is packed: type at +0, target at +2, second target at +6, ramp duration at +10.
    // With the block at 40, the fields start at 40, 42, 46 and 50.
    step.u16(block, pulses ? type : 0);
    step.u32(block + 2, pulses ? getPulseTarget(amplitude, type, tool) : 0);
    step.u32(block + 6, pulses && tightening ? getPulseTarget(half, type, tool) : 0);
    step.u16(block + 10, pulses ? action.getUiPulseAmplitudeRampDuration() : 0);
}

bool BTPSetStepBuilder::buildExternalToolStep(BTProgramPass& /*pass*/, BTRecordFields& step,
                                              ExternalToolStep& /*action*/) const
{
    step.u8(itsLayout.code, kExternalToolCode);
    return step.ok();
}

// The action must have a jog motor control, while rehit monitoring is optional. Without it the
// step is complete once the motor control is written.
bool BTPSetStepBuilder::buildJogStep(BTProgramPass& pass, BTRecordFields& step, JogStep& action) const
{
    step.u8(itsLayout.code, 0);
    writeHeader(pass, step, action, true);
    if (!itsMotorCtrl.buildJogMotorCtrl(pass, step, *action.getItsJogMotorCtrl()))
        return false;
    const MonitoringRehit* rehit = action.getItsMonitoringRehit();
    if (rehit == nullptr)
        return step.ok();
    // Only the oldest layout has room for a jog step's rehit monitoring; the others refuse such a step.
    return itsLayout.writesJogRehit
           && itsStrategy.getControl().getMonitoring().buildMonitoringRehit(pass, step, *rehit);
}

// Takes a jog-style header but the general motor control, unlike socket release and vibration,
// which use the jog one.
bool BTPSetStepBuilder::buildLooseningOnNOKStep(BTProgramPass& pass, BTRecordFields& step,
                                                LooseningOnNOKStep& action) const
{
    step.u8(itsLayout.code, 13);
    writeHeader(pass, step, action, true);
    return itsMotorCtrl.buildMotorCtrl(pass, step, *action.getItsMotorCtrl());
}

bool BTPSetStepBuilder::buildSocketReleaseStep(BTProgramPass& pass, BTRecordFields& step,
                                               SocketReleaseStep& action) const
{
    step.u8(itsLayout.code, 14);
    writeHeader(pass, step, action, true);
    return itsMotorCtrl.buildJogMotorCtrl(pass, step, *action.getItsJogMotorCtrl());
}

bool BTPSetStepBuilder::buildVibrationOnNOKStep(BTProgramPass& pass, BTRecordFields& step,
                                                VibrationOnNOKStep& action) const
{
    step.u8(itsLayout.code, 15);
    writeHeader(pass, step, action, true);
    return itsMotorCtrl.buildJogMotorCtrl(pass, step, *action.getItsVibrationOnNOKMotorCtrl());
}

// Logs and refuses without touching the record, so a program containing such a step is not built
// at all.
bool BTPSetStepBuilder::buildSelfTapStep(BTProgramPass& /*pass*/, BTRecordFields& /*step*/,
                                         SelfTapStep& /*action*/) const
{
    KLOG(Loggable::ERROR, itsLayout.file, "buildSelfTapStep", "SelfTapStep is not yet implemented");
    return false;
}

bool BTPSetStepBuilder::buildTighteningStep(BTProgramPass& pass, BTRecordFields& step, TighteningStep& action) const
{
    writeHeader(pass, step, action, false);
    writePulseTarget(pass, step, action, true);
    const double ergoStop = action.getRErgoStopTime();
    // An ergo stop time of 0 is written directly as 0 and does not go through the time conversion.
    step.u16(itsLayout.ergoStopTime, ergoStop != 0.0 ? pass.time(ergoStop) : 0);
    TighteningMotorCtrl& motor = *action.getItsTighteningMotorCtrl();
    // Must come before the motor control is built, because the builder is given this same object
    // and would otherwise get the old target torque.
    motor.setRTargetTorque(action.getTargetTorque());
    if (!itsMotorCtrl.buildTighteningMotorCtrl(pass, step, motor))
        return false;
    return itsStrategy.buildTighteningStrategy(pass, step, *action.getItsTighteningStrategy());
}

// Pulse data is written only where the layout provides for loosening with pulses, and its second
// target is then always 0. Motor control and strategy must both be present in the action.
bool BTPSetStepBuilder::buildLooseningStep(BTProgramPass& pass, BTRecordFields& step, LooseningStep& action) const
{
    writeHeader(pass, step, action, false);
    if (itsLayout.loosensWithPulse)
        writePulseTarget(pass, step, action, false);
    if (!itsMotorCtrl.buildMotorCtrl(pass, step, *action.getMotorCtrl()))
        return false;
    return itsStrategy.buildLooseningStrategy(pass, step, *action.getItsLooseningStrategy());
}

bool BTPSetStepBuilder::buildPrevailingStep(BTProgramPass& pass, BTRecordFields& step, PrevailingStep& action) const
{
    writeHeader(pass, step, action, false);
    // Angle reset and threshold latching are always on for a prevailing step, independent of the
    // action's settings.
    step.u8(itsLayout.angleReset, 1);
    step.u8(itsLayout.latchThreshold, 1);
    if (!itsMotorCtrl.buildMotorCtrl(pass, step, *action.getMotorCtrl()))
        return false;
    const PrevailingStrategy* strategy = action.getItsPrevailingStrategy();
    // A prevailing step without a strategy is valid and ends after its motor control.
    if (strategy == nullptr)
        return step.ok();
    // Type 6 is the forward strategy and type 7 the backward one. Any other type is logged and
    // refuses the step, and with it the program.
    switch (strategy->getStrategyType()) {
    case 6:
        return itsStrategy.buildPrevailingForwardStrategy(pass, step, *strategy);
    case 7:
        return itsStrategy.buildPrevailingBackwardStrategy(pass, step, *strategy);
    default:
        KLOG(Loggable::ERROR, itsLayout.file, "buildPrevailingStep",
             "Unknown tEnumStrategy=" + std::to_string(strategy->getStrategyType()));
        return false;
    }
}
