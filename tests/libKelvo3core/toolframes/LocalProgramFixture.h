// A local program (one tightening step of spindle 1, every value the record carries set to a value of its own) and
// a tool of 25 N·m and 800 rpm, for the local-program and coherency-check tests; with helpers to read the built
// record and the report's entries.
#pragma once

#include "base/RhpBinary.h"
#include "conditions/CheckMsg.h"
#include "conditions/CheckReport.h"
#include "conditions/ControlAngle.h"
#include "conditions/ControlTorque.h"
#include "conditions/MonitoringAngle.h"
#include "conditions/MonitoringTorque.h"
#include "pset/Cycle.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/GroupOfTools.h"
#include "pset/IdBroche.h"
#include "pset/RotationMacStep.h"
#include "pset/TighteningStep.h"
#include "toolconfig/RunReverseParam.h"
#include "toolparams/ToolParameters.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Builds a complete one-step program in memory and keeps direct pointers to its parts, so that a
// test can change one value and then hand program, tool, report and runReverse to a codec. The
// constructor runs makeProgram, which creates and links the objects and then sets their values.
// program holds the tree; step, condition and spindle point into it and are set anew by each
// makeProgram, so pointers taken before that call must not be used after it. The static helpers
// work on bytes and reports and need no fixture object.
class LocalProgramFixture {
public:
    static constexpr int32_t kSpindle = 1;

    explicit LocalProgramFixture(int32_t stopKind = 0) { makeProgram(stopKind); }

    // Replaces the program by one whose step has the stop condition of that kind (0 torque, 1 angle).
    void makeProgram(int32_t stopKind)
    {
        program = std::make_unique<Cycle>();
        program->setIId(12);
        program->setBEnabled(true);
        program->setSDescription("Wheel nut");
        program->getItsUniqueId().setFromHexString("0123456789ABCDEF00112233CAFEF00D");
        auto* rotation = new RotationMacStep();
        step = new TighteningStep(stopKind);
        rotation->addItsSpindleAction(step);
        auto* entry = new IdBroche();
        entry->setISpindleNb(kSpindle);
        // The entry refers to the step already added to the rotation, so the action list and
        // spindle 1 share one object and a change made through step is seen by both.
        entry->setItsSpindleAction(step);
        rotation->addItsIdBroche(entry);
        rotation->setSEnabledSpindle("1");
        program->addItsMacStep(rotation);
        spindle = new CycleParameterPerSpindle();
        spindle->setUiSpindleNumber(kSpindle);
        program->addItsCycleParameterPerSpindle(spindle);

        condition = step->getItsTighteningStrategy()->getItsStopCondition();
        // The kind decides which of the two casts succeeds; the target of the other control is not
        // set.
        if (auto* torque = dynamic_cast<ControlTorque*>(condition))
            torque->setRTargetTorque(20.0);
        if (auto* angle = dynamic_cast<ControlAngle*>(condition))
            angle->setRTargetAngle(90.0);
        condition->setRAbortAngle(720.0);
        // Differs from the maximum torque of 22.0 below, so a test can tell which of the two
        // filled a field: under torque control the abort-torque field holds 2200, not 2300.
        condition->setRAbortTorque(23.0);
        condition->getItsMonitoringTorque()->setRMinTorque(18.0);
        condition->getItsMonitoringTorque()->setRMaxTorque(22.0);
        condition->getItsMonitoringAngle()->setRMinAngle(30.0);
        condition->getItsMonitoringAngle()->setRMaxAngle(360.0);
        condition->getItsMonitoringAngle()->setRAngleThreshold(2.5);
        TighteningMotorCtrl* motor = motorCtrl();
        motor->setRRundownSpeed(600.0);
        motor->setRDownshiftSpeed(150.0);
        motor->setRDownshiftTorque(10.0);
        motor->setRTransitionTime(0.2);
        // Scaled by 10 this is 122.5, exactly a half, so the record shows the rounding: 123, read
        // back as 12.3.
        motor->setRFinalSpeed(12.25);
        motor->setTEnumSpeedControl(0);
        step->setRMaximumTime(10.0);
        // Differs from the spindle's 0.75 below; the record holds 75, which is the spindle's time.
        step->setRErgoStopTime(0.5);
        step->setRPulseAmplitude(75.0);
        step->setTPulseControlMode(1);
        // More than a byte holds: 300 is 256 + 44, and the V62 record keeps 44.
        step->setUiPulseAmplitudeRampDuration(300);
        spindle->getItsErgoStopParameters().setBErgoStopEnabled(true);
        spindle->getItsErgoStopParameters().setRErgoStopTime(0.75);
        spindle->getItsMeasurementControl().setRCycleStartTorque(1.5);
        spindle->getItsMeasurementControl().setRRemoveFastenerTorqueLimit(3.0);
        spindle->getItsMeasurementControl().setRPulseThreshold(4.0);
        spindle->getItsCalibrationFactorsParameters().setTRunReverseDirection(0);
    }

    static ToolParameters makeTool(double maxTorque = 25.0, double maxSpeed = 800.0)
    {
        ToolParameters t;
        t.getItsToolCharacteristics().setRToolMaximumTorque(maxTorque);
        t.getItsToolCharacteristics().setRToolMaximumSpeed(maxSpeed);
        return t;
    }

    TighteningMotorCtrl* motorCtrl() { return step->getItsTighteningMotorCtrl(); }
    // Null for a program made with stop kind 1, so callers that dereference the result need kind
    // 0.
    ControlTorque* torqueControl() { return dynamic_cast<ControlTorque*>(condition); }

    static std::vector<uint8_t> bytesOf(const RhpBinary& frame)
    {
        return std::vector<uint8_t>(frame.getData(), frame.getData() + frame.getLength());
    }
    // Reads most significant byte first, for widths up to 4: 07 D0 gives 2000. A wrong offset
    // makes at() throw, which fails the test instead of reading past the vector.
    static uint32_t be(const std::vector<uint8_t>& f, uint32_t at, uint32_t width)
    {
        uint32_t v = 0;
        for (uint32_t i = 0; i < width; ++i)
            v = (v << 8) | f.at(at + i);
        return v;
    }
    // Gives null past the end; on an empty report, count - 1 wraps to a huge index and gives null
    // too.
    static const CheckMsg* entry(const CheckReport& r, std::size_t i)
    {
        return i < r.getItsCheckMsg().getCount() ? r.getItsCheckMsg().getAt(i) : nullptr;
    }

    std::unique_ptr<Cycle> program;
    TighteningStep* step = nullptr;
    StopCondition* condition = nullptr;
    CycleParameterPerSpindle* spindle = nullptr;
    ToolParameters tool = makeTool();
    RunReverseParam runReverse;
    CheckReport report;
};
