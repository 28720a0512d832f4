// Small results as the row thread hands them to the result model: a common part, its controller and PSet
// records and the lines of a tightening (two spindles, summary and step lines), a single-spindle tightening of
// several steps, a loosening and a batch increment. The tests of the result tree data build on them.
#pragma once

#include "LoadedSettings.h"
#include "ResultModelsTestApplication.h"

#include "resultmodels/PsetDataStruct.h"
#include "resultmodels/ResultToolRow.h"
#include "resultmodels/ResultTreeData.h"

#include <QLocale>

#include <memory>

namespace resulttreedatatest {

inline void ensureApplication()
{
    resultmodelstest::ensureApplication();
    resultModelsTestLoadIcons();
}

inline ControllerDataStruct controllerRecord()
{
    ControllerDataStruct controller;
    controller.isWorkgroup = false;
    controller.type = 3;
    controller.uniqueIdentifier = 7;
    controller.selectionKind = 3;
    controller.factory = QStringLiteral("Plant 1");
    controller.assemblyLine = QStringLiteral("Line A");
    controller.workingArea = QStringLiteral("Area 2");
    controller.name = QStringLiteral("Station 12");
    controller.ip = QStringLiteral("10.0.0.5");
    controller.mac = QStringLiteral("00:11:22:33:44:55");
    controller.softVersion = QStringLiteral("3.2.1");
    return controller;
}

// A PSet of two steps whose limits differ per step and tool group (tools 0 and 1 share a table).
inline PsetDataStruct psetRecord()
{
    PsetDataStruct pset;
    pset.nbSteps = 2;
    pset.name = QStringLiteral("Wheel nuts");
    pset.guidFirstPart = 0x1122334455667788ULL;
    pset.guidSecondPart = 0x99AABBCCDDEEFF00ULL;
    for (int step = 1; step <= 2; ++step) {
        MonitoringLimits limits;
        limits.lower[ResultToolRow::MONITOR_ANGLE] = 30.0 * step;
        limits.upper[ResultToolRow::MONITOR_ANGLE] = 60.5 * step;
        limits.lower[ResultToolRow::MONITOR_TORQUE] = 10.0 * step;
        limits.upper[ResultToolRow::MONITOR_TORQUE] = 14.5 * step;
        limits.lower[ResultToolRow::MONITOR_CURRENT] = 1.25 * step;
        limits.upper[ResultToolRow::MONITOR_CURRENT] = 2.5 * step;
        limits.lower[ResultToolRow::MONITOR_RUNDOWNANGLE] = 100.0;
        limits.upper[ResultToolRow::MONITOR_RUNDOWNANGLE] = 900.0;
        pset.monitoringLimits.append(limits);
        const int table = pset.monitoringLimits.size() - 1;
        pset.mpMonitorings.insert(PsetDataStruct::monitoringKey(step - 1, 0), table);
        pset.mpMonitorings.insert(PsetDataStruct::monitoringKey(step - 1, 1), table);
    }
    return pset;
}

inline ToolDataStruct toolEntry(int spindle)
{
    ToolDataStruct tool;
    tool.toolSerialNumber = QStringLiteral("TOOL-%1").arg(spindle);
    tool.toolUserComment = QStringLiteral("tool comment %1").arg(spindle);
    tool.toolUserComment2 = tool.toolUserComment;
    tool.cableSerialNumber = QStringLiteral("CABLE-%1").arg(spindle);
    tool.cableUserComment = QStringLiteral("cable comment %1").arg(spindle);
    tool.toolModel = QStringLiteral("EC-%1").arg(spindle);
    tool.controlSensor = 1;
    return tool;
}

inline CommonResultDataStruct tighteningCommon(const PsetDataStruct* pset)
{
    CommonResultDataStruct common;
    common.date = QDate(2026, 3, 4);
    common.time = QTime(5, 6, 7);
    common.tightCodeNames[0] = QStringLiteral("VIN");
    common.tightCodes[0] = QStringLiteral("WVW123");
    common.tightCodeNames[2] = QStringLiteral("Part");
    common.tightCodes[2] = QStringLiteral("P-3");
    common.unitName = QStringLiteral("Front axle");
    common.controllerSerial = QStringLiteral("SN-42");
    common.apId = 3;
    common.cycleId = 5;
    common.resNum = 1234;
    common.tuId = 0;
    common.batchCount = 2;
    common.batchSize = 10;
    common.generalStatus = 1;
    common.resultType = 1;
    common.mapToolData.insert(0, toolEntry(0));
    common.mapToolData.insert(1, toolEntry(1));
    common.pPset = pset;
    common.psetMarkup.clear();
    common.rowLayout = CommonResultDataStruct::ROW_LAYOUT_LINES;
    common.unitType = 0;
    return common;
}

inline void setMonitoring(ResultToolRow& row, int index, double value, int trend)
{
    row.monitorings[index].value = value;
    row.monitorings[index].trend = static_cast<qint8>(trend);
}

// A step line (spindle status -3) or, with summary, the summary line of a spindle.
inline ResultToolRow tighteningRow(int spindle, int step, bool summary, double angle, double torque)
{
    ResultToolRow row;
    row.rowType = ResultToolRow::ROW_TYPE_TIGHTENING;
    row.step = step;
    row.iSpindleId = spindle;
    row.spindleStatus = summary ? qint8(1) : ResultToolRow::kNoStatus;
    row.stepStatus = 1;
    row.isLastStep = step == 2;
    row.stepStrategy = 1;
    row.stepControl = 0;
    row.stopSource = 2;
    row.controlSensor = static_cast<Enum_SensorId>(1);
    row.isVisible = true;
    row.targetTorque = 12.0;
    row.targetAngle = -1.0;
    row.angleThreshold = 5.5;
    row.psetChangeDateTime = QDateTime(QDate(2025, 12, 1), QTime(8, 9, 10));
    setMonitoring(row, ResultToolRow::MONITOR_ANGLE, angle, 2);
    setMonitoring(row, ResultToolRow::MONITOR_TORQUE, torque, 2);
    setMonitoring(row, ResultToolRow::MONITOR_CURRENT, 1.5 + spindle, 2);
    setMonitoring(row, ResultToolRow::MONITOR_RUNDOWNANGLE, 120.5 + step, 1);
    row.torqueOffset = 0.0;
    return row;
}

// Two spindles, each a summary line and two step lines; spindle 1 is NOK in its second step.
inline QList<ResultToolRow> twoSpindleRows()
{
    QList<ResultToolRow> rows;
    for (int spindle = 0; spindle < 2; ++spindle) {
        ResultToolRow summary = tighteningRow(spindle, 2, true, 35.7 + spindle, 8.125 + spindle);
        if (spindle == 1) {
            summary.spindleStatus = -1;
            summary.stepStatus = -1;
            setMonitoring(summary, ResultToolRow::MONITOR_TORQUE, 31.5, 3);
        }
        rows << summary;
        rows << tighteningRow(spindle, 1, false, 10.0 + spindle, 5.0);
        ResultToolRow last = tighteningRow(spindle, 2, false, 35.7 + spindle, 8.125 + spindle);
        if (spindle == 1) {
            last.stepStatus = -1;
            setMonitoring(last, ResultToolRow::MONITOR_TORQUE, 31.5, 3);
        }
        rows << last;
    }
    return rows;
}

// A loosening of one spindle.
inline ResultToolRow looseningRow(int spindle)
{
    ResultToolRow row;
    row.rowType = ResultToolRow::ROW_TYPE_LOOSENING;
    row.step = 1;
    row.iSpindleId = spindle;
    row.spindleStatus = 1;
    row.stepStatus = ResultToolRow::kNoStatus;
    row.isLastStep = true;
    row.stepStrategy = 1;
    row.stepControl = -1;
    row.stopSource = 3;
    row.isVisible = true;
    row.targetTorque = -1.0;
    row.targetAngle = -1.0;
    row.angleThreshold = -1.0;
    setMonitoring(row, ResultToolRow::MONITOR_ANGLE, 720.0, -1);
    setMonitoring(row, ResultToolRow::MONITOR_TORQUE, 30.5, -1);
    return row;
}

inline ResultToolRow batchIncrementRow()
{
    ResultToolRow row;
    row.rowType = ResultToolRow::ROW_TYPE_BATCH_INCREMENT;
    row.step = 0;
    row.iSpindleId = ResultToolRow::kBatchIncrementSpindle;
    row.spindleStatus = 3;
    row.stepStatus = ResultToolRow::kNoStatus;
    row.isLastStep = true;
    row.isVisible = true;
    for (MonitoringStruct& monitoring : row.monitorings)
        monitoring.trend = 0;
    return row;
}

// The records a result's common part points to; kept alive by the fixture.
struct Records {
    ControllerDataStruct controller = controllerRecord();
    PsetDataStruct pset = psetRecord();
};

// The four results of the exports, in the order of the golden files.
inline QList<ResultTreeData> fixtureResults(const Records& records)
{
    QList<ResultTreeData> results;
    // A tightening of two spindles with summary lines (layout 0).
    results << ResultTreeData(&records.controller, tighteningCommon(&records.pset), twoSpindleRows());

    // A single-spindle tightening of two steps (layout 2) without its PSet record.
    CommonResultDataStruct single = tighteningCommon(nullptr);
    single.resNum = 1235;
    single.generalStatus = -1;
    single.rowLayout = CommonResultDataStruct::ROW_LAYOUT_SPINDLE_SUMMARIES;
    single.unitName.clear();
    single.tuId = 1;
    QList<ResultToolRow> singleRows = twoSpindleRows().mid(3);
    singleRows[0].torqueOffset = 0.125;
    results << ResultTreeData(&records.controller, single, singleRows);

    // A loosening of one spindle (layout 1).
    CommonResultDataStruct loosening = tighteningCommon(&records.pset);
    loosening.resNum = 1236;
    loosening.resultType = 2;
    loosening.generalStatus = -2;
    loosening.cycleId = -1;
    loosening.apId = -1;
    loosening.rowLayout = CommonResultDataStruct::ROW_LAYOUT_SINGLE_LINE;
    results << ResultTreeData(&records.controller, loosening, {looseningRow(0)});

    // A batch increment (layout 1), its single tool entry under spindle -2.
    CommonResultDataStruct batch = tighteningCommon(&records.pset);
    batch.resNum = 1237;
    batch.resultType = 3;
    batch.generalStatus = 3;
    batch.batchCount = 3;
    batch.rowLayout = CommonResultDataStruct::ROW_LAYOUT_SINGLE_LINE;
    batch.mapToolData.clear();
    ToolDataStruct batchTool;
    batchTool.toolSerialNumber = QStringLiteral("N/A");
    batchTool.cableSerialNumber = QStringLiteral("N/A");
    batch.mapToolData.insert(ResultToolRow::kBatchIncrementSpindle, batchTool);
    results << ResultTreeData(&records.controller, batch, {batchIncrementRow()});
    return results;
}

using resultmodelstest::ContextKeyTranslator;

// The application, settings loaded from the template, dictionary texts as their context and key, and the C
// locale for the numbers.
class ResultTreeDataTestBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        QLocale::setDefault(QLocale::c());
        settings = std::make_unique<apptest::LoadedSettings>();
        translator = std::make_unique<ContextKeyTranslator>();
    }
    void TearDown() override
    {
        translator.reset();
        settings.reset();
        QLocale::setDefault(QLocale::c());
    }

    std::unique_ptr<apptest::LoadedSettings> settings;
    std::unique_ptr<ContextKeyTranslator> translator;
    Records records;
};

} // namespace resulttreedatatest
