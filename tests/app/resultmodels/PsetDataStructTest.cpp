// What the result views keep of a PSet, built from a PSet made of the model's own rotation steps, tightening
// steps, tool groups and per-spindle blocks: the name without control characters, the tool groups in the PSet's
// order, the curve comments, and the limit tables of each rotation step, shared by the tools of one group and
// found again by the lines of a result.
// First, so that the logger's member named emit is declared before Qt defines its keyword.
#include "utils/AppLog.h"

#include "resultmodels/PsetDataStruct.h"
#include "resultmodels/ResultToolRow.h"

#include "ResultRowTestSupport.h"

#include "conditions/Monitoring2ndPartAngle.h"
#include "conditions/MonitoringCurrent.h"
#include "conditions/MonitoringRundownAngle.h"
#include "conditions/MonitoringTime.h"
#include "conditions/MonitoringTorqueRate.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/GroupOfTools.h"
#include "pset/SpindleAction.h"
#include "pset/Strategy.h"
#include "pset/SynchroMacStep.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace psetdatastructtest {

using namespace resultrowtest;

namespace {

// Monitoring index, the parameter ids of its lower and upper limit (0: read from the spindle's blocks or none).
struct LimitIds {
    int index;
    int32_t lower;
    int32_t upper;
};

const LimitIds kLimitIds[] = {
    {0, 514, 513}, {1, 543, 542}, {2, 514, 513},  {3, 543, 542},  {5, 519, 518},
    {7, 505, 503}, {8, 507, 504}, {14, 558, 557}, {15, 541, 540}, {16, 546, 545},
};

// Every limit of the step for the tool: the parameter id plus a quarter of the tool number. The angle and
// torque monitorings come with the step; the others are added to its strategy.
void setLimits(RotationMacStep& step, uint32_t tool)
{
    Strategy* strategy = step.getSpindleActionOfSpindle(static_cast<int32_t>(tool))->getStrategy();
    strategy->addItsAdditionalMonitoringCondition(new MonitoringCurrent());
    strategy->addItsAdditionalMonitoringCondition(new Monitoring2ndPartAngle());
    strategy->addItsAdditionalMonitoringCondition(new MonitoringRundownAngle());
    strategy->addItsAdditionalMonitoringCondition(new MonitoringTime());
    strategy->addItsAdditionalMonitoringCondition(new MonitoringTorqueRate());
    for (const LimitIds& ids : kLimitIds) {
        EXPECT_TRUE(step.findAndSet(static_cast<int32_t>(tool), ids.lower, ids.lower + tool * 0.25)) << ids.lower;
        EXPECT_TRUE(step.findAndSet(static_cast<int32_t>(tool), ids.upper, ids.upper + tool * 0.25)) << ids.upper;
    }
}

GroupOfTools* groupOf(std::initializer_list<uint32_t> tools)
{
    auto* group = new GroupOfTools();
    group->setListOfTools(OMList<uint32_t>(tools));
    return group;
}

// Groups {3} then {2, 1}; step 0 drives 1, 2 and 3, step 1 is a synchronisation, step 2 drives 3 only.
// Spindles 1 and 2 have per-spindle blocks (curve comments; spindle 1 overall angle and time limits).
void makePset(Cycle& cycle)
{
    ensureModelClasses();
    cycle.setSDescription("Front\tand\r\nrear 7");
    cycle.setSStorageVersion("3.2");
    cycle.addItsGroupOfTools(groupOf({3}));
    cycle.addItsGroupOfTools(groupOf({2, 1}));
    for (uint32_t spindle : {1u, 2u}) {
        auto* block = new CycleParameterPerSpindle();
        block->setUiSpindleNumber(spindle);
        block->getItsCurveParameters().setSComment(spindle == 1 ? "front curve" : "rear curve");
        if (spindle == 1) {
            block->getItsOverallAngleControl().setRMinOverallAngle(100.0);
            block->getItsOverallAngleControl().setRMaxOverallAngle(720.0);
            block->getItsOverallTimeMonitoring().setRMinOverallTime(0.5);
            block->getItsOverallTimeMonitoring().setRMaxOverallTime(6.0);
        }
        cycle.addItsCycleParameterPerSpindle(block);
    }
    RotationMacStep* all = rotationStepOf("1,2,3", 0);
    cycle.addItsMacStep(all);
    for (uint32_t tool : {1u, 2u, 3u})
        setLimits(*all, tool);
    cycle.addItsMacStep(new SynchroMacStep());
    RotationMacStep* rear = rotationStepOf("3", 0);
    cycle.addItsMacStep(rear);
    setLimits(*rear, 3);
}

} // namespace

TEST(PsetDataStruct, NewRecordIsEmpty)
{
    const PsetDataStruct pset;
    EXPECT_EQ(pset.nbSteps, 0);
    EXPECT_TRUE(pset.name.isEmpty());
    EXPECT_TRUE(pset.storageVersion.isEmpty());
    EXPECT_TRUE(pset.toolGroups.isEmpty());
    EXPECT_TRUE(pset.curveComments.isEmpty());
    EXPECT_TRUE(pset.mpMonitorings.isEmpty());
    EXPECT_TRUE(pset.monitoringLimits.isEmpty());
    EXPECT_EQ(pset.guidFirstPart, 0u);
    EXPECT_EQ(pset.guidSecondPart, 0u);
}

TEST(PsetDataStruct, KeysOfStepAndTool)
{
    EXPECT_EQ(PsetDataStruct::monitoringKey(0, 2), 2);
    EXPECT_EQ(PsetDataStruct::monitoringKey(2, 1), (qint64(2) << 32) + 1);
    // A tool number widened with its sign covers the step.
    EXPECT_EQ(PsetDataStruct::monitoringKey(0, -2), -2);
    EXPECT_EQ(PsetDataStruct::monitoringKey(-1, 0), qint64(-1) * (qint64(1) << 32));
}

TEST(PsetDataStruct, BuiltFromAPset)
{
    Cycle cycle;
    makePset(cycle);
    PsetDataStruct pset;
    pset.build(&cycle, 0x1122334455667788ull, 0x99aabbccddeeff00ull);

    // The tab and the line break between the words are one blank each, as the user wrote them apart.
    EXPECT_EQ(pset.name, "Front and rear 7");
    EXPECT_EQ(pset.storageVersion, "3.2");
    EXPECT_EQ(pset.nbSteps, 3);
    EXPECT_EQ(pset.guidFirstPart, 0x1122334455667788ull);
    EXPECT_EQ(pset.guidSecondPart, 0x99aabbccddeeff00ull);
    EXPECT_EQ(pset.toolGroups, (QMap<int, int>{{3, 0}, {2, 1}, {1, 1}}));
    EXPECT_EQ(pset.curveComments, (QMap<int, QString>{{1, "front curve"}, {2, "rear curve"}}));

    // Groups by their smallest tool: {1, 2} takes the first table of step 0 (read for tool 1, the group's
    // first tool), {3} the second; step 2 drives only tool 3; the synchronisation step has none.
    ASSERT_EQ(pset.monitoringLimits.size(), 3);
    const QMap<qint64, int> expectedKeys{{PsetDataStruct::monitoringKey(0, 1), 0},
                                         {PsetDataStruct::monitoringKey(0, 2), 0},
                                         {PsetDataStruct::monitoringKey(0, 3), 1},
                                         {PsetDataStruct::monitoringKey(2, 3), 2}};
    EXPECT_EQ(pset.mpMonitorings, expectedKeys);

    struct Table {
        int index;
        double tool;
        bool overall; // spindle 1 has the overall angle and time limits
    };
    for (const Table& table : {Table{0, 1, true}, Table{1, 3, false}, Table{2, 3, false}}) {
        SCOPED_TRACE(table.index);
        const MonitoringLimits& limits = pset.monitoringLimits.at(table.index);
        std::vector<std::pair<double, double>> expected(ResultToolRow::kMonitoringCount, {0.0, 0.0});
        for (const LimitIds& ids : kLimitIds)
            expected[ids.index] = {ids.lower + table.tool * 0.25, ids.upper + table.tool * 0.25};
        if (table.overall) {
            expected[12] = {100.0, 720.0};
            expected[13] = {0.5, 6.0};
        }
        for (int i = 0; i < ResultToolRow::kMonitoringCount; ++i) {
            EXPECT_DOUBLE_EQ(limits.lower[i], expected[i].first) << i;
            EXPECT_DOUBLE_EQ(limits.upper[i], expected[i].second) << i;
        }
    }

    // A line of step 1 on tool 2 shows the limits read for tool 1 of its group.
    CommonResultDataStruct common;
    common.pPset = &pset;
    ResultToolRow row;
    row.psCommonResultPart = &common;
    row.step = 1;
    row.iSpindleId = 2;
    row.monitorings[ResultToolRow::MONITOR_CURRENT] = MonitoringStruct{3.0, 2};
    EXPECT_EQ(row.data(PROFILE_COL_CURRENT_MIN), QVariant(519.25));
    EXPECT_EQ(row.data(PROFILE_COL_CURRENT_MAX), QVariant(518.25));
    EXPECT_EQ(row.data(PROFILE_COL_OVERALL_ANGLE_MAX), QVariant("---"));
    row.monitorings[ResultToolRow::MONITOR_OVERALLANGLE] = MonitoringStruct{400.0, 2};
    EXPECT_EQ(row.data(PROFILE_COL_OVERALL_ANGLE_MAX), QVariant(720.0));
    row.step = 3;
    row.iSpindleId = 3;
    EXPECT_EQ(row.maxMonitoring(ResultToolRow::MONITOR_TORQUE), QVariant(542.75));
}

TEST(PsetDataStruct, BuiltFromAPsetWithoutStepsOrWithoutPset)
{
    ensureModelClasses();
    Cycle cycle;
    cycle.setSDescription("plain name, kept: \"/;\\\"");
    PsetDataStruct pset;
    pset.build(&cycle, 1, 2);
    EXPECT_EQ(pset.name, "plain name, kept: \"/;\\\"");
    EXPECT_EQ(pset.nbSteps, 0);
    EXPECT_TRUE(pset.mpMonitorings.isEmpty());

    PsetDataStruct none;
    none.build(nullptr, 3, 4);
    EXPECT_EQ(none.guidFirstPart, 3u);
    EXPECT_TRUE(none.name.isEmpty());
}

} // namespace psetdatastructtest
