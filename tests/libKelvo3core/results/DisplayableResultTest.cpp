/*
 * Checks which report, torque and angle a DisplayableResult takes from its source. One test builds
 * it from a single step result and walks through sensor combinations. The other builds it from a
 * whole Result whose action goes from tightening to loosening to batch increment, so its blocks
 * depend on their order.
 */
#include "ResultsTestSupport.h"

#include "results/DisplayableResult.h"
#include "results/LooseningResult.h"

#include <gtest/gtest.h>

using namespace resultstest;

namespace {

// The two sensor pairs hold different values, so a caller can tell which pair was picked. The
// numbers are exact in binary, which lets the float fields be compared with double literals by
// EXPECT_EQ.
TighteningStepResultBySpindle stepWithSensors(int32_t controlSensor, int32_t secondSensorMode)
{
    TighteningStepResultBySpindle stepResult(1);
    stepResult.setTighteningReportStatus(-1);
    SpindleActionResult& values = stepResult.getItsSpindleActionResult();
    values.setRTorque(10.5f);
    values.setRAngle(90.25f);
    values.setRTorqueAdditionalSensor(11.5f);
    values.setRAngleAdditionalSensor(91.75f);
    values.setTEnumControlSensor(controlSensor);
    values.setTEnumSecondSensorMode(secondSensorMode);
    return stepResult;
}

} // namespace

TEST(DisplayableResult, SensorRuleOfAStepResult)
{
    // Control sensor 1 selects the main pair, the other sensors listed select the additional one,
    // and mode 1 swaps the choice: {1, 1} shows 11.5 and 91.75, {2, 1} shows 10.5 and 90.25.
    struct Case {
        int32_t controlSensor, mode;
        double torque, angle;
    } cases[] = {{1, 0, 10.5, 90.25}, {1, 1, 11.5, 91.75}, {1, 2, 10.5, 90.25},
                 {2, 0, 11.5, 91.75}, {2, 1, 10.5, 90.25}, {0, 0, 11.5, 91.75}};
    for (const Case& c : cases) {
        const DisplayableResult shown(stepWithSensors(c.controlSensor, c.mode));
        EXPECT_EQ(shown.getReport(), -1);
        EXPECT_EQ(shown.getTorque(), c.torque) << c.controlSensor << " " << c.mode;
        EXPECT_EQ(shown.getAngle(), c.angle) << c.controlSensor << " " << c.mode;
    }
    const DisplayableResult values(1, 2.5, 3.5);
    EXPECT_EQ(values.getReport(), 1);
    EXPECT_EQ(values.getTorque(), 2.5);
    EXPECT_EQ(values.getAngle(), 3.5);
}

TEST(DisplayableResult, ChosenByTheKindOfTheResult)
{
    Result result;
    fillResult(result);
    // Spindle 1: report of its spindle result, values of its last executed step result (shown sensor pair).
    const TighteningStepResultBySpindle* last = result.getTighteningResult()->findItsLastExecutedStepResultBySpindle(1);
    const DisplayableResult tightened(result, 1);
    EXPECT_EQ(tightened.getReport(), 1);
    EXPECT_EQ(tightened.getTorque(), DisplayableResult(*last).getTorque());
    EXPECT_EQ(tightened.getAngle(), DisplayableResult(*last).getAngle());
    // Keeps the two comparisons above from passing merely as zero equal to zero.
    EXPECT_NE(tightened.getTorque(), 0.0);

    // A spindle with a spindle result but no last executed step result shows nothing.
    result.getTighteningResult()->removeItsLastExecutedStepResultBySpindle(2u);
    const DisplayableResult noStep(result, 2);
    EXPECT_EQ(noStep.getReport(), 0);
    EXPECT_EQ(noStep.getTorque(), 0.0);
    EXPECT_EQ(noStep.getAngle(), 0.0);

    // From here the loosening result is the action result, so the step pointer taken above is no
    // longer used.
    LooseningResult* loosening = result.newItsLooseningResult();
    LooseningResultBySpindle* spindle = loosening->newItsLooseningResultBySpindle();
    spindle->setISpindleID(3);
    spindle->getItsRunReverseReport().setBRunReverseDone(true);
    spindle->getItsRunReverseReport().setRTorque(7.5);
    spindle->getItsRunReverseReport().setRAngle(-720.0);
    const DisplayableResult loosened(result, 3);
    EXPECT_EQ(loosened.getReport(), 1);
    EXPECT_EQ(loosened.getTorque(), 7.5);
    EXPECT_EQ(loosened.getAngle(), -720.0);
    spindle->getItsRunReverseReport().setBRunReverseDone(false);
    // The report follows the done flag, and a spindle without a loosening record shows zero.
    EXPECT_EQ(DisplayableResult(result, 3).getReport(), 0);
    EXPECT_EQ(DisplayableResult(result, 4).getTorque(), 0.0);

    result.newItsBatchIncrementResult();
    const DisplayableResult batch(result, 1);
    EXPECT_EQ(batch.getReport(), 0);
    EXPECT_EQ(batch.getTorque(), 0.0);
    EXPECT_EQ(batch.getAngle(), 0.0);
}
