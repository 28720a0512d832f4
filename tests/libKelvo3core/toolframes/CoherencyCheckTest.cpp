// The coherency check of local programs: the Parts' worked examples as one table (the finding's entry with its
// check information, parameter id, code, step type and range; whether the program is still accepted), the
// structural refusals without entries, and the exact comparisons of the raw rows (a NaN refuses).
#include "LocalProgramFixture.h"
#include "LogCapture.h"

#include "pset/LooseningStep.h"
#include "toolframes/BTFrameLocalProgramV40.h"
#include "toolparams/RemovableAccessory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace coherencychecktest {

// One expected finding, filled by position, so the order of the members must match the rows. {18,
// 414, 256, 0, 0.0, 25.0} means check information 18 on parameter 414 with code 256 and step type
// 0, the range being 0 to 25. The range is the one the check reports, not the value that was
// tested.
struct Entry {
    int32_t info;
    int32_t parameterId;
    int32_t code;
    int32_t stepType;
    double minimum;
    double maximum;
};

// The verdict and the entries are independent: a program can be accepted with a finding (target 30
// above 25) or refused without any entry (no step 0).
struct Case {
    const char* name;
    // Handed to the fixture's constructor: 0 gives the torque-controlled program, 1 the
    // angle-controlled one.
    int32_t stopKind;
    // Applied to a new fixture just before the check; an empty body leaves the fitting program as
    // it is.
    std::function<void(LocalProgramFixture&)> change;
    bool accepted;
    // All the entries, in the order in which the check reports them; an empty list demands that
    // there are none.
    std::vector<Entry> entries;
    // A part of the text expected in the log. An empty string means that the log is not looked at,
    // not that it has to be empty.
    const char* message;
};

// Raises the torque limit through the calibration coefficient alone: 25 x 1.25 = 31.25. The two
// accessory rows below lie on either side of that value, with targets of 30 and 31.3.
void withAccessory(LocalProgramFixture& f)
{
    RemovableAccessory accessory;
    accessory.setRCalibrationValueCoeff(1.25);
    // Neither limiting nor scaling the tool's own maximum torque (25 N·m).
    accessory.setRGearRatio(1.0);
    accessory.setREfficiencyCoeff(1.0);
    // Far above every torque used with the accessory, so that this maximum never becomes the
    // limit.
    accessory.setRMaxInputTorque(1000.0);
    f.tool.setItsRemovableAccessory(accessory);
}

// The table is built at the first call and shared afterwards. Its functions capture nothing and
// change only the fixture they are given, so the rows do not depend on their order.
const std::vector<Case>& cases()
{
    using F = LocalProgramFixture;
    static const std::vector<Case> table = {
        {"fitting program", 0, [](F&) {}, true, {}, ""},
        {"fitting angle program", 1, [](F&) {}, true, {}, ""},
        {"target above tool maximum",
         0,
         [](F& f) { f.torqueControl()->setRTargetTorque(30.0); },
         true,
         {{18, 414, 256, 0, 0.0, 25.0}},
         "rTargetTorque > ToolMaximumTorque"},
        {"target within accessory maximum",
         0,
         [](F& f) {
             // The same target of 30 gives a finding in the row before; with the accessory it lies
             // below 31.25 and passes.
             withAccessory(f);
             f.torqueControl()->setRTargetTorque(30.0);
         },
         true,
         {},
         ""},
        {"target above accessory maximum",
         0,
         [](F& f) {
             // Just above the limit: the range reported has to end at the scaled 31.25 and not at
             // the tool's own 25.
             withAccessory(f);
             f.torqueControl()->setRTargetTorque(31.3);
         },
         true,
         {{18, 414, 256, 0, 0.0, 31.25}},
         "rTargetTorque > ToolMaximumTorque"},
        {"minimum above maximum torque",
         0,
         [](F& f) {
             // The finding names the minimum torque, and its range ends at the maximum torque set
             // here, 8.
             f.condition->getItsMonitoringTorque()->setRMinTorque(10.0);
             f.condition->getItsMonitoringTorque()->setRMaxTorque(8.0);
         },
         true,
         {{5, 543, 256, 0, 0.0, 8.0}},
         "rMinTorque > rMaxTorque"},
        {"rundown below 10",
         0,
         [](F& f) { f.motorCtrl()->setRRundownSpeed(5.0); },
         true,
         {{18, 216, 2048, 0, 10.0, 65535.0}, {18, 213, 2048, 0, 10.0, 5.0}},
         "rRundownSpeed < 10"},
        {"downshift above rundown",
         0,
         [](F& f) {
             // Both speeds are within the tool's limits and only their relation is wrong. The
             // rundown speed is the upper end of the downshift range, which is why the row with a
             // rundown of 5 expects a second entry with the range 10 to 5.
             f.motorCtrl()->setRRundownSpeed(300.0);
             f.motorCtrl()->setRDownshiftSpeed(400.0);
         },
         true,
         {{18, 213, 2048, 0, 10.0, 300.0}},
         "rDownshiftSpeed > rRundownSpeed"},
        {"speed above tool maximum",
         0,
         [](F& f) { f.motorCtrl()->setRRundownSpeed(900.0); },
         true,
         {{1, 216, 2048, 0, 0.0, 800.0}},
         "rRundownSpeed > ToolMaximumSpeed"},
        {"ergo-stop time 0", 0, [](F& f) { f.step->setRErgoStopTime(0.0); }, true, {}, ""},
        {"ergo-stop time 0.2",
         0,
         [](F& f) { f.step->setRErgoStopTime(0.2); },
         true,
         {{18, 101, 4096, 0, 0.25, 1.0}},
         "rErgoStopTime incorrect value"},
        {"ergo-stop time 0.25", 0, [](F& f) { f.step->setRErgoStopTime(0.25); }, true, {}, ""},
        {"ergo-stop time 1", 0, [](F& f) { f.step->setRErgoStopTime(1.0); }, true, {}, ""},
        {"ergo-stop time 300",
         0,
         [](F& f) { f.step->setRErgoStopTime(300.0); },
         false,
         {{18, 101, 4096, 0, 0.0, 255.0}},
         "rErgoStopTime invalid"},
        {"maximum time 0.5",
         0,
         [](F& f) { f.step->setRMaximumTime(0.5); },
         true,
         {{18, 100, 4096, 0, 1.0, 99.0}},
         "rMaximumTime incorrect value"},
        {"maximum time 100",
         0,
         [](F& f) { f.step->setRMaximumTime(100.0); },
         true,
         {{18, 100, 4096, 0, 1.0, 99.0}},
         "rMaximumTime incorrect value"},
        {"maximum time 99", 0, [](F& f) { f.step->setRMaximumTime(99.0); }, true, {}, ""},
        {"transition time 6", 0, [](F& f) { f.motorCtrl()->setRTransitionTime(6.0); }, true, {}, ""},
        {"transition time 6.01",
         0,
         [](F& f) { f.motorCtrl()->setRTransitionTime(6.01); },
         true,
         {{18, 205, 4096, 0, 0.0, 6.0}},
         "rAccelerationTime incorrect value"},
        {"angle control threshold above every torque",
         1,
         [](F& f) { f.condition->getItsMonitoringAngle()->setRAngleThreshold(50.0); },
         true,
         {{0, 512, 256, 0, 0.0, 25.0}},
         "rAngleThreshold > ToolMaximumTorque"},
        {"torque control threshold above target",
         0,
         [](F& f) { f.condition->getItsMonitoringAngle()->setRAngleThreshold(21.0); },
         true,
         {{14, 512, 256, 0, 0.0, 20.0}},
         "rAngleThreshold > rTargetTorque"},
        {"negative minimum angle",
         0,
         [](F& f) { f.condition->getItsMonitoringAngle()->setRMinAngle(-1.0); },
         false,
         {{18, 514, 512, 0, 0.0, 65535.0}},
         "rMinAngle invalid"},
        {"start torque above tool maximum",
         0,
         [](F& f) { f.spindle->getItsMeasurementControl().setRCycleStartTorque(30.0); },
         true,
         {{0, 10600, 256, -1, 0.0, 25.0}},
         "rPsetStartTorque > ToolMaximumTorque"},
        {"target not a number",
         0,
         [](F& f) { f.torqueControl()->setRTargetTorque(std::nan("")); },
         false,
         {{18, 414, 256, 0, 0.0, 65535.0}},
         "rTargetTorque invalid"},
        {"abort torque invalid under angle control",
         1,
         [](F& f) { f.condition->setRAbortTorque(70000.0); },
         false,
         {{18, 401, 256, 0, 0.0, 65535.0}},
         "rAbortTorque invalid"},
        {"abort angle not tested under angle control",
         1,
         [](F& f) { f.condition->setRAbortAngle(70000.0); },
         true,
         {},
         ""},
        {"run-reverse direction 2",
         0,
         [](F& f) { f.spindle->getItsCalibrationFactorsParameters().setTRunReverseDirection(2); },
         false,
         {},
         "Unexpected RotationDirection: 2"},
        {"step 0 without the spindle",
         0,
         [](F& f) {
             auto* rotation = dynamic_cast<RotationMacStep*>(f.program->getMacStep(0));
             // Spindle 1's assignment is renumbered to 2, so the check for spindle 1 finds none in
             // step 0 and refuses before any parameter is compared.
             rotation->getIdBrocheOfSpindle(1)->setISpindleNb(2);
         },
         false,
         {},
         "IdBroche is NULL"},
        {"not a tightening step",
         0,
         [](F& f) {
             auto* rotation = dynamic_cast<RotationMacStep*>(f.program->getMacStep(0));
             // Nothing here deletes the new step: it is handed to the rotation step, then made the
             // action of spindle 1 in place of the tightening step.
             auto* loosening = new LooseningStep(0);
             rotation->addItsSpindleAction(loosening);
             rotation->getIdBrocheOfSpindle(1)->setItsSpindleAction(loosening);
         },
         false,
         {},
         "Not a TighteningStep"},
        {"no step 0", 0, [](F& f) { f.program->deleteAllMacSteps(); }, false, {}, "RotationMacStep is NULL"},
    };
    return table;
}

TEST(CoherencyCheck, FindingsOfTheWorkedExamplesAsEntriesWithTheirRanges)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        // Each row needs its own fixture: changes to the program or tool, and entries left in the
        // report, would otherwise reach the next row.
        LocalProgramFixture f(c.stopKind);
        c.change(f);
        BTFrameLocalProgramV40 codec;
        bool accepted = false;
        std::string logged;
        {
            // The capture covers the check alone. Its text is copied out before the block ends,
            // because the capture is gone after it.
            LogCapture log;
            accepted = codec.coherencyCheck(*f.program, f.tool, LocalProgramFixture::kSpindle, f.report);
            logged = log.text();
        }
        EXPECT_EQ(accepted, c.accepted);
        // Has to be an assertion that stops: the loop indexes the report by the expected count and
        // would reach past a shorter one. A wrong count therefore also ends the test for the
        // remaining rows.
        ASSERT_EQ(f.report.getItsCheckMsg().getCount(), c.entries.size());
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            const CheckMsg* m = LocalProgramFixture::entry(f.report, i);
            const Entry& e = c.entries[i];
            EXPECT_EQ(m->getECheckInfo(), e.info) << i;
            EXPECT_EQ(m->getIParameterId(), e.parameterId) << i;
            EXPECT_EQ(m->getICheckCode(), e.code) << i;
            EXPECT_EQ(m->getIStepType(), e.stepType) << i;
            EXPECT_DOUBLE_EQ(m->getRMinValue(), e.minimum) << i;
            EXPECT_DOUBLE_EQ(m->getRMaxValue(), e.maximum) << i;
            // The spindle and the step id are the same for every finding, a step id of -1
            // included, so the table does not carry them.
            EXPECT_EQ(m->getUiSpindleId(), 1u) << i;
            EXPECT_EQ(m->getIStepId(), -1) << i;
        }
        // For a row with several entries only one of the texts is looked for.
        if (*c.message != '\0') {
            EXPECT_NE(logged.find(c.message), std::string::npos) << logged;
        }
    }
}

TEST(CoherencyCheck, RefusalsStopAtTheFirstRefusingRowAndKeepTheProgram)
{
    LocalProgramFixture f;
    // On its own this gives a finding and the program stays accepted, as in the table.
    f.torqueControl()->setRTargetTorque(30.0);
    // A negative speed refuses the program, whereas the 5 in the table is only reported as too
    // low.
    f.motorCtrl()->setRRundownSpeed(-3.0);
    // Above the highest accepted 99, so this would add a third entry and its log text if the check
    // went on after the refusal.
    f.step->setRMaximumTime(200.0);
    // Taken after the changes and before the check, so that the comparison at the end shows what
    // the check itself did to the program.
    const Cycle before(*f.program);
    BTFrameLocalProgramV40 codec;
    std::string logged;
    {
        LogCapture log;
        EXPECT_FALSE(codec.coherencyCheck(*f.program, f.tool, 1, f.report));
        logged = log.text();
    }
    // The recorded target finding, then the refusing rundown speed; the maximum time is never reached.
    ASSERT_EQ(f.report.getItsCheckMsg().getCount(), 2u);
    // Entries keep the order of the checks: the target torque comes before the rundown speed.
    EXPECT_EQ(LocalProgramFixture::entry(f.report, 0)->getIParameterId(), 414);
    EXPECT_EQ(LocalProgramFixture::entry(f.report, 1)->getIParameterId(), 216);
    EXPECT_NE(logged.find("rRundownSpeed invalid"), std::string::npos);
    // The parameter's name must be missing altogether, which shows that the check stopped and did
    // not merely leave out the entry.
    EXPECT_EQ(logged.find("rMaximumTime"), std::string::npos);
    // A refusal must not correct or reset the values: the target of 30 and the speed of -3 are
    // still there.
    EXPECT_TRUE(*f.program == before);
}

} // namespace coherencychecktest
