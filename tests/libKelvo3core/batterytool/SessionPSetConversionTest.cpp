// The conversion of a PSet into a battery tool's linear program: the walk over the macro steps (jumps, end
// steps, steps without the tool, loops), the jog step, the rehit monitoring, the ergo stop and socket release,
// the program's header, and that the caller's PSet is left as it was.
#include "batterytool/BTSessionPSetConversion.h"

#include "conditions/MonitoringRehit.h"
#include "conditions/StopCondition.h"
#include "pset/ActionOnNOKMacStep.h"
#include "pset/Cycle.h"
#include "pset/EndMacStep.h"
#include "pset/JogStep.h"
#include "pset/JumpMacStep.h"
#include "pset/RotationMacStep.h"
#include "pset/SpindlePrgForBT.h"
#include "pset/Strategy.h"
#include "pset/SynchroMacStep.h"
#include "toolparams/RemovableAccessoryForBT.h"
#include "toolparams/ToolParameters.h"

#include "LogLevelScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sessionpsetconversiontest {
namespace {

using BatteryToolTarnDeviceManagerImplementationPkg::BTSessionPSetConversion;

// The unit and the tool have different numbers on purpose: each has its own parameter block in the
// PSet, and a mix-up of the two would go unnoticed if they were equal.
constexpr int32_t kTUNumber = 1;
constexpr int32_t kToolId = 3;

// One macro step of a test PSet: 'R' rotation for the tool ('r' for another spindle only), 'J' jump (target),
// 'E' end, 'N' action on NOK, 'S' synchronisation.
struct StepSpec {
    char kind;
    double value; // post-step delay of a rotation, target of a jump
};

// Builds the macro steps in list order. Jump targets count steps from 1, while the keys and
// iCurrentStepIdent in the tests count from 0: a jump to 4 lands on key 3.
void addSteps(Cycle& pset, const std::vector<StepSpec>& steps)
{
    for (const StepSpec& spec : steps) {
        switch (spec.kind) {
        case 'R':
        case 'r': {
            auto* rotation = new RotationMacStep();
            // "3" has to match kToolId; "2" is neither the tool nor the unit, so such a step has
            // nothing for the tool to run.
            const char* spindles = spec.kind == 'R' ? "3" : "2";
            rotation->setSEnabledSpindle(spindles);
            rotation->createSpindleAction(spindles, 0, 0);
            rotation->setRPostStepDelay(spec.value);
            rotation->setBStoreResults(true);
            // The step is handed over by pointer and not deleted here; the same holds for the
            // other kinds.
            pset.addItsMacStep(rotation);
            break;
        }
        case 'J': {
            auto* jump = new JumpMacStep();
            jump->setUiStepNumber(static_cast<uint32_t>(spec.value));
            pset.addItsMacStep(jump);
            break;
        }
        case 'E':
            pset.addItsMacStep(new EndMacStep());
            break;
        case 'N':
            pset.addItsMacStep(new ActionOnNOKMacStep());
            break;
        case 'S':
            pset.addItsMacStep(new SynchroMacStep());
            break;
        default:
            // Leaves only this function: the calling test records the failure but carries on with
            // the steps added so far.
            FAIL() << "unknown step kind " << spec.kind;
        }
    }
}

// The block now belongs to the PSet; the returned pointer is for changing its parameters and is
// valid as long as the PSet keeps it.
CycleParameterPerSpindle* addSpindle(Cycle& pset, uint32_t spindle)
{
    auto* block = new CycleParameterPerSpindle();
    block->setUiSpindleNumber(spindle);
    pset.addItsCycleParameterPerSpindle(block);
    return block;
}

// Keys of the macro steps whose actions the program holds, in program order (jog and socket release as -1).
std::vector<int32_t> programKeys(const SpindlePrgForBT& program)
{
    std::vector<int32_t> keys;
    for (const SpindleAction* action : program.getItsSpindleAction())
        keys.push_back(action->getStepKind() == 0 ? static_cast<int32_t>(action->getUiNumOfTheStep()) : -1);
    return keys;
}

// An action without a strategy or stop condition counts as having no rehit monitoring, so callers
// need not check for them.
size_t rehitCount(SpindleAction* action)
{
    Strategy* strategy = action->getStrategy();
    if (strategy == nullptr || strategy->getItsStopCondition() == nullptr)
        return 0;
    size_t count = 0;
    // The list can hold other kinds of monitoring as well, so the type of each entry is tested.
    for (MonitoringCondition* m : strategy->getItsStopCondition()->getItsAdditionalMonitoringCondition())
        count += dynamic_cast<MonitoringRehit*>(m) != nullptr ? 1 : 0;
    return count;
}

// Holds a conversion bound to one program and one tool, plus a valid PSet with a block for the
// unit and one for the tool. A test adds the steps and parameters, converts, then reads the
// program, the conversion's state and the collected messages.
class SessionPSetConversionTest : public ::testing::Test {
protected:
    SessionPSetConversionTest()
    {
        // Each message is kept as "method: text", so an expected text can also name the method
        // that logged it.
        conversion.bind(program, tool, kTUNumber, kToolId, [this](const char* method, const OMString& message) {
            messages.push_back(std::string(method) + ": " + message.str());
        });
        pset.setIId(7);
        // The tests set jog, rehit, ergo stop, socket release and curve start on the tool's block;
        // the unit's block supplies the accessory and running direction of the header.
        unitBlock = addSpindle(pset, kTUNumber);
        toolBlock = addSpindle(pset, kToolId);
    }

    bool logged(const std::string& text) const
    {
        for (const std::string& m : messages)
            if (m.find(text) != std::string::npos)
                return true;
        return false;
    }

    // (the program's own records about the missing controller characteristics are not wanted here)
    LogLevelScope quiet{Loggable::CRITICAL};
    // The program and the tool are declared before the conversion that is bound to them, so they
    // are destroyed after it.
    SpindlePrgForBT program;
    ToolParameters tool;
    BTSessionPSetConversion conversion;
    std::vector<std::string> messages;
    Cycle pset;
    CycleParameterPerSpindle* unitBlock = nullptr;
    CycleParameterPerSpindle* toolBlock = nullptr;
};

struct WalkCase {
    const char* name;
    std::vector<StepSpec> steps;
    // 1 when the walk reached its end, -1 for a jump that leaves the list or loops, -2 for a
    // rotation without the tool, 3 for an empty PSet or an action on NOK met after a rotation.
    int32_t code;
    std::vector<int32_t> keys; // program actions (keys of their macro steps), when the walk got there
    // Left empty where the delays do not matter; they are then not compared.
    std::vector<double> delays; // their post-step delays
    const char* message; // a message the walk logs, or null
};

TEST_F(SessionPSetConversionTest, WalksTheMacroStepsOfThePSet)
{
    // The last action loses its post-step delay: 0.3 and 0.4 become 0.3 and 0.0. A backward jump
    // is refused only if it meets a visited step. In the "skipped step" case the walk goes from
    // key 0 over the jump at key 1 to key 3, back to the unvisited key 2, and fails only when it
    // comes to key 3 again.
    const std::vector<WalkCase> cases = {
        {"rotation then end", {{'R', 0.3}, {'E', 0}}, 1, {0}, {0.0}, nullptr},
        {"rotation as the last step", {{'R', 0.3}}, 1, {0}, {0.0}, nullptr},
        {"two rotations", {{'R', 0.3}, {'R', 0.4}, {'E', 0}}, 1, {0, 1}, {0.3, 0.0}, nullptr},
        {"forward jump skips step 3", {{'R', 0}, {'J', 4}, {'R', 0}, {'R', 0}, {'E', 0}}, 1, {0, 3}, {}, nullptr},
        {"jump to step 1", {{'R', 0}, {'J', 1}, {'E', 0}}, -1, {0}, {}, "1 iCurrentStepIdent < 0"},
        {"jump to step 0", {{'R', 0}, {'J', 0}, {'E', 0}}, -1, {0}, {}, nullptr},
        {"jump beyond the last step", {{'R', 0}, {'J', 4}, {'E', 0}}, -1, {0}, {}, nullptr},
        {"jump back onto the walk",
         {{'R', 0}, {'R', 0}, {'J', 2}, {'E', 0}},
         -1,
         {0, 1},
         {},
         "1 Pset Id7 loops back to iCurrentStepIdent=1"},
        {"jump back to a skipped step, then loop",
         {{'R', 0}, {'J', 4}, {'R', 0}, {'J', 3}, {'E', 0}},
         -1,
         {0, 2},
         {},
         "loops back to iCurrentStepIdent=3"},
        {"no macro steps", {}, 3, {}, {}, "1 Pset Id7 iCurrentStepIdent=0 > (iNbMacStep-1)=-1"},
        {"rotation without the tool", {{'R', 0}, {'r', 0}, {'E', 0}}, -2, {0}, {}, nullptr},
        {"action on NOK before the end", {{'R', 0}, {'N', 0}, {'E', 0}}, 3, {0}, {}, "1tyEND_MAC_STEP = tTypePhase"},
        {"synchronisation is passed", {{'S', 0}, {'R', 0}}, 1, {1}, {}, "1 Unknown mac step"},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh PSet for each case. It has only the tool's block, as the walk by itself, unlike
        // convertPSet, does not need the unit's.
        Cycle walked;
        walked.setIId(7);
        addSpindle(walked, kToolId);
        addSteps(walked, c.steps);
        messages.clear();
        // All cases share one conversion and one program, so each walk has to start by dropping
        // the actions and visited steps of the one before; leftovers would show up in the keys.
        EXPECT_EQ(conversion.psetAnalysisLoop(walked), c.code);
        const std::vector<int32_t> keys = programKeys(program);
        EXPECT_EQ(std::vector<int32_t>(keys.begin(), keys.end()), c.keys);
        // Bounded by both lists, so a program that came out too short fails on its keys above
        // instead of being read past its end.
        for (size_t i = 0; i < c.delays.size() && i < program.getItsSpindleAction().getCount(); ++i)
            EXPECT_DOUBLE_EQ(program.getItsSpindleAction()[i]->getRPostStepDelay(), c.delays[i]);
        if (c.message != nullptr) {
            EXPECT_TRUE(logged(c.message)) << c.message;
        }
        // Failed walks may leave actions in the program, but it is marked complete only with code
        // 1.
        EXPECT_EQ(program.getBLastSpindlePrg(), c.code == 1);
    }
}

TEST_F(SessionPSetConversionTest, SingleStepsOutsideAWalk)
{
    // The jump back to step 1 makes this walk fail after it has visited key 0, which is the step
    // examined again below.
    addSteps(pset, {{'R', 0.3}, {'J', 1}, {'E', 0}});
    ASSERT_EQ(conversion.psetAnalysisLoop(pset), -1);
    // A step examined by itself is not a revisit of the walk before.
    conversion.state().iCurrentStepIdent = 0;
    // 0 means the step was taken and the walk could go on.
    EXPECT_EQ(conversion.psetAnalysisCurrentMacStep(pset), 0);
    EXPECT_EQ(conversion.state().itsCurrentMacStep, pset.getMacStep(0));
    EXPECT_FALSE(conversion.psetAnalysisIsLastStep(pset));
    conversion.state().iCurrentStepIdent = 2;
    // Key 2 is the end step. It gives 3 and moves the index from 2 to 4, beyond the three steps of
    // the list.
    EXPECT_EQ(conversion.psetAnalysisCurrentMacStep(pset), 3);
    EXPECT_EQ(conversion.state().iCurrentStepIdent, 4);
    // A negative index, as a refused jump can leave behind, must simply not count as the last
    // step.
    conversion.state().iCurrentStepIdent = -1;
    EXPECT_FALSE(conversion.psetAnalysisIsLastStep(pset));
}

TEST_F(SessionPSetConversionTest, ActionOnNokBeforeTheRotationsAndTheCurveStart)
{
    // Ahead of the rotations an action on NOK is logged and passed over, whereas after a rotation
    // it ends the walk.
    addSteps(pset, {{'N', 0}, {'R', 0}, {'R', 0}, {'E', 0}});
    // Step 3 of the PSet has key 2 and is the second action of the program, at index 1. The curve
    // start is therefore expected as 1, not 3.
    toolBlock->getItsCurveParameters().setIStartStep(3);
    int32_t code = 0;
    ASSERT_TRUE(conversion.convertPSet(pset, nullptr, code));
    EXPECT_EQ(code, 1);
    EXPECT_EQ(programKeys(program), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(program.getICurveStartStep(), 1);
    // The lowest and highest keys among the rotations taken; the passed step 0 does not count.
    EXPECT_EQ(conversion.state().iMinStepIdent, 1);
    EXPECT_EQ(conversion.state().iMaxStepIdent, 2);
    EXPECT_TRUE(conversion.state().bCurveStarted);
    size_t unknown = 0;
    for (const std::string& m : messages)
        unknown += m.find(" Unknown mac step") != std::string::npos ? 1 : 0;
    // Exactly one, so neither the rotations nor the end step were logged as unknown.
    EXPECT_EQ(unknown, 1u);
}

TEST_F(SessionPSetConversionTest, JogStepComesFirstUnlessTheToolHasATubeNut)
{
    addSteps(pset, {{'R', 0}, {'E', 0}});
    // This delay is set for the whole PSet, while the other jog values come from the tool's block.
    // All values differ, so two exchanged fields would be noticed.
    pset.getItsJogParameters().setRPostJogDelay(0.25);
    JogParametersPerSpindle& jog = toolBlock->getItsJogParametersPerSpindle();
    jog.setBJogEnabled(true);
    jog.setRRepetitionDelay(0.5);
    jog.setUiNumberOfRepetition(4);
    jog.setRRotationAngle(90.0);
    jog.setRStopTorque(1.5);
    jog.setRSpeed(120.0);
    jog.setRTransitionTime(0.2);
    jog.setRotationDirection(2);

    int32_t code = 0;
    ASSERT_TRUE(conversion.convertPSet(pset, nullptr, code));
    // Fatal on failure, because the actions are indexed next.
    ASSERT_EQ(program.getNbSpindleAction(), 2u);
    auto* step = dynamic_cast<JogStep*>(program.getItsSpindleAction()[0]);
    ASSERT_NE(step, nullptr);
    // Refers into the program, so it is read before the second conversion below, which rebuilds
    // the actions.
    const JogMotorCtrl& motor = *step->getItsJogMotorCtrl();
    EXPECT_DOUBLE_EQ(motor.getRPostJogDelay(), 0.25);
    EXPECT_DOUBLE_EQ(motor.getRRepetitionDelay(), 0.5);
    EXPECT_EQ(motor.getUiRepetitions(), 4u);
    EXPECT_DOUBLE_EQ(motor.getRRotationAngle(), 90.0);
    EXPECT_DOUBLE_EQ(motor.getRStopTorque(), 1.5);
    EXPECT_DOUBLE_EQ(motor.getRSpeed(), 120.0);
    EXPECT_DOUBLE_EQ(motor.getRTransitionTime(), 0.2);
    EXPECT_EQ(motor.getTEnumRotationDirection(), 2);

    // Jogging stays enabled in the PSet; the tube nut alone makes the conversion leave the jog
    // step out, so only the rotation remains.
    tool.getItsToolAccessoryConfiguration().setIsToolEquippedOfATubeNut(true);
    ASSERT_TRUE(conversion.convertPSet(pset, nullptr, code));
    EXPECT_EQ(programKeys(program), (std::vector<int32_t>{0}));
}

TEST_F(SessionPSetConversionTest, RehitGoesToTheFirstEligibleActionOfACopyOnly)
{
    addSteps(pset, {{'R', 0}, {'R', 0}, {'E', 0}});
    RehitMonitoringParameters& rehit = toolBlock->getItsRehitMonitoringParameters();
    rehit.setBRehitEnabled(true);
    rehit.setRRehitAngle(12.0);
    rehit.setRRehitThreshold(0.4);
    rehit.setRRehitTorque(2.5);
    // Copied after the rehit parameters are set, so the comparison at the end covers the PSet
    // exactly as it was handed in.
    const Cycle before(pset);

    int32_t code = 0;
    // The second round would find two monitorings, or none, if the conversion had changed the
    // caller's PSet or kept its "added" flag from the first.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(conversion.convertPSet(pset, nullptr, code));
        ASSERT_EQ(program.getNbSpindleAction(), 2u);
        EXPECT_EQ(rehitCount(program.getItsSpindleAction()[0]), 1u);
        // Both rotations could carry the monitoring, but it is added only once in a program.
        EXPECT_EQ(rehitCount(program.getItsSpindleAction()[1]), 0u);
        EXPECT_TRUE(conversion.state().bRehitAdded);
    }
    auto* monitoring = dynamic_cast<MonitoringRehit*>(program.getItsSpindleAction()[0]
                                                          ->getStrategy()
                                                          ->getItsStopCondition()
                                                          ->getItsAdditionalMonitoringCondition()
                                                          .getFirst());
    ASSERT_NE(monitoring, nullptr);
    EXPECT_DOUBLE_EQ(monitoring->getRRehitAngle(), 12.0);
    EXPECT_DOUBLE_EQ(monitoring->getRRehitThreshold(), 0.4);
    EXPECT_DOUBLE_EQ(monitoring->getRRehitTorque(), 2.5);
    // The caller's PSet has neither the monitoring nor the step flags.
    EXPECT_EQ(rehitCount(pset.getSpindleAction(0, kToolId)), 0u);
    // Compares the whole PSet, so changes elsewhere than in the first action are caught too.
    EXPECT_TRUE(pset == before);
}

TEST_F(SessionPSetConversionTest, ErgoStopAndSocketReleaseEndTheProgram)
{
    addSteps(pset, {{'R', 0}, {'E', 0}});
    toolBlock->getItsErgoStopParameters().setBErgoStopEnabled(true);
    toolBlock->getItsErgoStopParameters().setRErgoStopTime(0.7);
    SocketRelaxationParameters& release = toolBlock->getItsSocketRelaxationParameters();
    release.setBSocketRelaxationEnabled(true);
    release.setRReleaseAngle(30.0);
    toolBlock->getItsCalibrationFactorsParameters().setTRunReverseDirection(2);

    int32_t code = 0;
    ASSERT_TRUE(conversion.convertPSet(pset, nullptr, code));
    ASSERT_EQ(program.getNbSpindleAction(), 2u);
    // The stop time belongs to the rotation's action, not to the release action that follows it.
    EXPECT_DOUBLE_EQ(program.getItsSpindleAction()[0]->getRErgoStopTime(), 0.7);
    // The added release action has a step kind other than 0 and so has no macro step of its own;
    // programKeys would show it as -1.
    EXPECT_EQ(program.getItsSpindleAction()[1]->getStepKind(), 6);
    EXPECT_TRUE(program.getBLastSpindlePrg());
}

TEST_F(SessionPSetConversionTest, HeaderComesFromThePSetAndTheAccessory)
{
    addSteps(pset, {{'R', 0}, {'E', 0}});
    pset.getItsUniqueId().setFromHexString("00112233445566778899AABBCCDDEEFF");
    pset.setTLastChangeDate(TimeValue(600));
    pset.setSDescription("Front wheel");
    pset.setBRejectOnCycleAbort(true);
    // Set on the unit's block only, so the direction in the header must come from there and not
    // from the tool's block.
    unitBlock->getItsCalibrationFactorsParameters().setTRunReverseDirection(2);
    RemovableAccessoryForBT accessory;
    accessory.setUiID(5);
    UniqueIdentifier accessoryGuid;
    accessoryGuid.setFromHexString("0123456789ABCDEF0123456789ABCDEF");
    accessory.setUniqueIdentifier(accessoryGuid);

    struct AccessoryCase {
        const char* name;
        const RemovableAccessoryForBT* accessory;
        const char* psetAccessoryGuid;
        const char* text;
        int32_t id;
    };
    // A given accessory supplies its own GUID and id. If only the PSet names one, the header does
    // not repeat that GUID but gets the all-F GUID and id -1, which differs from the id 0 of no
    // accessory.
    const AccessoryCase cases[] = {
        {"accessory given", &accessory, "", "0123456789ABCDEF0123456789ABCDEF", 5},
        {"PSet names an accessory", nullptr, "FEDCBA9876543210FEDCBA9876543210", "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF",
         -1},
        {"no accessory", nullptr, "", "", 0},
    };
    for (const AccessoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew in each round because the PSet is shared; otherwise the GUID of the second case
        // would still be there in the third.
        unitBlock->getItsRemovableAccessoryGuid().setFromHexString(c.psetAccessoryGuid);
        int32_t code = 0;
        ASSERT_TRUE(conversion.convertPSet(pset, c.accessory, code));
        EXPECT_EQ(program.getSRemovableAccessoryGuid().str(), c.text);
        EXPECT_EQ(program.getIRemovableAccessoryId(), c.id);
        EXPECT_EQ(program.getSPsetGuid().str(), "00112233445566778899AABBCCDDEEFF");
        EXPECT_EQ(program.getTLastChangeDate().getTime(), 600);
        EXPECT_EQ(program.getSDescription().str(), "Front wheel");
        EXPECT_EQ(program.getIPsetId(), 7);
        EXPECT_TRUE(program.getBRejectOnCycleAbort());
        EXPECT_EQ(program.getTRunReverseDirection(), 2);
        EXPECT_TRUE(program.getBLastSpindlePrg());
    }
}

TEST_F(SessionPSetConversionTest, FailuresLeaveTheirCodeAndMessage)
{
    addSteps(pset, {{'R', 0}, {'E', 0}});
    int32_t code = 0;
    ASSERT_TRUE(conversion.convertPSet(pset, nullptr, code));
    // The single action is the baseline that shows the refused conversion below did not clear the
    // program.
    ASSERT_EQ(program.getNbSpindleAction(), 1u);

    // An invalid PSet number: nothing of the program is touched.
    pset.setIId(0);
    // The number is checked before the program is reset, so the result of the last good conversion
    // survives.
    EXPECT_FALSE(conversion.convertPSet(pset, nullptr, code));
    EXPECT_EQ(code, -1);
    EXPECT_TRUE(logged("psetAnalysisLoop: 1 Pset Id <= 0"));
    EXPECT_EQ(program.getNbSpindleAction(), 1u);

    // No per-spindle block for the tightening unit.
    pset.setIId(7);
    pset.removeItsCycleParameterPerSpindle(unitBlock);
    // A removed block no longer belongs to the PSet, so the test has to delete it. unitBlock must
    // not be used after this.
    delete unitBlock;
    // Drops the earlier messages so that the check below sees only those of the last conversion.
    messages.clear();
    EXPECT_FALSE(conversion.convertPSet(pset, nullptr, code));
    // The code was -1 before, so this call set it to 1: the walk succeeded and the conversion
    // failed afterwards. A caller has to look at the returned bool, not at the code alone.
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(logged("convertPSet: pLocalCycleParamPerSpindle is NULL"));
}

} // namespace
} // namespace sessionpsetconversiontest
