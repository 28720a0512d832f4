/*
 * Follows second sensor monitorings through PsetUtils: cloning and restoring one on a stop
 * condition, finding the one that represents a step or a whole pset, and spreading a model over
 * the tools of a step. The helpers reach the stop condition through a tool's spindle action, so
 * tools that share an action also share its monitorings. Ownership matters throughout, because
 * stop conditions hold raw pointers.
 */
#include "LogCapture.h"
#include "LogLevelScope.h"
#include "PsetFixture.h"

#include "conditions/Monitoring2ndSensor.h"
#include "conditions/StopCondition.h"
#include "pset/Strategy.h"
#include "utils/PsetUtils.h"

#include <gtest/gtest.h>

namespace psetutilssecondsensortest {
using namespace psetfixture;

// The tool must have an action in this step, as no pointer on the way is checked.
StopCondition* stopOf(RotationMacStep* step, int tool)
{
    return step->getSpindleActionOfSpindle(tool)->getStrategy()->getItsStopCondition();
}

Monitoring2ndSensor* addSecondSensor(StopCondition* stop, int mode, int source = 1)
{
    auto* monitoring = new Monitoring2ndSensor();
    monitoring->setEMode(mode);
    monitoring->setESource(source);
    stop->addItsAdditionalMonitoringCondition(monitoring);
    return monitoring;
}

// Counts instead of using the find call, which returns a single monitoring and would hide a
// duplicate.
int secondSensorCount(StopCondition* stop)
{
    int count = 0;
    for (MonitoringCondition* m : stop->getItsAdditionalMonitoringCondition())
        if (m->getType() == MONITORING_2ND_SENSOR)
            ++count;
    return count;
}

TEST(PsetUtilsSecondSensor, CloneAndRestore)
{
    Cycle pset;
    StopCondition* stop = stopOf(addRotation(pset, {{1}}), 1);
    {
        // The level is opened up to DEBUG1 before the clone call so that its message about the
        // missing monitoring can reach the capture. The inner block ends both helpers before the
        // rest of the test.
        LogLevelScope everything(Loggable::DEBUG1);
        LogCapture log;
        EXPECT_EQ(PsetUtils::cloneMonitoring(stop, MONITORING_2ND_SENSOR), nullptr);
        EXPECT_TRUE(log.contains(" pMonitoringCondition is NULL !")) << log.text();
    }
    Monitoring2ndSensor* held = addSecondSensor(stop, 2);
    std::unique_ptr<MonitoringCondition> copy(PsetUtils::cloneMonitoring(stop, MONITORING_2ND_SENSOR));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), held);
    EXPECT_EQ(dynamic_cast<Monitoring2ndSensor*>(copy.get())->getEMode(), 2);

    // The stop condition keeps this very pointer, so the unique_ptr has to give it up first;
    // otherwise it would delete an object still in use. The count stays at 1 because the restored
    // copy takes the place of the held one, and held must not be used from here on.
    MonitoringCondition* restored = copy.release();
    PsetUtils::restoreMonitoring(stop, restored, MONITORING_2ND_SENSOR);
    EXPECT_EQ(secondSensorCount(stop), 1);
    EXPECT_EQ(stop->findItsAdditionalMonitoringCondition(MONITORING_2ND_SENSOR), restored);

    // Two of the type: the first goes, the copy is not added.
    addSecondSensor(stop, 1);
    // Ownership stays with the unique_ptr this time, since the copy is expected not to be taken
    // over. Two monitorings minus the removed one leave 1, and the one found is not the spare.
    std::unique_ptr<MonitoringCondition> spare(new Monitoring2ndSensor());
    PsetUtils::restoreMonitoring(stop, spare.get(), MONITORING_2ND_SENSOR);
    EXPECT_EQ(secondSensorCount(stop), 1);
    EXPECT_NE(stop->findItsAdditionalMonitoringCondition(MONITORING_2ND_SENSOR), spare.get());
}

TEST(PsetUtilsSecondSensor, TheFirstToolWithAnActionDecidesTheStep)
{
    Cycle pset;
    RotationMacStep* step = addRotation(pset, {{3}, {5}});
    addSecondSensor(stopOf(step, 5), 2);
    bool found = false;
    // Tool 7 has no action and is skipped. Tool 3 has one without a monitoring, so the search
    // stops there with null and never gets to tool 5. The found flag thus reports an action, not a
    // monitoring.
    EXPECT_EQ(PsetUtils::findFirstSecondSensorMonitoringForStep(step, {7, 3, 5}, found), nullptr);
    EXPECT_TRUE(found);
    Monitoring2ndSensor* five = PsetUtils::findFirstSecondSensorMonitoringForStep(step, {5, 3}, found);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->getEMode(), 2);
    // The flag is still true from the call before, so false here shows that it is reset for a step
    // without actions.
    EXPECT_EQ(PsetUtils::findFirstSecondSensorMonitoringForStep(addEnd(pset), {5}, found), nullptr);
    EXPECT_FALSE(found);
}

TEST(PsetUtilsSecondSensor, FirstOfThePsetWithOrWithoutAMode)
{
    struct Case {
        int firstMode;
        int secondMode;
        bool modeRequired;
        int expectedStep;
    };
    // The expected step is 0 for the first rotation and 1 for the second; the end step between
    // them is not counted. With modes 0 and 2, requiring a mode passes over the first, while not
    // requiring one returns it at once.
    const Case cases[] = {
        {0, 2, true, 1}, // the first with a mode
        {0, 0, true, 1}, // none has one: the last found
        {0, 2, false, 0}, // any mode: the first
    };
    for (const Case& c : cases) {
        Cycle pset;
        RotationMacStep* first = addRotation(pset, {{1}});
        addEnd(pset);
        RotationMacStep* second = addRotation(pset, {{1}}, 4);
        Monitoring2ndSensor* mFirst = addSecondSensor(stopOf(first, 1), c.firstMode);
        Monitoring2ndSensor* mSecond = addSecondSensor(stopOf(second, 1), c.secondMode);
        bool found = false;
        bool nonPrevailing = false;
        Monitoring2ndSensor* result = PsetUtils::findFirstSecondSensorMonitoring(&pset, {1}, found, c.modeRequired,
                                                                                 nonPrevailing);
        EXPECT_EQ(result, c.expectedStep == 0 ? mFirst : mSecond) << c.firstMode << c.secondMode << c.modeRequired;
        EXPECT_TRUE(found);
        EXPECT_TRUE(nonPrevailing) << "the tightening step is not prevailing";
    }
    // Both flags start as true so that the null pset must actively clear them.
    bool found = true;
    bool nonPrevailing = true;
    EXPECT_EQ(PsetUtils::findFirstSecondSensorMonitoring(nullptr, {1}, found, true, nonPrevailing), nullptr);
    EXPECT_FALSE(found);
    EXPECT_FALSE(nonPrevailing);
}

TEST(PsetUtilsSecondSensor, UpdateSpreadsTheModelOverTheListedTools)
{
    Cycle pset;
    // Tools 2 and 3 share one action, so an update done tool by tool comes to the same stop
    // condition twice and must still leave one monitoring there.
    RotationMacStep* step = addRotation(pset, {{1}, {2, 3}});
    // Adds a kind 4 action by hand to get a step that mixes kinds. Tool 4 is bound through
    // getLast(), which is right only while this action is the last one added.
    step->addItsSpindleAction(RotationMacStep::newSpindleActionOfKind(4, 0));
    IdBroche* prevailing = step->newItsIdBroche();
    prevailing->setISpindleNb(4);
    prevailing->setItsSpindleAction(step->getItsSpindleAction().getLast());
    // The model is the monitoring the step already holds for tool 1.
    Monitoring2ndSensor* model = addSecondSensor(stopOf(step, 1), 1, 2);
    // The model belongs to the step being updated, so its mode 1 and source 2 must still reach
    // tools 2 and 4 after tool 1 has been handled. The checks below look each monitoring up again
    // and do not go through the model. Tool 9 has no action and is passed over.
    PsetUtils::updateSecondSensorMonitoringForOneStep(step, {1, 2, 3, 4, 9}, model, nullptr, false);
    for (int tool : {1, 2, 4}) {
        StopCondition* stop = stopOf(step, tool);
        ASSERT_EQ(secondSensorCount(stop), 1) << tool;
        auto* monitoring = dynamic_cast<Monitoring2ndSensor*>(
            stop->findItsAdditionalMonitoringCondition(MONITORING_2ND_SENSOR));
        EXPECT_EQ(monitoring->getEMode(), tool == 4 ? 0 : 1) << "a prevailing step runs without mode 1";
        EXPECT_EQ(monitoring->getESource(), 2);
    }
    // A null model means removal from the listed tools.
    PsetUtils::updateSecondSensorMonitoringForOneStep(step, {1, 2, 4}, nullptr, nullptr, false);
    for (int tool : {1, 2, 4})
        EXPECT_EQ(secondSensorCount(stopOf(step, tool)), 0) << tool;
}

} // namespace psetutilssecondsensortest
