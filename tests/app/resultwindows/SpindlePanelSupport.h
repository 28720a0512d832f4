// What the spindle panel tests share: a widgets application made before the first test, a line of a result
// with its result's common part and PSet limits, and the texts of a small table's cells.
#pragma once

#include "AppTestSupport.h"
#include "ResultWindowsTestSupport.h"

#include "resultitems/CommonResultDataStruct.h"
#include "resultmodels/PsetDataStruct.h"
#include "resultmodels/ResultToolRow.h"

#include "conditions/ConditionsPackage.h"
#include "pset/PsetPackage.h"
#include "results/ResultsPackage.h"
#include "serialization/ISerializerFactory.h"
#include "serialization/factory/SerializerFactory.h"

#include <QStringList>
#include <QTableWidget>

namespace spindlepaneltest {

using resultwindowstest::WidgetsApplication;

// The serializers and the model's classes, for the whole test program (the PSet markup loads through them).
inline void ensureModelClasses()
{
    if (ISerializerFactory::GetInstance() == nullptr) {
        static SerializerFactory serializers;
    }
    registerConditionsPackage();
    registerPsetPackage();
    registerResultsPackage();
}

// One line of spindle 2, step 1 of a tightening, with PSet limits torque 10 to 20 and angle 30 to 90 (base
// units), a measured torque of 12.5 (OK) and angle of 45.26 (high).
struct Line {
    static constexpr int kSpindle = 2;

    CommonResultDataStruct common;
    PsetDataStruct pset;
    ResultToolRow row;

    explicit Line(int toolFamily = 0)
    {
        MonitoringLimits limits;
        limits.lower[ResultToolRow::MONITOR_TORQUE] = 10.0;
        limits.upper[ResultToolRow::MONITOR_TORQUE] = 20.0;
        limits.lower[ResultToolRow::MONITOR_ANGLE] = 30.0;
        limits.upper[ResultToolRow::MONITOR_ANGLE] = 90.0;
        pset.monitoringLimits << limits;
        pset.mpMonitorings.insert(PsetDataStruct::monitoringKey(0, kSpindle), 0);
        common.pPset = &pset;
        common.resultType = 1;
        common.generalStatus = 1;
        ToolDataStruct tool;
        tool.toolFamily = toolFamily;
        common.mapToolData.insert(kSpindle, tool);
        row.psCommonResultPart = &common;
        row.rowType = ResultToolRow::ROW_TYPE_TIGHTENING;
        row.step = 1;
        row.iSpindleId = kSpindle;
        row.spindleStatus = 1;
        row.stepStatus = 1;
        row.stepStrategy = 0;
        row.stepControl = 0;
        row.stopSource = 3;
        row.monitorings[ResultToolRow::MONITOR_TORQUE] = {12.5, 2};
        row.monitorings[ResultToolRow::MONITOR_ANGLE] = {45.26, 3};
    }
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;
};

// The text of each row of column 0; "" for a row without item.
inline QStringList cellTexts(const QTableWidget* table)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << (table->item(row, 0) ? table->item(row, 0)->text() : QString());
    return texts;
}

// The rows of a table that are not hidden.
inline QList<int> shownRows(const QTableWidget* table)
{
    QList<int> rows;
    for (int row = 0; row < table->rowCount(); ++row)
        if (!table->isRowHidden(row))
            rows << row;
    return rows;
}

} // namespace spindlepaneltest
