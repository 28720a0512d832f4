// The cycle factory: the target-torque check, the PSet it builds from a torque and the tools of its spindles
// (values derived from the torque, the downshift table, groups, spindle sets and shared step), its refusals,
// the interface it implements, and the fixed external tool PSet.
#include "PsetTestSupport.h"

#include "conditions/ControlTorque.h"
#include "pset/Cycle.h"
#include "pset/RotationMacStep.h"
#include "pset/SimpleCycleFactory.h"
#include "pset/Strategy.h"
#include "pset/TighteningMotorCtrl.h"
#include "pset/TighteningStep.h"
#include "tumgr/CycleFactory.h"

#include <memory>
#include <vector>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace cyclefactorytest {

using namespace psettest;

namespace {

// The PSet must have a rotation step at number 0. EXPECT_NE records a failure but doesn't stop the
// test, so callers that can't be sure of the step count assert updateNbMacStep() first.
const RotationMacStep& rotationOf(const Cycle& pset)
{
    const auto* step = dynamic_cast<const RotationMacStep*>(pset.getMacStep(0));
    EXPECT_NE(step, nullptr);
    return *step;
}

// Demands exactly one action in the rotation step, however many spindles it runs. That makes it a
// check of sharing too: with spindles 3 and 1, a factory that made one tightening step per spindle
// would give a count of 2 and fail here.
TighteningStep& tighteningOf(const Cycle& pset)
{
    const RotationMacStep& rotation = rotationOf(pset);
    EXPECT_EQ(rotation.getItsSpindleAction().getCount(), 1u);
    auto* step = dynamic_cast<TighteningStep*>(rotation.getItsSpindleAction().getFirst());
    EXPECT_NE(step, nullptr);
    return *step;
}

// Walks from the tightening step through its strategy to the stop condition. The cast succeeds
// only if that condition is a ControlTorque, so each use also checks which kind of stop condition
// the factory chose.
ControlTorque& controlOf(const Cycle& pset)
{
    auto* control = dynamic_cast<ControlTorque*>(tighteningOf(pset).getStrategy()->getItsStopCondition());
    EXPECT_NE(control, nullptr);
    return *control;
}

// Lets the case tables use vectors while the factory takes OMList. Order and duplicates are kept,
// which matters for cases such as {3, 1} and {2, 2}.
template <typename T>
OMList<T> listOf(const std::vector<T>& values)
{
    OMList<T> list;
    for (const T& v : values)
        list.add(v);
    return list;
}

// Expects a single group and returns its tools in stored order, so comparisons are sensitive to
// order. The list is held in a local so that both iterators come from the same object.
std::vector<uint32_t> toolsOfGroup(const Cycle& pset)
{
    EXPECT_EQ(pset.getItsGroupOfTools().getCount(), 1u);
    const OMList<uint32_t> tools = pset.getItsGroupOfTools().getFirst()->getListOfTools();
    return std::vector<uint32_t>(tools.begin(), tools.end());
}

} // namespace

TEST(CycleFactory, TargetTorqueCheck)
{
    registerPackages();
    const ToolParameters tool = toolOf(Kind::Cabled, 1000.0, 50.0);
    struct Case {
        double torque;
        uint32_t index;
        int32_t code;
    };
    // The rows fix the order of the checks: not positive, above the tool, low, and last the index.
    // So -1.0 with index 10 answers kTorqueNotPositive, and kIndexOutOfTable appears only for a
    // torque that passes the others. The low limit is inclusive: 0.15 * 50 = 7.5 is low, 7.51 is
    // accepted.
    const Case cases[] = {
        {50.0, 0, SimpleCycleFactory::kTorqueAccepted}, // at the maximum
        {20.0, 9, SimpleCycleFactory::kTorqueAccepted},
        {50.01, 0, SimpleCycleFactory::kTorqueAboveTool},
        {50.01, 10, SimpleCycleFactory::kTorqueAboveTool}, // above the tool before the index
        {7.5, 0, SimpleCycleFactory::kTorqueLow}, // 15 % of the maximum
        {7.51, 0, SimpleCycleFactory::kTorqueAccepted},
        {7.5, 10, SimpleCycleFactory::kTorqueLow}, // low before the index
        {0.0, 0, SimpleCycleFactory::kTorqueNotPositive},
        {-1.0, 10, SimpleCycleFactory::kTorqueNotPositive},
        {20.0, 10, SimpleCycleFactory::kIndexOutOfTable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.torque << " index " << c.index);
        EXPECT_EQ(SimpleCycleFactory::checkTargetTorque(c.torque, tool, c.index), c.code);
        std::unique_ptr<Cycle> pset(SimpleCycleFactory().createCycle(c.torque, tool, c.index, 1, "P"));
        // A low torque is a notice, not a refusal: 7.5 with index 0 still gives a PSet. The code
        // alone can't decide this, because 7.5 with index 10 also answers kTorqueLow yet builds
        // nothing, so the index is tested separately.
        const bool accepted = (c.code == SimpleCycleFactory::kTorqueAccepted
                               || c.code == SimpleCycleFactory::kTorqueLow)
                              && c.index < 10;
        EXPECT_EQ(pset != nullptr, accepted);
    }
}

TEST(CycleFactory, ValuesDerivedFromTheTargetTorqueForEveryTableIndex)
{
    registerPackages();
    const ToolParameters tool = toolOf(Kind::Cabled, 1000.0, 50.0);
    // The expected downshift percentage for each table index. With a torque of 20 it gives 8.0 for
    // indexes 0 to 7, 7.0 for index 8 and 5.0 for index 9. An index of 10 is refused, so the table
    // has ten entries.
    const double percent[] = {40, 40, 40, 40, 40, 40, 40, 40, 35, 25};
    const double torque = 20.0;
    for (uint32_t index = 0; index < 10; ++index) {
        SCOPED_TRACE(index);
        SimpleCycleFactory factory;
        // The calls go through the base interface, so the test also covers the overrides that a
        // caller holding just a CycleFactory reaches.
        CycleFactory& asInterface = factory;
        EXPECT_EQ(asInterface.getIFactoryId(), 0);
        std::unique_ptr<Cycle> pset(asInterface.createCycle(torque, tool, index, 4, "Wheel nut"));
        ASSERT_NE(pset, nullptr);
        EXPECT_EQ(pset->getSDescription(), "Wheel nut");
        EXPECT_EQ(pset->getIId(), 0);
        EXPECT_EQ(pset->getItsUniqueIvString(), "") << "number and GUID are left to the caller";
        EXPECT_EQ(toolsOfGroup(*pset), std::vector<uint32_t>{4});
        EXPECT_EQ(pset->getItsGroupOfTools().getFirst()->getSName(), "");

        ASSERT_EQ(pset->getItsCycleParameterPerSpindle().getCount(), 1u);
        const CycleParameterPerSpindle* spindle = pset->getCycleParameterPerSpindle(4);
        ASSERT_NE(spindle, nullptr);
        EXPECT_DOUBLE_EQ(spindle->getItsMeasurementControl().getRCycleStartTorque(), 2.0);
        // The limit is 1.21 times the maximum torque of 1.1 T: for 20 that is 1.21 * 22 = 26.62,
        // above the 22.0 expected for the torque monitoring below.
        EXPECT_DOUBLE_EQ(spindle->getItsMeasurementControl().getRRemoveFastenerTorqueLimit(), 1.21 * 1.1 * torque);

        ASSERT_EQ(pset->updateNbMacStep(), 1u);
        const RotationMacStep& rotation = rotationOf(*pset);
        EXPECT_TRUE(rotation.getBRejectOnTimeout());
        EXPECT_FALSE(rotation.getBContinueOnNok());
        EXPECT_FALSE(rotation.getBIgnoreNokForFinalReporting());
        EXPECT_TRUE(rotation.getBStoreResults());
        EXPECT_EQ(rotation.getRPostStepDelay(), 0.0);
        EXPECT_EQ(rotation.getSEnabledSpindle(), "4");
        ASSERT_EQ(rotation.getItsIdBroche().getCount(), 1u);
        // The spindle's entry must lead to the very object held in the step's action list, not to
        // an equal copy; the comparison is of addresses.
        EXPECT_EQ(rotation.getSpindleActionOfSpindle(4), &tighteningOf(*pset));

        const ControlTorque& control = controlOf(*pset);
        EXPECT_DOUBLE_EQ(control.getRTargetTorque(), torque);
        EXPECT_DOUBLE_EQ(control.getRAbortAngle(), 200.0);
        EXPECT_DOUBLE_EQ(control.getItsMonitoringAngle()->getRAngleThreshold(), 6.0);
        EXPECT_DOUBLE_EQ(control.getItsMonitoringAngle()->getRMaxAngle(), 100.0);
        EXPECT_DOUBLE_EQ(control.getItsMonitoringAngle()->getRMinAngle(), 10.0);
        EXPECT_DOUBLE_EQ(control.getItsMonitoringTorque()->getRMinTorque(), 18.0);
        EXPECT_DOUBLE_EQ(control.getItsMonitoringTorque()->getRMaxTorque(), 22.0);

        TighteningMotorCtrl* motor = tighteningOf(*pset).getItsTighteningMotorCtrl();
        // Of the motor values, this is the one that varies with the table index; the two speeds
        // below stay the same for all ten.
        EXPECT_DOUBLE_EQ(motor->getRDownshiftTorque(), torque * percent[index] / 100.0);
        EXPECT_DOUBLE_EQ(motor->getRDownshiftSpeed(), 30.0);
        EXPECT_DOUBLE_EQ(motor->getRRundownSpeed(), 200.0);
    }
}

TEST(CycleFactory, SeveralSpindlesShareOneTighteningStep)
{
    registerPackages();
    ToolParameters strong = toolOf(Kind::Cabled, 1000.0, 50.0);
    ToolParameters weak = toolOf(Kind::Cabled, 1000.0, 20.0);
    struct Case {
        const char* what;
        std::vector<int32_t> spindles;
        std::vector<ToolParameters*> tools;
        double torque;
        std::vector<uint32_t> group;
        OMString enabled;
        double maxTorque; // the smaller of 1.1 T and the combined tools' maximum
    };
    // With two strong tools 1.1 * 20 = 22 is below 50, so 22 stands. With the weak tool 1.1 * 19 =
    // 20.9 is cut to 20. At 20 / 1.1, about 18.18, the two bounds meet at 20. A repeated spindle
    // is listed once in the group, but twice in the enabled text, in the parameter sets and in the
    // step's entries.
    const Case cases[] = {
        {"two spindles", {3, 1}, {&strong, &strong}, 20.0, {3, 1}, "3,1", 22.0},
        {"the same spindle twice", {2, 2}, {&strong, &strong}, 20.0, {2}, "2,2", 22.0},
        {"a weaker tool bounds the maximum", {3, 1}, {&strong, &weak}, 19.0, {3, 1}, "3,1", 20.0},
        {"the bound met exactly", {1}, {&weak}, 20.0 / 1.1, {1}, "1", 20.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const OMList<int32_t> spindles = listOf(c.spindles);
        const OMList<ToolParameters*> tools = listOf(c.tools);
        // Index 8 is the 35 % entry of the downshift table, which is where the factor 0.35 in the
        // last check of this loop comes from: 20 gives 7.0 and 19 gives 6.65.
        std::unique_ptr<Cycle> pset(SimpleCycleFactory().createCycleForTools(c.torque, tools, 8, spindles, "P"));
        ASSERT_NE(pset, nullptr);
        EXPECT_EQ(toolsOfGroup(*pset), c.group);
        const RotationMacStep& rotation = rotationOf(*pset);
        EXPECT_EQ(rotation.getSEnabledSpindle(), c.enabled);
        ASSERT_EQ(pset->getItsCycleParameterPerSpindle().getCount(), c.spindles.size());
        ASSERT_EQ(rotation.getItsIdBroche().getCount(), c.spindles.size());
        auto block = pset->getItsCycleParameterPerSpindle().begin();
        auto entry = rotation.getItsIdBroche().begin();
        // Both stored lists are walked in step with the requested spindles, so the request order
        // must survive: 3 before 1, unsorted. The entry is read twice per turn and therefore
        // advances only at its second use; the count assertions above keep the iterators within
        // their lists.
        for (int32_t s : c.spindles) {
            EXPECT_EQ((*block++)->getUiSpindleNumber(), static_cast<uint32_t>(s));
            EXPECT_EQ((*entry)->getISpindleNb(), s);
            EXPECT_EQ((*entry++)->getItsSpindleAction(), &tighteningOf(*pset));
        }
        EXPECT_DOUBLE_EQ(controlOf(*pset).getItsMonitoringTorque()->getRMaxTorque(), c.maxTorque);
        EXPECT_DOUBLE_EQ(tighteningOf(*pset).getItsTighteningMotorCtrl()->getRDownshiftTorque(), c.torque * 0.35);
    }
}

TEST(CycleFactory, RefusedRequestsBuildNothing)
{
    registerPackages();
    ToolParameters strong = toolOf(Kind::Cabled, 1000.0, 50.0);
    ToolParameters weak = toolOf(Kind::Cabled, 1000.0, 20.0);
    struct Case {
        const char* what;
        std::vector<ToolParameters*> tools;
        std::vector<int32_t> spindles;
        double torque;
        uint32_t index;
    };
    // One unsuitable tool refuses the whole request: 30 suits the strong tool (50) but exceeds the
    // weak one (20). The last row shows that the index is checked even when there is no tool to
    // check it with.
    const Case cases[] = {
        {"lists of different lengths", {&strong}, {1, 2}, 20.0, 0},
        {"index beyond the table", {&strong}, {1}, 20.0, 10},
        {"second tool refuses the torque", {&strong, &weak}, {1, 2}, 30.0, 0},
        {"no torque", {&strong}, {1}, 0.0, 0},
        {"empty lists, index beyond the table", {}, {}, 20.0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const OMList<int32_t> spindles = listOf(c.spindles);
        const OMList<ToolParameters*> tools = listOf(c.tools);
        LogCapture log;
        const Cycle* pset = SimpleCycleFactory().createCycleForTools(c.torque, tools, c.index, spindles, "P");
        EXPECT_EQ(pset, nullptr);
        // Deleting null does nothing, so this has an effect only when the expectation above has
        // failed and a PSet was built after all.
        delete pset;
        EXPECT_EQ(log.text(), "") << "refusals are not logged";
    }
}

TEST(CycleFactory, EmptyListsGiveAStepWithoutSpindles)
{
    registerPackages();
    // Two empty lists have equal lengths and no tool refuses the torque, so the request is
    // accepted. The rotation step still holds its tightening step, which no spindle entry refers
    // to; controlOf() below relies on that.
    std::unique_ptr<Cycle> pset(SimpleCycleFactory().createCycleForTools(20.0, {}, 0, {}, "Empty"));
    ASSERT_NE(pset, nullptr);
    EXPECT_TRUE(toolsOfGroup(*pset).empty());
    EXPECT_TRUE(pset->getItsCycleParameterPerSpindle().isEmpty());
    EXPECT_EQ(rotationOf(*pset).getSEnabledSpindle(), "");
    EXPECT_TRUE(rotationOf(*pset).getItsIdBroche().isEmpty());
    const ToolParameters defaults;
    // The bound is computed from a default ToolParameters instead of being written as a number, so
    // the test follows a change of those defaults. 22.0 is 1.1 * 20.
    const double expected = 22.0 < defaults.getToolMaximumTorque() ? 22.0 : defaults.getToolMaximumTorque();
    EXPECT_DOUBLE_EQ(controlOf(*pset).getItsMonitoringTorque()->getRMaxTorque(), expected)
        << "bounded by default tool parameters";
}

TEST(CycleFactory, ExternalToolPset)
{
    registerPackages();
    // The list fills the tool group, while the second argument picks the one spindle that gets
    // parameters and runs the step. Tool 5 is therefore in the group but not in the enabled text.
    std::unique_ptr<Cycle> pset(SimpleCycleFactory::createExternalToolCycle({3, 5}, 3));
    ASSERT_NE(pset, nullptr);
    EXPECT_EQ(pset->getSDescription(), "External Tool");
    EXPECT_EQ(toolsOfGroup(*pset), (std::vector<uint32_t>{3, 5}));
    ASSERT_NE(pset->getCycleParameterPerSpindle(3), nullptr);
    ASSERT_EQ(pset->updateNbMacStep(), 1u);
    const RotationMacStep& rotation = rotationOf(*pset);
    EXPECT_EQ(rotation.getSComment(), "Step1");
    EXPECT_EQ(rotation.getSEnabledSpindle(), "3");
    EXPECT_TRUE(rotation.getBStoreResults());
    EXPECT_EQ(pset->getStepKindOfSpindle(0, 3), 8);
    struct Value {
        int32_t id;
        double expected;
    };
    for (const Value& v : {Value{543, 9.0}, Value{414, 10.0}, Value{542, 11.0}, Value{512, 5.0}}) {
        SCOPED_TRACE(v.id);
        // Starts at a value that none of the rows expects, so a call that returned true without
        // writing a result would be noticed.
        double value = -1.0;
        EXPECT_TRUE(pset->getParameterValue(0, 3, v.id, value));
        EXPECT_EQ(value, v.expected);
    }
    // Starts false so that the true expected below must come from the call. The return value says
    // whether there is an external tool step, and the argument whether the PSet around it has the
    // right form.
    bool valid = false;
    EXPECT_TRUE(pset->hasExternalToolStep(valid));
    EXPECT_TRUE(valid) << "one step, one group, on its first tool";
}

} // namespace cyclefactorytest
