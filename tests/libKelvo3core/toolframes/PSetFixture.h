// A battery tool and a program of the battery-tool form for the program-record tests: every step kind with its
// strategy, stop condition and monitorings set to values whose raw forms differ, so that a field written at the
// wrong place shows. Shared by the program-record tests of every layout.
#pragma once

#include "BTSeedModel.h"

#include "base/RhpBinary.h"
#include "conditions/ControlAngle.h"
#include "conditions/ControlPrevailing.h"
#include "conditions/ControlTorque.h"
#include "conditions/ControlTorqueANDAngle.h"
#include "conditions/ControlTorqueORAngle.h"
#include "conditions/MonitoringAngle.h"
#include "conditions/MonitoringTorque.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/ExternalToolStep.h"
#include "pset/JogStep.h"
#include "pset/LooseningOnNOKStep.h"
#include "pset/LooseningStep.h"
#include "pset/LooseningStrategy.h"
#include "pset/PrevailingStep.h"
#include "pset/PrevailingStrategy.h"
#include "pset/SelfTapStep.h"
#include "pset/SocketReleaseStep.h"
#include "pset/SpindlePrgForBT.h"
#include "pset/TighteningMotorCtrl.h"
#include "pset/TighteningStep.h"
#include "pset/TighteningStrategy.h"
#include "pset/VibrationOnNOKStep.h"
#include "toolconfig/RunReverseParam.h"
#include "toolparams/ToolParameters.h"

#include <cstdint>
#include <vector>

// Holds one ready-filled tool, program, run-reverse setting and spindle cycle setting as public
// members, which a test reads or changes directly. The constructor fills program and run-reverse;
// the step methods then create steps, give several of them values and pass them through add, which
// appends them to the program in call order. The returned pointers let a test adjust a step
// afterwards. The two static helpers work on the other side: they turn a finished frame into bytes
// and read numbers back from it.
class PSetFixture {
public:
    PSetFixture() : tool(BTSeedModel::batteryTool())
    {
        // No two hex pairs of this identifier are equal, so a shifted or swapped byte gives a
        // different text.
        program.setSPsetGuid("0123456789ABCDEF00112233CAFEF00D");
        program.setSDescription("Wheel nut");
        program.setSRemovableAccessoryGuid("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF");
        // A negative number has its high bits set, which shows whether the sign survives at the
        // width it is written with.
        program.setIRemovableAccessoryId(-1);
        program.setIPsetId(7);
        runReverse.setRMaxTime(2.0);
        runReverse.setRMinAngle(30.0);
        runReverse.setRRunReverseSpeed(50.0);
        runReverse.setIMaxNumberOfTurns(3);
    }

    // The constructor picks the stop condition from stopKind; the casts below find out which one
    // it built and fill only what that type has. The torque limits scale with target: 10.0 gives a
    // maximum of about 11, an abort torque of 12 and a downshift torque of 5, so the fields keep
    // distinct values.
    TighteningStep* tightening(int32_t stopKind = 0, double target = 10.0)
    {
        auto* step = new TighteningStep(stopKind);
        StopCondition* condition = step->getItsTighteningStrategy()->getItsStopCondition();
        condition->getItsMonitoringAngle()->setRMaxAngle(100.0);
        condition->getItsMonitoringTorque()->setRMaxTorque(target * 1.1);
        // dynamic_cast yields null for a condition of another type, so a kind matching none of the
        // four casts keeps its constructed targets and gets only the monitoring limits.
        if (auto* torque = dynamic_cast<ControlTorque*>(condition))
            torque->setRTargetTorque(target);
        if (auto* angle = dynamic_cast<ControlAngle*>(condition))
            angle->setRTargetAngle(90.0);
        if (auto* both = dynamic_cast<ControlTorqueANDAngle*>(condition)) {
            both->setRTargetTorque(target);
            both->setRTargetAngle(90.0);
            both->setRAbortTorque(target * 1.2);
            both->setRAbortAngle(180.0);
        }
        // Unlike the AND condition, the OR condition gets its two targets here and no abort
        // values.
        if (auto* either = dynamic_cast<ControlTorqueORAngle*>(condition)) {
            either->setRTargetTorque(target);
            either->setRTargetAngle(90.0);
        }
        TighteningMotorCtrl* motor = step->getItsTighteningMotorCtrl();
        motor->setTEnumSpeedControl(1);
        motor->setRRundownSpeed(400.0);
        motor->setRDownshiftSpeed(100.0);
        motor->setRDownshiftTorque(target * 0.5);
        return add(step);
    }
    // Neither value needs a cast: the maximum angle goes to the condition's angle monitoring, and
    // the abort torque is set through the StopCondition base.
    LooseningStep* loosening(int32_t stopKind = 0, double maxAngle = 100.0)
    {
        auto* step = new LooseningStep(stopKind);
        StopCondition* condition = step->getItsLooseningStrategy()->getItsStopCondition();
        condition->getItsMonitoringAngle()->setRMaxAngle(maxAngle);
        condition->setRAbortTorque(20.0);
        step->getMotorCtrl()->setRSpeed(300.0);
        return add(step);
    }
    PrevailingStep* prevailing(int32_t kind = 0)
    {
        auto* step = new PrevailingStep(kind);
        // The cast is unchecked, so kind must be one for which PrevailingStep builds a
        // ControlPrevailing.
        auto* control = static_cast<ControlPrevailing*>(step->getItsPrevailingStrategy()->getItsStopCondition());
        control->setRPrevailingThreshold(1.0);
        control->setRTargetTorque(3.0);
        control->setTEnumStart(0);
        control->setTEnumEnd(0);
        control->setRStartValue(10.0);
        control->setREndValue(50.0);
        step->getMotorCtrl()->setRSpeed(200.0);
        return add(step);
    }
    JogStep* jog()
    {
        auto* step = new JogStep();
        step->getItsJogMotorCtrl()->setRSpeed(50.0);
        step->getItsJogMotorCtrl()->setUiRepetitions(4);
        step->getItsJogMotorCtrl()->setRRotationAngle(45.0);
        return add(step);
    }
    // This step and the next two carry only what their constructors set.
    LooseningOnNOKStep* looseningOnNok() { return add(new LooseningOnNOKStep()); }
    SocketReleaseStep* socketRelease() { return add(new SocketReleaseStep()); }
    VibrationOnNOKStep* vibrationOnNok() { return add(new VibrationOnNOKStep()); }

    // One step of every kind the oldest layout builds (ten: the most a record holds).
    void everyKind()
    {
        // Call this on a program without steps: it adds ten itself, so one earlier step would make
        // eleven. Stop kind 0 comes first and kinds 1 to 3 close the list.
        tightening(0);
        loosening(0);
        jog();
        prevailing(0);
        looseningOnNok();
        socketRelease();
        vibrationOnNok();
        tightening(1);
        tightening(2);
        tightening(3);
    }

    // Being a template, it hands back the concrete step type, so callers reach that type's setters
    // without a cast.
    template <typename Step>
    Step* add(Step* step)
    {
        program.addItsSpindleAction(step);
        return step;
    }

    static std::vector<uint8_t> bytesOf(const RhpBinary& frame)
    {
        // The two pointers select the vector's range constructor, which copies getLength() bytes;
        // the result stays valid after the frame is gone.
        return {frame.getData(), frame.getData() + frame.getLength()};
    }
    // Reads width bytes, most significant first: 01 2C at width 2 gives 1 * 256 + 44 = 300. Use a
    // width of at most 4, since further bytes push the first ones out of the 32-bit result.
    // Reading past the end throws from at() and so fails the test.
    static uint32_t be(const std::vector<uint8_t>& f, uint32_t at, uint32_t width)
    {
        uint32_t v = 0;
        for (uint32_t i = 0; i < width; ++i)
            v = (v << 8) | f.at(at + i);
        return v;
    }

    ToolParameters tool;
    SpindlePrgForBT program;
    RunReverseParam runReverse;
    // Left as default-constructed; a test that needs particular cycle values sets them itself.
    CycleParameterPerSpindle spindle;
};
