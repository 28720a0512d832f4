// Helpers of the result-line tests: a real tightening result to add step results to, step values with a
// distinct value and trend per monitoring index, lines with and without a current value over one limit table,
// a line with a full common part and controller, and PSets made of the model's own steps, strategies and stop
// conditions, with their stored markup text.
#pragma once

#include "resultitems/CommonResultDataStruct.h"
#include "resultitems/ControllerDataStruct.h"
#include "resultmodels/PsetDataStruct.h"
#include "resultmodels/ResultToolRow.h"

#include "conditions/ConditionsPackage.h"
#include "conditions/ControlAngle.h"
#include "conditions/ControlTorque.h"
#include "conditions/ControlTorqueANDAngle.h"
#include "conditions/ControlTorqueORAngle.h"
#include "pset/Cycle.h"
#include "pset/PsetPackage.h"
#include "pset/RotationMacStep.h"
#include "base/RhpBinary.h"
#include "results/Result.h"
#include "results/ResultsPackage.h"
#include "results/SpindleActionResult.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultByStep.h"
#include "results/TighteningStepResultBySpindle.h"
#include "serialization/ISerializerFactory.h"
#include "serialization/factory/SerializerFactory.h"
#include "serialization/markup/MarkUpPSBuffer.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>

namespace resultrowtest {

// The serializers and the model's classes, for the whole test program.
inline void ensureModelClasses()
{
    if (ISerializerFactory::GetInstance() == nullptr) {
        static SerializerFactory serializers;
    }
    registerConditionsPackage();
    registerPsetPackage();
    registerResultsPackage();
}

// The result as the results database gives it back: written in the binary form and read into a new result.
inline std::unique_ptr<Result> storedCopy(const Result& result)
{
    ensureModelClasses();
    RhpBinary bytes;
    EXPECT_TRUE(result.serialize(bytes, SERIALIZATION_BINARY));
    auto stored = std::make_unique<Result>();
    Enum_SerializationType type = SERIALIZATION_BINARY;
    EXPECT_TRUE(stored->unserialize(bytes, type));
    return stored;
}

// A tightening result; its step results are added by step id, execution index and spindle.
struct TighteningFixture {
    std::unique_ptr<Result> result = std::make_unique<Result>();
    TighteningResult* tightening = result->newItsTighteningResult();
    CommonResultDataStruct common;

    TighteningStepResultBySpindle* addStep(int stepId, uint32_t execIndex, int spindle, bool lastExecuted)
    {
        TighteningResultByStep* step = tightening->findItsTighteningResultByStep(stepId, execIndex);
        if (step == nullptr)
            step = tightening->newItsTighteningResultByStep(stepId, execIndex);
        TighteningStepResultBySpindle* stepResult = step->newItsTighteningStepResultBySpindle(spindle);
        if (lastExecuted)
            tightening->addItsLastExecutedStepResultBySpindle(static_cast<uint32_t>(spindle), stepResult);
        return stepResult;
    }
};

// Monitoring index i gets the value 10 + i (where the line takes one from the step) and the trend i % 4 + 1
// (indices 17 and 18 take the angle's and the torque rate's trends).
inline void fillAllValues(SpindleActionResult& v)
{
    SpindleActionTrend& t = v.getItsSpindleActionTrend();
    v.setRAngle(10);
    t.setTEnumAngleTrend(1);
    v.setRTorque(11);
    t.setTEnumTorqueTrend(2);
    v.setRAngleAdditionalSensor(12);
    t.setTEnumAngleAdditionalSensorTrend(3);
    v.setRTorqueAdditionalSensor(13);
    t.setTEnumTorqueAdditionalSensorTrend(4);
    v.setRCurrent(15);
    t.setTEnumCurrentTrend(2);
    t.setTEnumAngleAdditionalSensorVs1stTrend(3);
    v.setR2ndPartAngle1(17);
    t.setTEnum2ndPartAngle1Trend(4);
    v.setR2ndPartAngle2(18);
    t.setTEnum2ndPartAngle2Trend(1);
    t.setTEnumTorqueAdditionalSensorVs1stTrend(2);
    t.setTEnumMaxTorqueWindow1Trend(3);
    t.setTEnumMaxTorqueWindow2Trend(4);
    v.setROverallAngle(22);
    t.setTEnumOverallAngleTrend(1);
    v.setROverallTime(23);
    t.setTEnumOverallTimeTrend(2);
    v.setRRundownAngle(24);
    t.setTEnumRundownAngleTrend(3);
    v.setRTime(25);
    t.setTEnumTimeTrend(4);
    v.setRTorqueRate(26);
    t.setTEnumTorqueRateTrend(1);
    v.setRZeroTorqueAngle(27);
    v.setRTorqueRateZTA(28);
    v.setIPulseCount(29);
    t.setTEnumPulseCount(4);
}

// Two lines of step 1 on spindle 1 over one limit table: one has a current value, the other none.
struct LimitFixture {
    PsetDataStruct pset;
    CommonResultDataStruct common;
    ResultToolRow measured;
    ResultToolRow unmeasured;

    LimitFixture()
    {
        MonitoringLimits limits;
        limits.lower[ResultToolRow::MONITOR_ANGLE] = 30.0;
        limits.upper[ResultToolRow::MONITOR_TORQUE] = 12.0;
        limits.lower[ResultToolRow::MONITOR_CURRENT] = 0.5;
        limits.upper[ResultToolRow::MONITOR_CURRENT] = 8.0;
        limits.lower[ResultToolRow::MONITOR_TIME] = 0.1;
        pset.monitoringLimits.append(limits);
        pset.mpMonitorings.insert(PsetDataStruct::monitoringKey(0, 1), 0);
        common.pPset = &pset;
        for (ResultToolRow* row : {&measured, &unmeasured}) {
            row->rowType = ResultToolRow::ROW_TYPE_TIGHTENING;
            row->step = 1;
            row->iSpindleId = 1;
            row->psCommonResultPart = &common;
            row->monitorings[ResultToolRow::MONITOR_ANGLE] = MonitoringStruct{45.0, 2};
            row->monitorings[ResultToolRow::MONITOR_TORQUE] = MonitoringStruct{10.0, 2};
        }
        measured.monitorings[ResultToolRow::MONITOR_CURRENT] = MonitoringStruct{4.0, 2};
    }
    LimitFixture(const LimitFixture&) = delete;
    LimitFixture& operator=(const LimitFixture&) = delete;
};

// A step line of a result with every part of the common part and the controller filled.
struct ColumnFixture {
    PsetDataStruct pset;
    ControllerDataStruct controller;
    CommonResultDataStruct common;
    ResultToolRow row;

    ColumnFixture()
    {
        pset.name = QStringLiteral("Pset 12");
        pset.guidFirstPart = 0xabc000000000123ull;
        pset.guidSecondPart = 0x1ull;
        controller.factory = QStringLiteral("Factory");
        controller.assemblyLine = QStringLiteral("Line");
        controller.workingArea = QStringLiteral("Area");
        controller.name = QStringLiteral("Controller");
        controller.uniqueIdentifier = 17;
        controller.type = 21;
        controller.isWorkgroup = true;
        controller.mac = QStringLiteral("02:00:00:00:00:01");
        controller.ip = QStringLiteral("10.0.0.1");
        controller.softVersion = QStringLiteral("V2.4");
        common.date = QDate(2026, 3, 14);
        common.time = QTime(9, 26, 53);
        common.resNum = 321;
        common.resultType = 1;
        common.generalStatus = -1;
        common.controllerSerial = QStringLiteral("SER-1");
        common.tuId = 4;
        common.unitName = QStringLiteral("Unit 4");
        common.apId = 0;
        common.cycleId = 12;
        common.batchCount = 6;
        common.tightCodes[0] = QStringLiteral("VIN-1");
        common.tightCodeNames[0] = QStringLiteral("VIN");
        common.tightCodeNames[1] = QStringLiteral("no code");
        common.tightCodes[9] = QStringLiteral("last");
        common.tightCodeNames[9] = QStringLiteral("tenth");
        ToolDataStruct tool;
        tool.toolSerialNumber = QStringLiteral("T-1");
        tool.toolUserComment = QStringLiteral("tool comment");
        tool.cableSerialNumber = QStringLiteral("C-1");
        tool.cableUserComment = QStringLiteral("cable comment");
        tool.toolModel = QStringLiteral("model");
        tool.secondSensorMode = 2;
        tool.controlSensor = 1;
        common.mapToolData.insert(1, tool);
        common.psCommonPath = &controller;
        common.pPset = &pset;
        row.rowType = ResultToolRow::ROW_TYPE_TIGHTENING;
        row.isVisible = true;
        row.step = 2;
        row.iSpindleId = 1;
        row.stepStatus = 1;
        row.spindleStatus = -1;
        row.stopSource = 3;
        row.stepControl = 9;
        row.stepStrategy = 0;
        row.torqueOffset = 0.5;
        row.isLastStep = true;
        row.psetChangeDateTime = QDateTime(QDate(2026, 1, 5), QTime(7, 8, 9));
        row.psCommonResultPart = &common;
        row.monitorings[ResultToolRow::MONITOR_ANGLE] = MonitoringStruct{45.0, 2};
        row.monitorings[ResultToolRow::MONITOR_CURRENT] = MonitoringStruct{4.0, 1};
    }
    ColumnFixture(const ColumnFixture&) = delete;
    ColumnFixture& operator=(const ColumnFixture&) = delete;
};

// A rotation step whose spindles each run their own tightening step with that stop condition kind.
inline RotationMacStep* rotationStepOf(const char* spindles, int32_t stopKind)
{
    auto* step = new RotationMacStep();
    step->setSEnabledSpindle(spindles);
    for (const char* spindle : {"1", "2", "3", "4"}) {
        if (QString::fromLatin1(spindles).split(',').contains(QString::fromLatin1(spindle))) {
            EXPECT_TRUE(step->createSpindleAction(spindle, 0, stopKind));
        }
    }
    return step;
}

// Sets the targets of a stop condition, whatever its kind.
inline void setTargets(StopCondition* stop, double torque, double angle)
{
    if (auto* c = dynamic_cast<ControlTorque*>(stop))
        c->setRTargetTorque(torque);
    if (auto* c = dynamic_cast<ControlAngle*>(stop))
        c->setRTargetAngle(angle);
    if (auto* c = dynamic_cast<ControlTorqueORAngle*>(stop)) {
        c->setRTargetTorque(torque);
        c->setRTargetAngle(angle);
    }
    if (auto* c = dynamic_cast<ControlTorqueANDAngle*>(stop)) {
        c->setRTargetTorque(torque);
        c->setRTargetAngle(angle);
    }
}

// The markup text of a PSet as the results database keeps it (uncompressed).
inline QString markupOf(Cycle& cycle)
{
    ensureModelClasses();
    MarkUpPSBuffer buffer;
    if (cycle.Store(&buffer) != 0)
        return QString();
    OMString text;
    buffer.getData(text);
    return QString::fromUtf8(text.GetBuffer(), static_cast<int>(text.size()));
}

// Last changed 2026-01-05 07:08:09 UTC.
constexpr int32_t kTargetPsetChange = 1767596889;

// A PSet of two rotation steps: the first drives spindle 1 to other targets; the last drives spindle 1 with
// a stop condition of that kind (or, for -1, only spindle 2), to the given targets and angle threshold.
inline QString targetPsetMarkup(int32_t stopKind, double torque, double angle, double threshold)
{
    ensureModelClasses();
    Cycle cycle;
    cycle.setIId(12);
    cycle.setSDescription("Targets");
    cycle.setTLastChangeDate(TimeValue(kTargetPsetChange));
    RotationMacStep* first = rotationStepOf("1", 0);
    cycle.addItsMacStep(first);
    setTargets(cycle.getStopCondition(0, 1), 5.0, 45.0);
    EXPECT_TRUE(first->findAndSet(1, 512, 1.0));
    RotationMacStep* last = rotationStepOf(stopKind < 0 ? "2" : "1", stopKind < 0 ? 0 : stopKind);
    cycle.addItsMacStep(last);
    if (stopKind >= 0) {
        setTargets(cycle.getStopCondition(1, 1), torque, angle);
        EXPECT_TRUE(last->findAndSet(1, 512, threshold));
    }
    return markupOf(cycle);
}

} // namespace resultrowtest
