/*
 * Builds small psets in memory and checks what the static PsetUtils functions do with them: pulse
 * amplitude checks between steps, second sensor updates across a whole pset, and the creation of
 * simple psets from a tool map. Each test owns its Cycle, makes the call, then reads the outcome
 * back through the step, the spindle action a tool refers to, and that action's strategy and stop
 * condition. Findings arrive in a CheckReport, while refusals show as false or a null pointer.
 */
#include "PsetFixture.h"

#include "conditions/CheckMsg.h"
#include "conditions/CheckReport.h"
#include "conditions/Monitoring2ndSensor.h"
#include "conditions/StopCondition.h"
#include "pset/SpindleActionWithMotorCtrl.h"
#include "pset/Strategy.h"
#include "pset/TighteningStep.h"
#include "toolconfig/ReindexTubenutParam.h"
#include "utils/PsetUtils.h"

#include <gtest/gtest.h>

namespace psetutilspulsetest {
using namespace psetfixture;

// Tightening steps of spindle 1 with these pulse amplitudes.
struct PulsePset {
    // The pointers given out by action() are looked up in this pset, so the PulsePset has to
    // outlive them.
    Cycle pset;
    ToolParameters tool = psetfixture::tool(1000, 40);
    PulsePset(double first, double second)
    {
        // Spindle 1 needs its block because the jog test dereferences
        // getCycleParameterPerSpindle(1) without a null check.
        addBlock(pset, 1);
        addRotation(pset, {{1}})->getItsSpindleAction().getFirst()->setRPulseAmplitude(first);
        addRotation(pset, {{1}})->getItsSpindleAction().getFirst()->setRPulseAmplitude(second);
    }
    // Steps count from 0 in the order they were added: action(0) carries the first amplitude,
    // action(1) the second.
    SpindleAction* action(uint32_t step) { return rotationAt(pset, step)->getItsSpindleAction().getFirst(); }
};

TEST(PsetUtilsPulse, TheLowerAmplitudeOfALaterStepIsReported)
{
    PulsePset p(80, 60);
    CheckReport report;
    // Step 1 is checked against the step before it. With 80 then 60, the finding gives 80 as the
    // minimum and 100 as the maximum, so 60 lies below the range. Equal or rising amplitudes are
    // not covered here.
    PsetUtils::checkPulseAmplitude(&p.pset, p.action(1), 1, p.tool, report);
    ASSERT_EQ(report.getItsCheckMsg().getCount(), 1u);
    const CheckMsg* finding = report.getItsCheckMsg().getFirst();
    EXPECT_EQ(finding->getICheckCode(), 0x200000);
    EXPECT_EQ(finding->getIParameterId(), 116);
    EXPECT_EQ(finding->getRMinValue(), 80.0);
    EXPECT_EQ(finding->getRMaxValue(), 100.0);
    EXPECT_EQ(finding->getIStepId(), 1);

    CheckReport first;
    // Step 0 has no earlier step to be compared with, so nothing is reported. The same report goes
    // on into the two null calls, and the last isEmpty() therefore covers all three.
    PsetUtils::checkPulseAmplitude(&p.pset, p.action(0), 1, p.tool, first);
    EXPECT_TRUE(first.getItsCheckMsg().isEmpty());
    PsetUtils::checkPulseAmplitude(nullptr, p.action(1), 1, p.tool, first);
    PsetUtils::checkPulseAmplitude(&p.pset, nullptr, 1, p.tool, first);
    EXPECT_TRUE(first.getItsCheckMsg().isEmpty());
}

TEST(PsetUtilsPulse, WithAJogTheFirstStepIsNotChecked)
{
    PulsePset p(60, 80); // the lower amplitude in step 0 would be found by a check of step 0
    // The jog flag belongs to the spindle's parameters and not to a step, and it has to be set
    // before the check runs.
    p.pset.getCycleParameterPerSpindle(1)->getItsJogParametersPerSpindle().setBJogEnabled(true);
    CheckReport report;
    PsetUtils::checkPulseAmplitude(&p.pset, p.action(0), 1, p.tool, report);
    EXPECT_TRUE(report.getItsCheckMsg().isEmpty());
}

// Gives null when the stop condition holds no second sensor monitoring, which the tests use as
// proof of absence. The tool must have an action in the step, since the chain up to the stop
// condition is followed without null checks.
Monitoring2ndSensor* secondSensorOf(RotationMacStep* step, int tool)
{
    StopCondition* stop = step->getSpindleActionOfSpindle(tool)->getStrategy()->getItsStopCondition();
    return dynamic_cast<Monitoring2ndSensor*>(stop->findItsAdditionalMonitoringCondition(MONITORING_2ND_SENSOR));
}

TEST(PsetUtilsPulse, SecondSensorUpdatedOverEveryStep)
{
    Cycle pset;
    RotationMacStep* tightening = addRotation(pset, {{1}, {2}});
    // The end step sits between the two rotations, so the update must carry on past a step without
    // spindle actions to reach the kind 4 step.
    addEnd(pset);
    RotationMacStep* prevailing = addRotation(pset, {{1}}, 4);
    ToolParameters tool = psetfixture::tool(1000, 40, 2);

    // The last two arguments are the source and the mode: 2 and 1 come back as getESource() 2 and
    // getEMode() 1. The kind 4 step also receives a monitoring, but its mode becomes 0.
    EXPECT_TRUE(PsetUtils::updateMonitoringForAllSteps(&pset, {1, 7}, &tool, 2, 1))
        << "tool 7 has no action: no failure";
    ASSERT_NE(secondSensorOf(tightening, 1), nullptr);
    EXPECT_EQ(secondSensorOf(tightening, 1)->getEMode(), 1);
    EXPECT_EQ(secondSensorOf(tightening, 1)->getESource(), 2);
    EXPECT_EQ(secondSensorOf(tightening, 1)->getRMonitoringThreshold(), 2.0) << "the tool's defaults";
    EXPECT_EQ(secondSensorOf(prevailing, 1)->getEMode(), 0);
    EXPECT_EQ(secondSensorOf(tightening, 2), nullptr) << "tool 2 is not listed";

    // A null tool is accepted when the monitorings already exist. Mode 2 is kept by the kind 4
    // step, unlike mode 1 above.
    EXPECT_TRUE(PsetUtils::updateMonitoringForAllSteps(&pset, {1}, nullptr, 2, 2));
    EXPECT_EQ(secondSensorOf(prevailing, 1)->getEMode(), 2);

    // Source 1 with mode 0 removes the monitoring from both steps; repeating the call on the
    // emptied pset still succeeds.
    EXPECT_TRUE(PsetUtils::updateMonitoringForAllSteps(&pset, {1}, &tool, 1, 0));
    EXPECT_EQ(secondSensorOf(tightening, 1), nullptr);
    EXPECT_EQ(secondSensorOf(prevailing, 1), nullptr);
    EXPECT_TRUE(PsetUtils::updateMonitoringForAllSteps(&pset, {1}, &tool, 1, 0));
    EXPECT_EQ(secondSensorOf(tightening, 1), nullptr) << "none is created for sensor 1 and mode 0";
    EXPECT_FALSE(PsetUtils::updateMonitoringForAllSteps(nullptr, {1}, &tool, 1, 0));
}

TEST(PsetUtilsSimple, OneToolOfTheMap)
{
    QList<int> tools{3};
    QMap<int, ToolParameters> map{{3, psetfixture::tool(1000, 40)}, {4, psetfixture::tool(1000, 40)}};
    // The function returns a raw pointer that the caller must delete, hence the unique_ptr.
    std::unique_ptr<Cycle> pset(PsetUtils::createSimplePset(QStringLiteral("Wheel"), 12, 20.0, tools, map));
    ASSERT_NE(pset, nullptr);
    EXPECT_EQ(pset->getIId(), 12);
    EXPECT_EQ(QString::fromUtf8(pset->getSDescription().c_str()), QStringLiteral("Wheel"));
    EXPECT_EQ(blocksOf(*pset), (QList<int>{3}));
    // The reverse run flag 1 goes together with direction 0 on the tightening action, the same
    // pairing the rotation tests expect from a block with that flag.
    EXPECT_EQ(pset->getCycleParameterPerSpindle(3)->getItsCalibrationFactorsParameters().getTRunReverseDirection(), 1);
    auto* action = dynamic_cast<SpindleActionWithMotorCtrl*>(rotationAt(*pset, 0)->getSpindleActionOfSpindle(3));
    EXPECT_EQ(action->getMotorCtrl()->getTEnumRotationDirection(), 0);
    EXPECT_FALSE(pset->getItsUniqueId().isNull());

    std::unique_ptr<Cycle> again(PsetUtils::createSimplePset(QStringLiteral("Wheel"), 12, 20.0, tools, map));
    ASSERT_NE(again, nullptr);
    // Two calls with identical input must still differ in this string, so it cannot be derived
    // from the arguments alone.
    EXPECT_NE(pset->getItsUniqueIvString(), again->getItsUniqueIvString());
}

TEST(PsetUtilsSimple, SeveralToolsShareTheAction)
{
    // The list is deliberately not in ascending order, and only tool 2 is a tube nut, so per-tool
    // data can be told apart from shared data.
    QList<int> tools{2, 1};
    ToolParameters tubeNut = psetfixture::tool(1000, 40);
    tubeNut.getItsToolAccessoryConfiguration().setIsToolEquippedOfATubeNut(true);
    tubeNut.getItsToolAccessoryConfiguration().setRGearRatio(1.0);
    tubeNut.getItsToolAccessoryConfiguration().setRMaxTorque(40.0);
    tubeNut.getItsToolAccessoryConfiguration().setREfficiencyCoeff(1.0);
    tubeNut.getItsToolAccessoryConfiguration().setRIndexSpeed(30.0);
    tubeNut.getItsToolAccessoryConfiguration().setUiIndexTorque(2);
    QMap<int, ToolParameters> map{{1, psetfixture::tool(1000, 40)}, {2, tubeNut}};
    std::unique_ptr<Cycle> pset(PsetUtils::createSimplePset(QStringLiteral("Pair"), 1, 20.0, tools, map));
    ASSERT_NE(pset, nullptr);
    RotationMacStep* step = rotationAt(*pset, 0);
    // Both tools refer to the same object, so a change made through one tool's action is seen by
    // the other.
    EXPECT_EQ(step->getSpindleActionOfSpindle(1), step->getSpindleActionOfSpindle(2));
    for (int tool : {1, 2})
        EXPECT_EQ(
            pset->getCycleParameterPerSpindle(tool)->getItsCalibrationFactorsParameters().getTRunReverseDirection(), 1);
    // The index speed 30 and index torque 2 are carried over from the tool's accessory
    // configuration. Tool 1 has no tube nut and gets no such parameter object.
    const ReindexTubenutParam* reindex = pset->getCycleParameterPerSpindle(2)->getItsReindexTubenutParam();
    ASSERT_NE(reindex, nullptr);
    EXPECT_EQ(reindex->getRIndexSpeed(), 30.0);
    EXPECT_EQ(reindex->getUiIndexTorque(), 2u);
    EXPECT_EQ(pset->getCycleParameterPerSpindle(1)->getItsReindexTubenutParam(), nullptr);
}

TEST(PsetUtilsSimple, MissingToolsAndRefusals)
{
    QList<int> tools{5};
    QMap<int, ToolParameters> empty;
    // An empty map is refused before anything is inserted. A map that has entries but lacks the
    // tool is treated differently below: it gains a default record, and the pset is refused
    // because of that record.
    EXPECT_EQ(PsetUtils::createSimplePset(QStringLiteral("x"), 1, 20.0, tools, empty), nullptr);
    EXPECT_TRUE(empty.isEmpty());

    QMap<int, ToolParameters> other{{6, psetfixture::tool(1000, 40)}};
    std::unique_ptr<Cycle> refused(PsetUtils::createSimplePset(QStringLiteral("x"), 1, 20.0, tools, other));
    EXPECT_TRUE(other.contains(5)) << "a default record for tool 5";
    EXPECT_EQ(refused, nullptr) << "a default tool takes no torque";

    QMap<int, ToolParameters> map{{5, psetfixture::tool(1000, 40)}};
    // The tool was made with a maximum torque of 40: the 20.0 used in the other tests fits, 50.0
    // does not.
    EXPECT_EQ(PsetUtils::createSimplePset(QStringLiteral("x"), 1, 50.0, tools, map), nullptr) << "above the maximum";
}

TEST(PsetUtilsSimple, TwoSpeedProfile)
{
    QList<int> tools{1};
    QMap<int, ToolParameters> map{{1, psetfixture::tool(1000, 40)}};
    // The arguments 3, 300.0 and 50.0 are the number of turns, the rundown speed and the downshift
    // speed. No torque is passed, unlike for createSimplePset.
    std::unique_ptr<Cycle> pset(
        PsetUtils::createTwoSpeedSimplePset(QStringLiteral("Two"), 4, 3, 300.0, 50.0, tools, map));
    ASSERT_NE(pset, nullptr);
    // The cast result is used unchecked, so this relies on step 0 holding a tightening action.
    TighteningMotorCtrl* motor = dynamic_cast<TighteningStep*>(rotationAt(*pset, 0)->getItsSpindleAction().getFirst())
                                     ->getItsTighteningMotorCtrl();
    EXPECT_EQ(motor->getTEnumSpeedControl(), 1);
    EXPECT_EQ(motor->getRRundownSpeed(), 300.0);
    EXPECT_EQ(motor->getRDownshiftSpeed(), 50.0);
    EXPECT_EQ(motor->getUiNbTurns(), 3u);
}

} // namespace psetutilspulsetest
