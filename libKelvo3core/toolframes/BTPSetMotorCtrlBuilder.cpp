#include "toolframes/BTPSetMotorCtrlBuilder.h"

#include "pset/JogMotorCtrl.h"
#include "pset/MotorCtrl.h"
#include "pset/TighteningMotorCtrl.h"
#include "toolframes/BTProgramPass.h"
#include "toolframes/BTRecordFields.h"
#include "toolparams/ToolParameters.h"

#include <cmath>
#include <string>

namespace {
constexpr int32_t kMotorSocketRelease = 6;
constexpr int32_t kMotorVibrationOnNok = 7;
// The constant word of every stage entry, and the continuation word of a stage that goes on from the one before.
constexpr int64_t kStageConstant = 2;
constexpr int64_t kStageContinues = 2;
// A stage whose torque threshold the motor control does not set.
constexpr int64_t kNoStageTorque = -1;

// The raw direction as the tool reads it back: the byte, sign-extended.
int32_t directionByte(int64_t direction)
{
    return static_cast<int8_t>(static_cast<uint8_t>(direction));
}
// A raw speed times a stage factor, truncated toward zero.
int64_t scaledSpeed(int64_t raw, double factor)
{
    return static_cast<int64_t>(std::trunc(static_cast<double>(raw) * factor));
}
} // namespace

bool BTPSetMotorCtrlBuilder::writeStage(BTRecordFields& step, uint16_t index, int64_t direction, int64_t continuation,
                                        int64_t ramp, int64_t speed, int64_t torque) const
{
    if (!BTRecordFields::fits(BTFieldCodec::Type::U16, speed)) {
        KLOG(Loggable::ERROR, itsLayout.file, "writeStage",
             "Stage speed does not fit its field: stage=" + std::to_string(index) + " speed=" + std::to_string(speed));
        return false;
    }
    if (!BTRecordFields::isPresent(itsLayout.stageTable))
        return true;
    const uint16_t at = static_cast<uint16_t>(itsLayout.stageTable + BTMotorCtrlLayout::kStageSize * index);
    step.u8(at, direction);
    step.u16(at + 1, kStageConstant);
    step.u16(at + 3, continuation);
    step.u16(at + 5, ramp);
    step.u16(at + 7, speed);
    if (torque != kNoStageTorque)
        step.u16(at + 9, torque);
    return step.ok();
}

int64_t BTPSetMotorCtrlBuilder::link(BTProgramPass& pass, int64_t direction) const
{
    if (!pass.hasPreviousStep())
        return 0;
    BTRecordFields previous(pass.getPreviousStep());
    int64_t continuation = 0;
    int64_t transition = 1;
    if (previous.readU16(itsLayout.previousPostStepDelay) != 0) {
        transition = 2;
    } else if (directionByte(direction) == pass.getPreviousRotationDirection()
               && previous.readU8(itsLayout.previousControlCode) != 0) {
        continuation = kStageContinues;
        transition = 3;
    }
    previous.u8(itsLayout.transitionCode, transition);
    return continuation;
}

bool BTPSetMotorCtrlBuilder::buildMotorCtrl(BTProgramPass& pass, BTRecordFields& step, const MotorCtrl& motor) const
{
    const int64_t direction = pass.getTool().convertRotationDirection(motor.getTEnumRotationDirection());
    step.u8(itsLayout.speedControlCode, 0);
    if (!writeStage(step, 0, direction, link(pass, direction), pass.time(motor.getRTransitionTime()),
                    pass.speed(motor.getRSpeed()), kNoStageTorque))
        return false;
    step.u8(itsLayout.externalStop, motor.getTEnumExternalStop());
    step.u8(itsLayout.externalStopResult, motor.getTEnumExternalStopResult());
    pass.setPreviousRotationDirection(directionByte(direction));
    return step.ok();
}

bool BTPSetMotorCtrlBuilder::buildJogMotorCtrl(BTProgramPass& pass, BTRecordFields& step,
                                               const JogMotorCtrl& motor) const
{
    const int32_t kind = motor.getTEnumSpindleAction();
    if (kind == kMotorSocketRelease && pass.hasPreviousStep()) {
        // Turns back the way the step before it came: no tool inversion applies.
        step.u8(itsLayout.speedControlCode, 0);
        const int32_t before = pass.getPreviousRotationDirection();
        if (before < 0 || before > 3) {
            KLOG(Loggable::ERROR, itsLayout.file, "buildJogMotorCtrl",
                 "tEnumRotationDirection unknow value=" + std::to_string(before));
            return false;
        }
        const int64_t direction = (before == 0 || before == 2) ? 1 : 0;
        if (!writeStage(step, 0, direction, 0, pass.time(motor.getRTransitionTime()), pass.speed(motor.getRSpeed()),
                        kNoStageTorque))
            return false;
        BTRecordFields previous(pass.getPreviousStep());
        previous.u8(itsLayout.transitionCode, previous.readU16(itsLayout.previousPostStepDelay) != 0 ? 2 : 1);
        step.u16(itsLayout.postJogDelay, pass.time(0.0));
        step.u16(itsLayout.repetitions, 0);
        step.u16(itsLayout.repetitionDelay, pass.time(0.0));
        step.u32(itsLayout.rotationAngle, pass.angle(motor.getRRotationAngle()));
        step.u16(itsLayout.stopTorque, pass.torque(motor.getRStopTorque()));
        step.u16(itsLayout.releaseThreshold, pass.torque(motor.getRReleaseThreshold()));
        step.u8(itsLayout.transitionCode, 0);
        step.u8(itsLayout.externalStop, motor.getTEnumExternalStop());
        step.u8(itsLayout.externalStopResult, motor.getTEnumExternalStopResult());
        pass.setPreviousRotationDirection(directionByte(direction));
        return step.ok() && previous.ok();
    }
    if (kind == kMotorVibrationOnNok) {
        // Fixed values: only the tool's direction inversions and maximum speed are taken.
        const ToolParameters& tool = pass.getTool();
        const int64_t direction = tool.convertRotationDirection(3);
        step.u8(itsLayout.speedControlCode, 0);
        step.u8(itsLayout.externalStop, 0);
        step.u8(itsLayout.transitionCode, 0);
        if (!writeStage(step, 0, direction, 0, pass.time(0.4), pass.speed(0.1 * tool.getToolMaximumSpeed()),
                        kNoStageTorque))
            return false;
        step.u16(itsLayout.postJogDelay, pass.time(0.0));
        step.u16(itsLayout.repetitions, 15);
        step.u16(itsLayout.repetitionDelay, pass.time(0.02));
        step.u32(itsLayout.rotationAngle, pass.angle(2.0));
        step.u16(itsLayout.stopTorque, pass.torque(2.0));
        step.u16(itsLayout.releaseThreshold, pass.torque(0.0));
        pass.setPreviousRotationDirection(directionByte(direction));
        return step.ok();
    }
    if (!buildMotorCtrl(pass, step, motor))
        return false;
    step.u16(itsLayout.postJogDelay, pass.time(motor.getRPostJogDelay()));
    step.u16(itsLayout.repetitions, motor.getUiRepetitions());
    step.u16(itsLayout.repetitionDelay, pass.time(motor.getRRepetitionDelay()));
    step.u32(itsLayout.rotationAngle, pass.angle(motor.getRRotationAngle()));
    step.u16(itsLayout.stopTorque, pass.torque(motor.getRStopTorque()));
    step.u16(itsLayout.releaseThreshold, pass.torque(0.0));
    return step.ok();
}

bool BTPSetMotorCtrlBuilder::buildTighteningMotorCtrl(BTProgramPass& pass, BTRecordFields& step,
                                                      const TighteningMotorCtrl& motor) const
{
    const int32_t mode = motor.getTEnumSpeedControl();
    int64_t code = 0;
    switch (mode) {
    case 0:
        code = 3;
        break;
    case 1:
        code = 1;
        break;
    case 2:
        code = 2;
        break;
    case 3:
        if (itsLayout.hasSingleStageMode) {
            code = 0;
            break;
        }
        [[fallthrough]];
    default:
        KLOG(Loggable::ERROR, itsLayout.file, "buildTighteningMotorCtrl",
             "try to set EnumSpeedControl with unknow value" + std::to_string(mode));
        return false;
    }
    const int64_t direction = pass.getTool().convertRotationDirection(motor.getTEnumRotationDirection());
    const int64_t rundown = pass.speed(motor.getRRundownSpeed());
    const double target = motor.getRTargetTorque();
    step.u8(itsLayout.speedControlCode, code);
    bool written = writeStage(step, 0, direction, link(pass, direction), pass.time(motor.getRTransitionTime()), rundown,
                              pass.torque(mode == 0 ? 0.1 * target : motor.getRDownshiftTorque()));
    if (mode == 0) {
        static const double kSpeedFactors[] = {0.8, 0.5, 0.2, 0.1};
        static const double kTorqueFactors[] = {0.3, 0.7, 0.9, 1.0};
        for (uint16_t i = 1; written && i < 5; ++i)
            written = writeStage(step, i, direction, kStageContinues, 0, scaledSpeed(rundown, kSpeedFactors[i - 1]),
                                 pass.torque(kTorqueFactors[i - 1] * target));
    } else if (mode == 1) {
        written = written
                  && writeStage(step, 1, direction, kStageContinues, 0, pass.speed(motor.getRDownshiftSpeed()),
                                pass.torque(0.0));
    } else if (mode == 2) {
        written = written
                  && writeStage(step, 1, direction, kStageContinues, 0, pass.speed(motor.getRDownshiftSpeed()),
                                pass.torque(0.8 * target));
        written = written
                  && writeStage(step, 2, direction, kStageContinues, 0, pass.speed(motor.getRFinalSpeed()),
                                pass.torque(0.0));
    }
    if (!written)
        return false;
    step.u8(itsLayout.externalStop, motor.getTEnumExternalStop());
    step.u8(itsLayout.externalStopResult, motor.getTEnumExternalStopResult());
    step.u8(itsLayout.holdDownshift, motor.getBHoldDownshiftTorque());
    pass.setPreviousRotationDirection(directionByte(direction));
    return step.ok();
}
