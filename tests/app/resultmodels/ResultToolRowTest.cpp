// The line of a result: built from real tightening, loosening and batch results, its monitored values through
// the sensor mapping, its column values for the display and the row filters, its PSet limits and the "---" of a
// limit column, decided by the line's own value (also on two threads at once), its PSet targets read from the
// stored PSet markup, and the summary of its result and spindle.
// First, so that the logger's member named emit is declared before Qt defines its keyword.
#include "utils/AppLog.h"

#include "database/StoredForms.h"
#include "resultitems/CommonResultDataStruct.h"
#include "resultmodels/PsetDataStruct.h"
#include "resultmodels/ResultDataStruct.h"
#include "resultmodels/ResultToolRow.h"

#include "LogCapture.h"
#include "LogLevelScope.h"
#include "ResultRowTestSupport.h"
#include "TimeZone.h"

#include "results/BatchDecrementResult.h"
#include "results/BatchIncrementResult.h"
#include "results/LooseningResult.h"
#include "results/LooseningResultBySpindle.h"
#include "results/SpindleParams.h"
#include "results/TighteningResultBySpindle.h"

#include <QDateTime>
#include <QVariantList>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace resulttoolrowtest {

using namespace resultrowtest;

namespace {

// Builds the form in which a measured value leaves a row: a list of the value and then its trend.
// A comparison with a list checks both parts, so a right value with a wrong trend still fails.
QVariant pair(double value, int trend)
{
    return QVariant(QVariantList{QVariant(value), QVariant(trend)});
}

// Takes the column as an int, so that loops and case tables can hold plain numbers; the cast back
// to the enum is made here and in filterColumn.
QVariant column(const ResultToolRow& row, int c)
{
    return row.data(static_cast<Enum_ProfileColumn>(c));
}

// Asks the value the row filters work on. It goes through filterData, which answers differently
// from data for some columns, so the two helpers are not interchangeable.
QVariant filterColumn(const ResultToolRow& row, int c)
{
    return row.filterData(static_cast<Enum_ProfileColumn>(c));
}

// A default-constructed QVariant has no value. It is the expected answer of a column with nothing
// to show, as distinct from a shown 0 or -1.
const QVariant kInvalid;
const QVariant kDashes(QStringLiteral("---"));

} // namespace

TEST(ResultToolRow, NewRowHasOnlyTheAlwaysShownValues)
{
    const ResultToolRow row;
    EXPECT_EQ(row.rowType, -1);
    EXPECT_EQ(static_cast<int>(row.controlSensor), -1);
    EXPECT_EQ(static_cast<int>(row.secondSensorMode), 0);
    EXPECT_TRUE(row.psetChangeDateTime.isNull());
    // The loop needs the enum to number the value columns without a gap from the angle trend to
    // the pulse trend; a column moved out of this range would no longer be checked.
    for (int c = PROFILE_COL_ANGLE_TREND; c <= PROFILE_COL_PULSE_TREND; ++c) {
        SCOPED_TRACE(c);
        // Angle, torque and pulse count are shown even on an unfilled row, as 0 with the trend -1.
        // For the other columns in this range a trend of -1 means no value.
        const bool shown = c == PROFILE_COL_ANGLE_TREND || c == PROFILE_COL_TORQUE_TREND
                           || c == PROFILE_COL_PULSE_TREND;
        EXPECT_EQ(column(row, c), shown ? pair(0.0, -1) : kInvalid);
    }
    // The level is opened to DEBUG1 before the capture, because the empty log expected below
    // proves silence only if a debug message would have been let through.
    LogLevelScope level(Loggable::DEBUG1);
    LogCapture log;
    // The monitoring indices run from 0 to 19, so 20 and -1 are the nearest ones outside.
    // monitoringValue answers them with no value and without a message, unlike the limit methods,
    // which log a wrong index.
    EXPECT_EQ(row.monitoringValue(20), kInvalid);
    EXPECT_EQ(row.monitoringValue(-1), kInvalid);
    EXPECT_EQ(log.text(), "");
}

TEST(ResultToolRow, StepLinesFromATightening)
{
    TighteningFixture t;
    // Spindle 1 ran steps 0 and 1 (the last); spindle 2 ran step 0 and has no last executed step.
    TighteningStepResultBySpindle* first = t.addStep(0, 0, 1, false);
    // The first argument is the step's index from 0, the third its spindle, and the flag marks the
    // last executed step. Index 1 here becomes step 2 in the row.
    TighteningStepResultBySpindle* last = t.addStep(1, 0, 1, true);
    TighteningStepResultBySpindle* orphan = t.addStep(0, 0, 2, false);
    // A reference into the step's own result: the setters below change what the fill reads from
    // last.
    SpindleActionResult& v = last->getItsSpindleActionResult();
    v.setTEnumStopSource(4);
    v.setTEnumStepStrategy(5);
    v.setTEnumStepControl(3);
    v.setTEnumControlSensor(1);
    v.setTEnumSecondSensorMode(2);
    v.setIPulseCount(-1);
    v.getItsSpindleActionTrend().setTEnumPulseCount(2);
    v.setRZeroTorqueAngle(7.5f);
    v.getItsSpindleActionTrend().setTEnumAngleTrend(2);
    // These numbers are exact in binary, so they survive the way from float to double and can be
    // compared with EXPECT_EQ. A value such as 0.1f would not equal 0.1 after the conversion.
    v.setRTorqueOffset(0.25f);
    v.setRMinTorque(1.5f);
    v.setRMaxTorque(9.5f);
    v.setRMeanTorque(4.75f);
    last->setTighteningReportStatus(-1);
    // Gives the first step the numbered values that the table further down expects; the last step
    // keeps the few set one by one above.
    fillAllValues(first->getItsSpindleActionResult());

    ResultToolRow row;
    row.fill(last, t.tightening, t.result.get(), &t.common, false);
    EXPECT_EQ(row.rowType, 1);
    EXPECT_TRUE(row.isVisible);
    EXPECT_EQ(row.step, 2);
    EXPECT_EQ(row.iSpindleId, 1);
    // No spindle result is added in this test, and the spindle status reads -3. The step status
    // comes from the report status set on the step itself.
    EXPECT_EQ(row.spindleStatus, -3);
    EXPECT_EQ(row.stepStatus, -1);
    EXPECT_EQ(row.stopSource, 4);
    EXPECT_EQ(row.stepStrategy, 5);
    EXPECT_EQ(row.stepControl, 3);
    EXPECT_EQ(row.controlSensor, SENSOR_EMBEDDED);
    EXPECT_EQ(row.secondSensorMode, SECOND_SENSOR_COMPARED);
    EXPECT_TRUE(row.isLastStep);
    // The row keeps the address of the common part, not a copy, so that part has to outlive the
    // row and later changes to it show in the row's columns.
    EXPECT_EQ(row.psCommonResultPart, &t.common);
    EXPECT_EQ(row.torqueOffset, 0.25);
    EXPECT_EQ(row.minTorque, 1.5);
    EXPECT_EQ(row.maxTorque, 9.5);
    EXPECT_EQ(row.meanTorque, 4.75);
    // A pulse count of -1 reads 0; the zero-torque angle has no trend unless the step control is 9.
    EXPECT_EQ(column(row, PROFILE_COL_PULSE_TREND), pair(0.0, 2));
    EXPECT_EQ(column(row, PROFILE_COL_ZERO_T_ANGLE), kInvalid);
    EXPECT_EQ(column(row, PROFILE_COL_A0_TORQUE_RATE), kInvalid);
    EXPECT_EQ(column(row, PROFILE_COL_INFORMATION), 4);
    EXPECT_EQ(column(row, PROFILE_COL_STEP_STATUS), -1);
    // A spindle status of -3 gives the column no value, whereas the step status of -1 just above
    // is a real status and is shown as it is.
    EXPECT_EQ(column(row, PROFILE_COL_TOOL_STATUS), kInvalid);
    EXPECT_EQ(column(row, PROFILE_COL_LAST_STEP), true);
    EXPECT_EQ(column(row, PROFILE_COL_TORQUE_OFFSET), 0.25);

    // Every value of the table, each with its own trend (index i has the value 10 + i and the trend i % 4 + 1,
    // the step control 9 gives indices 17 and 18 the angle's and the torque rate's trends).
    ResultToolRow all;
    // The step control is not among the arguments of fillMeasuredValues, so it is set on the row
    // itself. With another one, such as the 3 of the line above, the zero-torque angle has no
    // value.
    all.stepControl = 9;
    const SpindleActionResult& firstValues = first->getItsSpindleActionResult();
    all.fillMeasuredValues(firstValues, firstValues.getItsSpindleActionTrend());
    // Index 5 gives 15 with the trend 5 % 4 + 1 = 2. Indices 6, 9, 10 and 11 keep their trend but
    // read 0, and index 4 has no value at all. Index 17 would have the trend 2 by the formula, but
    // takes 1 from index 0.
    const QVariant expected[ResultToolRow::kMonitoringCount] = {
        pair(10, 1), pair(11, 2), pair(12, 3), pair(13, 4), kInvalid,    pair(15, 2), pair(0, 3),
        pair(17, 4), pair(18, 1), pair(0, 2),  pair(0, 3),  pair(0, 4),  pair(22, 1), pair(23, 2),
        pair(24, 3), pair(25, 4), pair(26, 1), pair(27, 1), pair(28, 1), pair(29, 4)};
    // Indices 2 and 3 belong to the additional sensor. With the mode 0 of a new row they would
    // read -1 with the trend -1 instead of 12 and 13.
    all.secondSensorMode = SECOND_SENSOR_DISPLAYED;
    for (int i = 0; i < ResultToolRow::kMonitoringCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(all.monitoringValue(i), expected[i]);
    }

    ResultToolRow earlier;
    // The same spindle's earlier step: isLastStep depends on which step the tightening names as
    // the spindle's last executed one, not on the step's own status.
    earlier.fill(first, t.tightening, t.result.get(), &t.common, false);
    EXPECT_EQ(earlier.step, 1);
    EXPECT_FALSE(earlier.isLastStep);

    LogLevelScope level(Loggable::DEBUG1);
    LogCapture log;
    ResultToolRow lost;
    // A spindle without a last executed step is logged, but the fill goes on: the line still gets
    // its type and spindle and is simply not marked as last.
    lost.fill(orphan, t.tightening, t.result.get(), &t.common, false);
    EXPECT_TRUE(log.contains(": invalid result : itsTighteningStepResultBySpindle is NULL")) << log.text();
    EXPECT_FALSE(lost.isLastStep);
    EXPECT_EQ(lost.iSpindleId, 2);
    EXPECT_EQ(lost.rowType, 1);
}

TEST(ResultToolRow, SpindleSummaryLine)
{
    TighteningFixture t;
    t.addStep(0, 0, 1, false);
    TighteningStepResultBySpindle* last = t.addStep(2, 0, 1, true);
    TighteningResultBySpindle* spindle = t.tightening->newItsTighteningResultBySpindle();
    spindle->setUiSpindleID(1);
    spindle->setTReport(-1);
    spindle->setTStopSource(6);
    // The step and the spindle get different statuses and stop sources, so the expectations show
    // the source of each field: status -1 and stop source 6 come from the spindle, the step status
    // 1 from the step.
    last->setTighteningReportStatus(1);
    last->getItsSpindleActionResult().setTEnumStopSource(2);

    ResultToolRow row;
    // This overload takes the spindle's result in place of the whole tightening. The step number
    // still comes from the step passed first: index 2 gives step 3.
    row.fill(last, spindle, t.result.get(), &t.common, false);
    EXPECT_EQ(row.rowType, 1);
    EXPECT_EQ(row.step, 3);
    EXPECT_EQ(row.iSpindleId, 1);
    EXPECT_EQ(row.spindleStatus, -1);
    EXPECT_EQ(row.stepStatus, 1);
    EXPECT_EQ(row.stopSource, 6);
    EXPECT_TRUE(row.isLastStep);
    EXPECT_TRUE(row.isVisible);
    // The owner points the summary line at its common part.
    EXPECT_EQ(row.psCommonResultPart, nullptr);

    // The same lines from the result as stored: the last executed step is known again after the read.
    const std::unique_ptr<Result> stored = storedCopy(*t.result);
    const TighteningResult* tightening = stored->getTighteningResult();
    // An ASSERT rather than an EXPECT, since the next statement goes through this pointer and the
    // test cannot continue without it.
    ASSERT_NE(tightening, nullptr);
    const TighteningStepResultBySpindle* storedLast = tightening->findItsLastExecutedStepResultBySpindle(1);
    ASSERT_NE(storedLast, nullptr);
    ResultToolRow summary;
    summary.fill(storedLast, tightening->findItsTighteningResultBySpindle(1), stored.get(), &t.common, false);
    EXPECT_EQ(summary.step, 3);
    EXPECT_EQ(summary.spindleStatus, -1);
    EXPECT_EQ(summary.stopSource, 6);
    EXPECT_TRUE(summary.isLastStep);
    // Collects step number and last-step mark of each stored line in the order of the result.
    std::vector<std::pair<int, bool>> steps;
    for (const TighteningResultByStep* step : tightening->getItsTighteningResultByStep()) {
        for (const TighteningStepResultBySpindle* stepResult : step->getItsTighteningStepResultBySpindle()) {
            ResultToolRow line;
            line.fill(stepResult, tightening, stored.get(), &t.common, false);
            steps.emplace_back(line.step, line.isLastStep);
        }
    }
    // Only the step indices 0 and 2 were added. The second line reads step 3, not 2, so the number
    // comes from the stored index and not from the position in the list.
    EXPECT_EQ(steps, (std::vector<std::pair<int, bool>>{{1, false}, {3, true}}));
}

TEST(ResultToolRow, SensorMappingOfTheMainAndAdditionalValues)
{
    struct Case {
        int sensor;
        int mode;
        QVariant angle, torque, additionalAngle, additionalTorque;
    };
    // Main angle 10 (trend 1), torque 11 (2); additional angle 12 (3), torque 13 (4).
    const Case cases[] = {
        {1, 1, pair(10, 1), pair(11, 2), pair(12, 3), pair(13, 4)},
        {1, 2, pair(10, 1), pair(11, 2), pair(12, 3), pair(13, 4)},
        {1, 0, pair(10, 1), pair(11, 2), pair(-1, -1), pair(-1, -1)},
        {2, 1, pair(12, 3), pair(13, 4), pair(10, 1), pair(11, 2)},
        {2, 0, pair(12, 3), pair(13, 4), pair(-1, -1), pair(-1, -1)},
    };
    SpindleActionResult values;
    fillAllValues(values);
    // Sensor 1 takes the values 0 and 1 as the main ones and 2 and 3 as the additional ones;
    // sensor 2 swaps the two pairs. Mode 0 hides the additional pair behind -1 even though the row
    // holds values for it.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sensor " << c.sensor << ", mode " << c.mode);
        ResultToolRow row;
        row.fillMeasuredValues(values, values.getItsSpindleActionTrend());
        // Sensor and mode are set after the values were filled and still decide the outcome: the
        // mapping is applied when a column is read, while the stored values keep their places.
        row.controlSensor = static_cast<Enum_SensorId>(c.sensor);
        row.secondSensorMode = static_cast<Enum_SecondSensorMode>(c.mode);
        EXPECT_EQ(column(row, PROFILE_COL_ANGLE_TREND), c.angle);
        EXPECT_EQ(column(row, PROFILE_COL_TORQUE_TREND), c.torque);
        EXPECT_EQ(column(row, PROFILE_COL_ADDITIONAL_ANGLE_TREND), c.additionalAngle);
        EXPECT_EQ(column(row, PROFILE_COL_ADDITIONAL_TORQUE_TREND), c.additionalTorque);
        // monitoringStruct goes through the same mapping, so for sensor 2 its index 0 gives 12
        // with the trend 3, not the 10 stored in that place.
        const MonitoringStruct angle = row.monitoringStruct(0);
        EXPECT_EQ(pair(angle.value, angle.trend), c.angle);
    }
    ResultToolRow row;
    LogLevelScope level(Loggable::DEBUG1);
    {
        // Each check has a capture in a block of its own, so a message from one call cannot
        // satisfy the expectation of the other.
        LogCapture log;
        // Only the indices 0 to 3 can be mapped between the two sensors; 4 is the first one beyond
        // them and gives 0 with the trend -1.
        const MonitoringStruct outside = row.monitoringStruct(4);
        EXPECT_EQ(outside.value, 0.0);
        EXPECT_EQ(outside.trend, -1);
        EXPECT_TRUE(log.contains("Unmanaged type of Monitoring value")) << log.text();
    }
    {
        // The additional sensor maps only the first four values; the pulse count stays the line's own.
        row.monitorings[19] = MonitoringStruct{3.0, 1};
        LogCapture log;
        // Mode and sensor are passed in and need not match the row's own fields. An index outside
        // the mapping is logged, yet the stored value is still returned.
        const MonitoringStruct pulse = row.monitoringValueFromMode(19, SECOND_SENSOR_DISPLAYED, SENSOR_ADDITIONAL);
        EXPECT_EQ(pulse.value, 3.0);
        EXPECT_TRUE(log.contains("Unknown Monitoring type")) << log.text();
    }
}

TEST(ResultToolRow, LooseningAndBatchLines)
{
    LogLevelScope level(Loggable::DEBUG1);
    Result result;
    // A loosening line takes its spindle status from the general status of the result, so -2 is
    // expected in that field below.
    result.setTenumGeneralStatus(-2);
    LooseningResult* loosening = result.newItsLooseningResult();
    LooseningResultBySpindle* spindle = loosening->newItsLooseningResultBySpindle();
    spindle->setISpindleID(3);
    RunReverseReport& report = spindle->getItsRunReverseReport();
    report.setRTorque(12.5);
    report.setRAngle(270.0);
    report.setTEnumStopSource(7);
    report.setIPulseCount(-1);
    CommonResultDataStruct common;

    {
        LogCapture log;
        ResultToolRow none;
        // The cast picks the overload: a bare nullptr would fit the loosening and both batch
        // versions of fill alike and not compile.
        none.fill(static_cast<const LooseningResultBySpindle*>(nullptr), &result, &common, false);
        EXPECT_TRUE(log.contains("Loosening is null.")) << log.text();
        // With no loosening the fill leaves the row as it was built, with no type and not visible.
        EXPECT_EQ(none.rowType, -1);
        EXPECT_FALSE(none.isVisible);
    }

    // The measured values the loosening does not reset stay; every other one has no trend.
    ResultToolRow row;
    // Old contents are put in first to show what the fill clears. Index 2 keeps both value and
    // trend, index 5 loses its trend and so has no value, and the minimum torque returns to 0.
    row.monitorings[2] = MonitoringStruct{5.0, 1};
    row.monitorings[5] = MonitoringStruct{6.0, 1};
    row.minTorque = 3.0;
    row.fill(spindle, &result, &common, false);
    EXPECT_EQ(row.rowType, 2);
    EXPECT_EQ(row.step, 1);
    EXPECT_EQ(row.iSpindleId, 3);
    EXPECT_EQ(row.spindleStatus, -2);
    // A loosening has no step status, and the field gets -3. Step 1, strategy 1 and control -1 are
    // likewise given by the fill, as nothing in this test sets them.
    EXPECT_EQ(row.stepStatus, -3);
    EXPECT_TRUE(row.isLastStep);
    EXPECT_EQ(row.stopSource, 7);
    EXPECT_EQ(row.stepStrategy, 1);
    EXPECT_EQ(row.stepControl, -1);
    EXPECT_EQ(row.psCommonResultPart, nullptr);
    EXPECT_EQ(row.minTorque, 0.0);
    // The report's torque goes to index 1 and its angle to index 0, both without a trend; these
    // two are shown all the same.
    EXPECT_EQ(row.monitoringValue(1), pair(12.5, -1));
    EXPECT_EQ(row.monitoringValue(0), pair(270.0, -1));
    // Read from the field directly, since monitoringValue would apply the sensor mapping and hide
    // index 2 behind -1 while the second-sensor mode is 0.
    EXPECT_EQ(row.monitorings[2].value, 5.0);
    EXPECT_EQ(row.monitorings[2].trend, 1);
    EXPECT_EQ(row.monitoringValue(5), kInvalid);
    // The pulse count of -1 becomes 0, as on a tightening line, but with the trend 0.
    EXPECT_EQ(row.monitoringValue(19), pair(0.0, 0));

    ResultToolRow noReport;
    noReport.monitorings[0] = MonitoringStruct{9.0, 2};
    // A missing report is accepted and still clears what the row held: the angle of 9 with the
    // trend 2 becomes 0 with the trend -1.
    noReport.fillRunReverse(nullptr);
    EXPECT_EQ(noReport.monitoringValue(0), pair(0.0, -1));

    // A batch increment: its values all have the trend 0, but the additional-sensor columns show -1 (its
    // second-sensor mode is 0).
    Result incrementResult;
    const BatchIncrementResult* increment = incrementResult.newItsBatchIncrementResult();
    ResultToolRow inc;
    inc.fill(increment, &incrementResult, &common, false);
    EXPECT_EQ(inc.rowType, 3);
    // No spindle is named in this result; the line gets -2 as its spindle and 0 as its step, which
    // no step line has, as their numbers start at 1.
    EXPECT_EQ(inc.iSpindleId, -2);
    EXPECT_EQ(inc.step, 0);
    EXPECT_EQ(inc.psCommonResultPart, &common);
    EXPECT_EQ(column(inc, PROFILE_COL_TOOL_STATUS), 3);
    EXPECT_EQ(column(inc, PROFILE_COL_STEP_STATUS), kInvalid);
    for (int c = PROFILE_COL_ANGLE_TREND; c <= PROFILE_COL_PULSE_TREND; ++c) {
        SCOPED_TRACE(c);
        const bool additional = c == PROFILE_COL_ADDITIONAL_ANGLE_TREND || c == PROFILE_COL_ADDITIONAL_TORQUE_TREND;
        EXPECT_EQ(column(inc, c), additional ? pair(-1.0, -1) : pair(0.0, 0));
    }

    // A batch decrement takes the spindle of the result's first tool parameters.
    Result decrementResult;
    decrementResult.setTenumGeneralStatus(4);
    const BatchDecrementResult* decrement = decrementResult.newItsBatchDecrementResult();
    // Two different spindles are added, so that the 5 expected below can only come from the first
    // entry.
    decrementResult.newItsSpindleParams()->setISpindleID(5);
    decrementResult.newItsSpindleParams()->setISpindleID(6);
    ResultToolRow dec;
    // The last argument asks for the PSet to be read. It is true on purpose here, so that the
    // target torque of 0 at the end shows the flag has no effect on a batch line.
    dec.fill(decrement, &decrementResult, &common, true);
    EXPECT_EQ(dec.rowType, 4);
    EXPECT_EQ(dec.iSpindleId, 5);
    EXPECT_EQ(dec.spindleStatus, 4);
    EXPECT_EQ(dec.stepStatus, -3);
    EXPECT_TRUE(dec.isLastStep);
    EXPECT_EQ(dec.psCommonResultPart, &common);
    // The batch fills never read the PSet.
    EXPECT_EQ(dec.targetTorque, 0.0);
}

TEST(ResultToolRow, LimitsOfTheLinesStepAndSpindle)
{
    PsetDataStruct pset;
    MonitoringLimits first;
    first.lower[5] = 1.5;
    first.upper[5] = 2.5;
    MonitoringLimits second;
    second.lower[5] = 3.5;
    second.upper[5] = 4.5;
    // The limits are found in two stages: mpMonitorings turns the key of step and spindle into a
    // position in this list, and the monitoring index then picks the lower or upper value there.
    pset.monitoringLimits = {first, second};
    pset.mpMonitorings.insert(2, 0); // step 1, spindle 2
    // The key holds the step's index from 0 in its upper 32 bits and the spindle below: step 3 and
    // spindle 1 give 2 * 4294967296 + 1 = 8589934593. The cast to qint64 has to come before the
    // shift, as an int cannot be shifted by 32.
    pset.mpMonitorings.insert((qint64(2) << 32) + 1, 1); // step 3, spindle 1
    CommonResultDataStruct common;
    common.pPset = &pset;

    ResultToolRow row;
    row.psCommonResultPart = &common;
    row.step = 1;
    row.iSpindleId = 2;
    EXPECT_EQ(row.minMonitoring(5), QVariant(1.5));
    EXPECT_EQ(row.maxMonitoring(5), QVariant(2.5));
    // The same row is turned to another step and spindle without a new fill: the key is worked out
    // from the current fields on each call.
    row.step = 3;
    row.iSpindleId = 1;
    EXPECT_EQ(row.minMonitoring(5), QVariant(3.5));
    EXPECT_EQ(row.maxMonitoring(5), QVariant(4.5));

    LogLevelScope level(Loggable::DEBUG1);
    struct Case {
        int step;
        int spindle;
        int index;
        bool withPset;
        const char* logged;
    };
    const Case cases[] = {
        {3, 1, 20, true, "Wrong iMonitoring = 20"},
        {3, 1, -1, true, "Wrong iMonitoring = -1"},
        {3, 1, 5, false, "psCommonResultPart->pPset invalid"},
        {2, 1, 5, true, "mpMonitorings doesn't contain key = 4294967297"},
    };
    // Each case ends in no value for a reason of its own, told apart by the message. In the last
    // one step 2 and spindle 1 give the key 4294967296 + 1, which the map lacks.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // A copy for each case, so that taking away the PSet does not reach the next ones. The
        // copied pointer still leads to the one pset above.
        CommonResultDataStruct part = common;
        if (!c.withPset)
            part.pPset = nullptr;
        ResultToolRow line;
        line.psCommonResultPart = &part;
        line.step = c.step;
        line.iSpindleId = c.spindle;
        LogCapture log;
        EXPECT_EQ(line.minMonitoring(c.index), kInvalid);
        EXPECT_EQ(line.maxMonitoring(c.index), kInvalid);
        EXPECT_TRUE(log.contains(c.logged)) << log.text();
    }
}

// A limit column shows "---" exactly when its own line has no value of that monitoring index, whatever was
// asked before and on whichever thread.
TEST(ResultToolRow, LimitColumnFollowsItsOwnLinesValue)
{
    // The fixture owns both lines and what they point to, so it has to stay alive while they are
    // asked.
    LimitFixture f;
    const ResultToolRow& measured = f.measured; // has a current value
    const ResultToolRow& unmeasured = f.unmeasured; // has none
    struct Case {
        // 0 can stand for no question because the columns asked first are all value columns with
        // numbers above it.
        int valueAsked; // a value column asked first, on the other line (0: none)
        const ResultToolRow* line;
        int limitColumn;
        QVariant expected;
    };
    const Case cases[] = {
        {0, &measured, PROFILE_COL_CURRENT_MIN, QVariant(0.5)},
        {0, &measured, PROFILE_COL_CURRENT_MAX, QVariant(8.0)},
        {PROFILE_COL_CURRENT_TREND, &measured, PROFILE_COL_CURRENT_MIN, QVariant(0.5)},
        {PROFILE_COL_CURRENT_TREND, &unmeasured, PROFILE_COL_CURRENT_MIN, kDashes},
        {PROFILE_COL_ADDITIONAL_ANGLE_TREND, &measured, PROFILE_COL_CURRENT_MAX, QVariant(8.0)},
        {PROFILE_COL_ANGLE_TREND, &unmeasured, PROFILE_COL_CURRENT_MAX, kDashes},
        // The angle and the torque always have a value: their limits are always shown.
        {PROFILE_COL_ADDITIONAL_ANGLE_TREND, &unmeasured, PROFILE_COL_ANGLE_MIN, QVariant(30.0)},
        {PROFILE_COL_CURRENT_TREND, &unmeasured, PROFILE_COL_TORQUE_MAX, QVariant(12.0)},
        // The time has no value on either line.
        {PROFILE_COL_CURRENT_TREND, &measured, PROFILE_COL_TIME_MIN, kDashes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "asked " << c.valueAsked << ", then " << c.limitColumn);
        // The value column is asked on the line that is not under test. In the fourth case the
        // measured line has just answered with a current value, and the unmeasured one must still
        // show "---".
        const ResultToolRow& other = c.line == &measured ? unmeasured : measured;
        if (c.valueAsked != 0)
            column(other, c.valueAsked);
        EXPECT_EQ(column(*c.line, c.limitColumn), c.expected);
        // The filters must see the same "---" or number as the display, or a row would be filtered
        // by something other than what it shows.
        EXPECT_EQ(filterColumn(*c.line, c.limitColumn), c.expected);
    }
}

TEST(ResultToolRow, LimitColumnsOnTwoThreadsAtOnce)
{
    LimitFixture f;
    std::atomic<int> wrong{0};
    // Holds both threads back until both exist. Otherwise the first could finish its turns before
    // the second starts, and the calls would hardly overlap.
    std::atomic<bool> go{false};
    // Each thread asks its line's value column, then its limit column, as a view asks a row left to right.
    auto reader = [&](const ResultToolRow& line, const QVariant& expected) {
        while (!go.load())
            std::this_thread::yield();
        // Many turns make it likely that the two threads meet between the value column and the
        // limit column, which a single pass would rarely do.
        for (int i = 0; i < 20000; ++i) {
            column(line, PROFILE_COL_CURRENT_TREND);
            if (column(line, PROFILE_COL_CURRENT_MIN) != expected)
                ++wrong;
        }
    };
    // std::thread copies its arguments, so std::cref is needed to have the thread read the
    // fixture's own line and not a copy of it.
    std::thread a(reader, std::cref(f.measured), QVariant(0.5));
    std::thread b(reader, std::cref(f.unmeasured), kDashes);
    go = true;
    // Both joins come before the count is read and before the fixture, the counter and the flag go
    // out of scope, as the threads use them by reference.
    a.join();
    b.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(ResultToolRow, ColumnValuesOfTheResultAndController)
{
    ColumnFixture f;
    const ResultToolRow& row = f.row;
    const QDate date(2026, 3, 14);
    const QTime time(9, 26, 53);
    struct Case {
        int column;
        QVariant data;
        QVariant filter;
    };
    // Display value and filter value stand side by side. They differ here only for the AP number:
    // 0 is shown, but the filter gets no value.
    const Case cases[] = {
        {PROFILE_COL_RESULT_NUMBER, 321, 321},
        {PROFILE_COL_RESULT_DATE, date, date},
        {PROFILE_COL_RESULT_TIME, time, time},
        {PROFILE_COL_RESULT_DATE_TIME, QDateTime(date, time), QDateTime(date, time)},
        {PROFILE_COL_RESULT_TYPE, 1, 1},
        {PROFILE_COL_RESULT_STATUS, -1, -1},
        {PROFILE_COL_FACTORY, "Factory", "Factory"},
        {PROFILE_COL_ASSEMBLY_LINE, "Line", "Line"},
        {PROFILE_COL_STATION, "Area", "Area"},
        {PROFILE_COL_CONTROLLER_NAME, "Controller", "Controller"},
        {PROFILE_COL_CONTROLLER_ID, 17, 17},
        {PROFILE_COL_CONTROLLER_TYPE, QVariantList{21, true}, QVariantList{21, true}},
        {PROFILE_COL_SOFT_VERSION, kInvalid, kInvalid},
        {PROFILE_COL_CONTROLLER_MAC, "02:00:00:00:00:01", "02:00:00:00:00:01"},
        {PROFILE_COL_CONTROLLER_SERIAL, "SER-1", "SER-1"},
        {PROFILE_COL_CONTROLLER_IP, "10.0.0.1", "10.0.0.1"},
        {PROFILE_COL_TIGHTENING_UNIT, 4, 4},
        {PROFILE_COL_TEXT_17, "Unit 4", "Unit 4"},
        {PROFILE_COL_AP_NUMBER, 0, kInvalid},
        {PROFILE_COL_AP_NAME, kInvalid, kInvalid},
        {PROFILE_COL_AP_STATUS, kInvalid, kInvalid},
        {PROFILE_COL_PSET_NUMBER, 12, 12},
        {PROFILE_COL_PSET_NAME, "Pset 12", "Pset 12"},
        {PROFILE_COL_STEP, 2, 2},
        {PROFILE_COL_SPINDLE, 1, 1},
        {PROFILE_COL_TOOL, "T-1", "T-1"},
        {PROFILE_COL_TEXT_26, "tool comment", "tool comment"},
        {PROFILE_COL_TEXT_27, "C-1", "C-1"},
        {PROFILE_COL_TEXT_28, "cable comment", "cable comment"},
        {PROFILE_COL_STEP_STATUS, 1, 1},
        {PROFILE_COL_TOOL_STATUS, -1, -1},
        {PROFILE_COL_INFORMATION, 3, 3},
        {PROFILE_COL_STEP_CONTROL, 9, 9},
        {PROFILE_COL_STEP_STRATEGY, 0, 0},
        {PROFILE_COL_BATCH_COUNT, 6, 6},
        {PROFILE_COL_TORQUE_OFFSET, 0.5, 0.5},
        {PROFILE_COL_LAST_STEP, true, true},
        {PROFILE_COL_IDENTIFIER_1, "VIN-1", "VIN-1"},
        {PROFILE_COL_IDENTIFIER_2, kInvalid, kInvalid},
        {PROFILE_COL_IDENTIFIER_10, "last", "last"},
        {PROFILE_COL_CURVES_SELECTION, kInvalid, kInvalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(column(row, c.column), c.data);
        EXPECT_EQ(filterColumn(row, c.column), c.filter);
    }

    // Columns 18 and 21 differ between the display and the filters.
    CommonResultDataStruct negative = f.common;
    negative.apId = -1;
    negative.cycleId = -1;
    ResultToolRow other = row;
    other.psCommonResultPart = &negative;
    EXPECT_EQ(column(other, PROFILE_COL_AP_NUMBER), kInvalid);
    EXPECT_EQ(column(other, PROFILE_COL_PSET_NUMBER), kInvalid);
    // A PSet number of -1 is blank in the display, but the filter gets the raw -1.
    EXPECT_EQ(filterColumn(other, PROFILE_COL_PSET_NUMBER), -1);

    // Without a PSet, a tool entry or a controller; without a common part.
    negative.pPset = nullptr;
    negative.psCommonPath = nullptr;
    negative.mapToolData.clear();
    EXPECT_EQ(column(other, PROFILE_COL_PSET_NAME), kInvalid);
    // Without a tool entry the column gives an empty text, not the missing value that the PSet
    // name gives without a PSet.
    EXPECT_EQ(column(other, PROFILE_COL_TOOL), QString());
    // These columns are read through the controller pointer, so each has to give no value once it
    // is null.
    for (int c : {6, 7, 8, 9, 10, 11, 13, 15})
        EXPECT_EQ(column(other, c), kInvalid) << c;
    // The serial number is kept in the common part itself and therefore stays when the controller
    // is gone.
    EXPECT_EQ(column(other, PROFILE_COL_CONTROLLER_SERIAL), "SER-1");
    other.psCommonResultPart = nullptr;
    for (int c : {0, 1, 5, 14, 16, 21, 25, 34, 85})
        EXPECT_EQ(column(other, c), kInvalid) << c;
    // The step is the row's own field and needs no common part.
    EXPECT_EQ(column(other, PROFILE_COL_STEP), 2);
}

TEST(ResultToolRow, CopiesCarryEveryField)
{
    // The fixture's PSet has no limit tables: the limit columns log their missing key.
    LogLevelScope level(Loggable::CRITICAL);
    ColumnFixture f;
    ResultToolRow copy(f.row);
    ResultToolRow assigned;
    // The row is built first and assigned afterwards, which uses the assignment operator; an
    // initialisation with = would use the copy constructor a second time.
    assigned = f.row;
    for (const ResultToolRow* row : {&copy, &assigned}) {
        // A copied row shares the common part of the original: the pointer is carried over, not
        // what it points to.
        EXPECT_EQ(row->psCommonResultPart, &f.common);
        EXPECT_EQ(row->rowType, f.row.rowType);
        EXPECT_EQ(row->psetChangeDateTime, f.row.psetChangeDateTime);
        for (int c = 0; c <= PROFILE_COL_CURVES_SELECTION; ++c)
            EXPECT_EQ(column(*row, c), column(f.row, c)) << c;
    }
}

TEST(ResultToolRow, TargetsAndChangeDateFromThePsetMarkup)
{
    // Fixes the zone, so that the expected change date does not depend on where the test runs.
    TimeZone zone("UTC0");
    LogLevelScope level(Loggable::CRITICAL);
    struct Case {
        const char* what;
        // The stop kind decides which targets exist: 0 gives the torque, 1 and 9 the angle, 2 and
        // 3 both, and 4 neither. A target that does not apply is -1.
        int stopKind; // of the last step's spindle 1; -1: the last step does not drive spindle 1
        double torque;
        double angle;
    };
    const Case cases[] = {
        {"torque control", 0, 20.0, -1.0},
        {"angle control", 1, -1.0, 90.0},
        {"zero-torque angle control", 9, -1.0, 90.0},
        {"torque or angle", 2, 20.0, 90.0},
        {"torque and angle", 3, 20.0, 90.0},
        {"torque rate control", 4, -1.0, -1.0},
        {"another spindle", -1, -1.0, -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CommonResultDataStruct common;
        ControllerDataStruct controller;
        controller.selectedSpindle = 1;
        common.psCommonPath = &controller;
        common.psetMarkup = targetPsetMarkup(c.stopKind, 20.0, 90.0, 35.0);
        // An empty markup would also leave the targets at -1, and the cases that expect -1 would
        // then pass without having tested the reading.
        ASSERT_FALSE(common.psetMarkup.isEmpty());
        ResultToolRow row;
        row.iSpindleId = 1;
        row.fillFromPset(&common);
        EXPECT_EQ(row.targetTorque, c.torque);
        EXPECT_EQ(row.targetAngle, c.angle);
        // The angle threshold depends only on whether the last step drives the line's spindle:
        // torque rate control has no target, yet its threshold is 35.
        EXPECT_EQ(row.angleThreshold, c.stopKind == -1 ? -1.0 : 35.0);
        // Last changed on 2026-01-05 07:08:09: January is month 1.
        EXPECT_EQ(row.psetChangeDateTime, QDateTime(QDate(2026, 1, 5), QTime(7, 8, 9)))
            << row.psetChangeDateTime.toString(Qt::ISODate).toStdString();
    }

    // The step fill reads the PSet when asked to; no markup, or one that does not load, leaves the targets -1.
    TighteningFixture t;
    TighteningStepResultBySpindle* step = t.addStep(0, 0, 1, true);
    t.common.psetMarkup = targetPsetMarkup(0, 20.0, 90.0, 35.0);
    ResultToolRow read;
    read.fill(step, t.tightening, t.result.get(), &t.common, true);
    EXPECT_EQ(read.targetTorque, 20.0);
    ResultToolRow notRead;
    notRead.fill(step, t.tightening, t.result.get(), &t.common, false);
    // 0 is the value of a row whose PSet was not read; -1 would mean that it was read and gave no
    // target. Code that uses the targets has to tell the two apart.
    EXPECT_EQ(notRead.targetTorque, 0.0);
    for (const QString& markup : {QString(), QStringLiteral("not a PSet")}) {
        SCOPED_TRACE(markup.toStdString());
        // Replaces the markup the fixture's common part had, while the row is new in each turn, so
        // no target from an earlier read can remain.
        t.common.psetMarkup = markup;
        ResultToolRow row;
        row.fill(step, t.tightening, t.result.get(), &t.common, true);
        EXPECT_EQ(row.targetTorque, -1.0);
        EXPECT_EQ(row.targetAngle, -1.0);
        EXPECT_EQ(row.angleThreshold, -1.0);
        EXPECT_TRUE(row.psetChangeDateTime.isNull());
    }
}

TEST(ResultToolRow, SummaryOfTheResultAndSpindle)
{
    ColumnFixture f;
    const ResultDataStruct fromRow = f.row.toResultDataStruct();
    EXPECT_EQ(fromRow.controllerName, "Controller");
    EXPECT_EQ(fromRow.controllerSerial, "SER-1");
    EXPECT_EQ(fromRow.controllerSoftVersion, "V2.4");
    EXPECT_EQ(fromRow.tuId, 4);
    EXPECT_EQ(fromRow.spindle, 1);
    EXPECT_EQ(fromRow.unitName, "Unit 4");
    EXPECT_EQ(fromRow.resNum, 321);
    EXPECT_EQ(fromRow.apId, 0);
    EXPECT_EQ(fromRow.freeText, QString());
    EXPECT_EQ(fromRow.psetGuid, joinGUID(f.pset.guidFirstPart, f.pset.guidSecondPart));
    // Needed beside the comparison above, which would also hold if both texts were empty.
    EXPECT_FALSE(fromRow.psetGuid.isEmpty());
    EXPECT_EQ(fromRow.cycleId, 12);
    EXPECT_EQ(fromRow.psetName, "Pset 12");
    // Only the first and the tenth identifier are filled. The blank ones between are left out, and
    // the names are left out with them, so both lists keep matching positions.
    EXPECT_EQ(fromRow.tightCodes, (QStringList{"VIN-1", "last"}));
    EXPECT_EQ(fromRow.tightCodeNames, (QStringList{"VIN", "tenth"}));
    EXPECT_EQ(fromRow.stopSource, 3);
    EXPECT_EQ(fromRow.generalStatus, -1);
    EXPECT_EQ(fromRow.resultType, 1);
    EXPECT_EQ(fromRow.secondSensorMode, 2);
    EXPECT_EQ(fromRow.controlSensor, 1);
    EXPECT_EQ(fromRow.psetGuidFirstPart, f.pset.guidFirstPart);
    EXPECT_EQ(fromRow.psetGuidSecondPart, f.pset.guidSecondPart);
    EXPECT_EQ(fromRow.unitType, 0);

    // Without a line: the given spindle, no assembly process, no stop source, no GUID halves; a spindle
    // without a tool entry has the default sensors.
    const ResultDataStruct alone(f.common, 7);
    EXPECT_EQ(alone.spindle, 7);
    EXPECT_EQ(alone.apId, -1);
    EXPECT_EQ(alone.stopSource, -1);
    // The joined GUID comes from the PSet of the common part and is there without a line, while
    // the two separate halves stay 0.
    EXPECT_EQ(alone.psetGuid, fromRow.psetGuid);
    EXPECT_EQ(alone.psetGuidFirstPart, 0u);
    EXPECT_EQ(alone.psetGuidSecondPart, 0u);
    EXPECT_EQ(alone.secondSensorMode, 0);
    EXPECT_EQ(alone.controlSensor, -1);

    CommonResultDataStruct bare;
    // A common part with neither PSet nor controller is accepted; the texts that would come from
    // them are empty.
    const ResultDataStruct empty(bare, 1);
    EXPECT_EQ(empty.psetGuid, QString());
    EXPECT_EQ(empty.psetName, QString());
    EXPECT_EQ(empty.controllerName, QString());
    EXPECT_TRUE(empty.tightCodes.isEmpty());
}

} // namespace resulttoolrowtest
