/*
 * Covers how PsetUtils fills a rotation step with a spindle action, picks its rotation direction,
 * sets a two speed tightening and derives limits from a tool. Steps are mostly built on their own
 * and handed over together with a Cycle whose blocks supply the run direction flags. The later
 * tests call the value functions directly, including their null inputs and rounding.
 */
#include "LogCapture.h"
#include "PsetFixture.h"

#include "pset/EndMacStep.h"
#include "pset/SpindleActionWithMotorCtrl.h"
#include "pset/TighteningStep.h"
#include "toolparams/RemovableAccessory.h"
#include "utils/PsetUtils.h"

#include <gtest/gtest.h>

namespace psetutilsrotationtest {
using namespace psetfixture;

// The action must be one with a motor control; for another kind the cast gives null and the
// dereference fails.
int directionOf(SpindleAction* action)
{
    return dynamic_cast<SpindleActionWithMotorCtrl*>(action)->getMotorCtrl()->getTEnumRotationDirection();
}

// The direction a new tightening and a new loosening action of tools 3 and 1 get.
std::pair<int, int> directions(Cycle& pset, const ToolParameters& tool)
{
    // Both steps are local, so the directions are read out as plain numbers before the steps and
    // their actions go away. Kind 0 is the tightening, kind 2 the loosening.
    RotationMacStep tightening;
    PsetUtils::addRotationMacStep(&pset, &tightening, 0, tool, {3, 1});
    RotationMacStep loosening;
    PsetUtils::addRotationMacStep(&pset, &loosening, 2, tool, {3, 1});
    return {directionOf(tightening.getItsSpindleAction().getFirst()),
            directionOf(loosening.getItsSpindleAction().getFirst())};
}

TEST(PsetUtilsRotation, OneActionSharedByTheToolsOfTheStep)
{
    Cycle pset;
    ToolParameters tool = psetfixture::tool(1000, 40);
    RotationMacStep step;
    // The step number has to be set before the call, because the new action takes it over from the
    // step. The enabled text "9" is a marker that matches neither tool, so any rewrite by the call
    // would show.
    step.setNumOfTheStep(4);
    step.setSEnabledSpindle(OMString("9"));
    PsetUtils::addRotationMacStep(&pset, &step, 0, tool, {3, 1});
    ASSERT_EQ(step.getItsSpindleAction().getCount(), 1u);
    SpindleAction* action = step.getItsSpindleAction().getFirst();
    EXPECT_EQ(action->getStepKind(), 0);
    EXPECT_EQ(action->getUiNumOfTheStep(), 4u);
    // The references keep the order of the list passed in, 3 before 1, and are not sorted.
    EXPECT_EQ(referencesOf(&step), (QList<int>{3, 1}));
    EXPECT_EQ(step.getSpindleActionOfSpindle(1), action);
    EXPECT_EQ(enabledOf(&step), QStringLiteral("9")) << "the caller sets the text";

    for (int kind : {1, 4, 8, 10}) {
        RotationMacStep other;
        PsetUtils::addRotationMacStep(&pset, &other, kind, tool, {2});
        ASSERT_EQ(other.getItsSpindleAction().getCount(), 1u) << kind;
        EXPECT_EQ(other.getItsSpindleAction().getFirst()->getStepKind(), kind);
    }
    // Kind 3 has no action to create: the call logs an error and leaves the step without action or
    // references.
    RotationMacStep jog;
    LogCapture log;
    PsetUtils::addRotationMacStep(&pset, &jog, 3, tool, {2});
    EXPECT_TRUE(log.contains(" error : default case : iRotationMacStepType : 3")) << log.text();
    EXPECT_TRUE(jog.getItsSpindleAction().isEmpty());
    EXPECT_TRUE(jog.getItsIdBroche().isEmpty());
}

TEST(PsetUtilsRotation, DirectionsFromTheTubeNutOrTheFirstBlock)
{
    ToolParameters tubeNut = psetfixture::tool(1000, 40);
    // The block's flag 1 alone would give (0, 1), as the plain tool shows below. The tube nut with
    // motor and output in the same direction turns this into (1, 0).
    tubeNut.getItsToolCharacteristics().setIsMotorAndOutputInSameDirection(true);
    tubeNut.getItsToolAccessoryConfiguration().setIsToolEquippedOfATubeNut(true);
    Cycle reversed;
    addBlock(reversed, 1)->getItsCalibrationFactorsParameters().setTRunReverseDirection(1);
    EXPECT_EQ(directions(reversed, tubeNut), std::make_pair(1, 0)) << "the tube nut wins over the blocks";

    ToolParameters plain = psetfixture::tool(1000, 40);
    EXPECT_EQ(directions(reversed, plain), std::make_pair(0, 1));
    Cycle forward;
    // Block 3 is added first and tool 3 is also listed first, yet the flag 0 of block 1 decides.
    // Going by insertion or list order would give (0, 1) instead.
    addBlock(forward, 3)->getItsCalibrationFactorsParameters().setTRunReverseDirection(1);
    addBlock(forward, 1)->getItsCalibrationFactorsParameters().setTRunReverseDirection(0);
    EXPECT_EQ(directions(forward, plain), std::make_pair(1, 0)) << "the smallest tool number decides";
    Cycle none;
    // This block leaves its flag at the default, and the result is the same as with flag 1.
    addBlock(none, 8);
    EXPECT_EQ(directions(none, plain), std::make_pair(0, 1));
}

TEST(PsetUtilsRotation, TwoSpeedTighteningOnTheFirstStep)
{
    Cycle pset;
    RotationMacStep* step = addRotation(pset, {{1}});
    EXPECT_TRUE(PsetUtils::setTwoSpeedTightening(&pset, 3, 250.0, 40.0));
    TighteningMotorCtrl* motor
        = dynamic_cast<TighteningStep*>(step->getItsSpindleAction().getFirst())->getItsTighteningMotorCtrl();
    EXPECT_EQ(motor->getTEnumSpeedControl(), 1);
    EXPECT_EQ(motor->getRRundownSpeed(), 250.0);
    EXPECT_EQ(motor->getRDownshiftSpeed(), 40.0);
    EXPECT_EQ(motor->getUiNbTurns(), 3u);

    // Only the first step is considered: the tightening behind the end step is not searched for,
    // and the call fails.
    Cycle endFirst;
    addEnd(endFirst);
    addRotation(endFirst, {{1}});
    EXPECT_FALSE(PsetUtils::setTwoSpeedTightening(&endFirst, 3, 250.0, 40.0));
    Cycle loosening;
    addRotation(loosening, {{1}}, 2);
    EXPECT_FALSE(PsetUtils::setTwoSpeedTightening(&loosening, 3, 250.0, 40.0));
    EXPECT_FALSE(PsetUtils::setTwoSpeedTightening(nullptr, 3, 250.0, 40.0));
}

TEST(PsetUtilsRotation, ToolDerivedValues)
{
    // The output speed is the tool speed divided by the gear factor: 1200 / 2.0 = 600 with true,
    // and the low voltage speed 900 / 2.0 = 450 with false. The assertion on the factor keeps a
    // wrong gear ratio from being mistaken for a wrong division.
    ToolParameters geared = psetfixture::tool(1200, 40);
    geared.getItsToolCharacteristics().setRToolMaximumSpeedLowVoltage(900);
    geared.getItsToolAccessoryConfiguration().setIsToolEquippedOfATubeNut(true);
    geared.getItsToolAccessoryConfiguration().setRGearRatio(2.0);
    ASSERT_EQ(geared.getOutputGearFactor(true), 2.0);
    EXPECT_EQ(PsetUtils::getToolMaximumValueOnOutput(&geared, true), 600.0);
    EXPECT_EQ(PsetUtils::getToolMaximumValueOnOutput(&geared, false), 450.0);
    EXPECT_EQ(PsetUtils::getToolMaximumValueOnOutput(nullptr, true), -1.0);

    struct Case {
        int family;
        double limit;
    };
    // Families 6 and 8 have limits of their own; family 3 gets 99999, the same value as a null
    // tool.
    for (const Case& c : {Case{6, 65535}, Case{8, 9999}, Case{3, 99999}}) {
        ToolParameters tool;
        tool.getItsToolCharacteristics().setTToolFamily(c.family);
        EXPECT_EQ(PsetUtils::getAngleLimitForTool(&tool), c.limit) << c.family;
    }
    EXPECT_EQ(PsetUtils::getAngleLimitForTool(nullptr), 99999.0);

    EXPECT_DOUBLE_EQ(PsetUtils::applyPercentage(200, 12.5), 25.0);
    // The result is rounded to one decimal: 2 * 33 / 100 = 0.66 becomes 0.7, and 5 * 1 / 100 =
    // 0.05 becomes 0.1.
    EXPECT_DOUBLE_EQ(PsetUtils::applyPercentage(2, 33), 0.7);
    EXPECT_DOUBLE_EQ(PsetUtils::applyPercentage(5, 1), 0.1) << "halves away from zero";
    EXPECT_DOUBLE_EQ(PsetUtils::applyPercentage(-5, 1), -0.1);

    bool same = false;
    bool tubeNut = false;
    bool unused = false;
    // Starts at a value that neither call is expected to return, so a direction left unwritten
    // would be noticed.
    int direction = 7;
    // The extra parentheses are needed: without them the line would declare a function instead of
    // an object.
    ToolParameters removable((RemovableAccessory()));
    removable.getItsRemovableAccessory()->setBIsTubeNutAccessory(true);
    removable.getItsRemovableAccessory()->setTRotationDirection(1);
    removable.getItsToolCharacteristics().setIsMotorAndOutputInSameDirection(false);
    PsetUtils::getTubeNutDirection(&removable, same, tubeNut, unused, direction);
    EXPECT_FALSE(same);
    EXPECT_TRUE(tubeNut);
    EXPECT_EQ(direction, 1);
    // The direction still holds 1 from the call before, so -1 proves that it is overwritten and
    // not just left alone.
    PsetUtils::getTubeNutDirection(&geared, same, tubeNut, unused, direction);
    EXPECT_TRUE(tubeNut);
    EXPECT_EQ(direction, -1) << "a fixed tube nut has no accessory direction";
}

} // namespace psetutilsrotationtest
