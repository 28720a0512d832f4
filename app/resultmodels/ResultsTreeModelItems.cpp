// The items below one result item of the result tree: steps, step spindles, tools folder and tools of a
// tightening, spindles of a loosening, the single child of a batch counter change; and the curve GUID of each
// spindle from the curves stored for the result.
#include "resultmodels/ResultsTreeModel.h"

#include "database/SqlQueryHelpers.h"
#include "database/StoredForms.h"
#include "resultmodels/CurveTable.h"
#include "resultmodels/ResultItemKind.h"
#include "utils/AppLog.h"

#include "results/BatchDecrementResult.h"
#include "results/BatchIncrementResult.h"
#include "results/LooseningResult.h"
#include "results/LooseningResultBySpindle.h"
#include "results/Result.h"
#include "results/ResultEnumerations.h"
#include "results/RunReverseReport.h"
#include "results/SpindleActionResult.h"
#include "results/SpindleActionTrend.h"
#include "results/SpindleParams.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningResultByStep.h"
#include "results/TighteningStepResultBySpindle.h"

#include <QSqlError>
#include <QSqlQuery>

#include <initializer_list>

namespace {

const char* const kResultsTreeModelItemsUnit = "ResultsTreeModel";

QString resultsTreeModelItemsText(const OMString& text)
{
    return QString::fromUtf8(text.c_str());
}

// The tool data of a spindle: serial number, cable serial number and both comments; "N/A" and empty texts when
// the result holds none for it.
void resultsTreeModelItemsToolData(FilteredTreeItem* item, const Result& result, int spindleId, bool withCable)
{
    const SpindleParams* params = result.findItsSpindleParams(spindleId);
    QHash<QString, QVariant>& values = item->m_itemData;
    values.insert(QStringLiteral("SpindleSerial"),
                  params ? resultsTreeModelItemsText(params->getSSerialNumber()) : QStringLiteral("N/A"));
    if (!withCable)
        return;
    values.insert(QStringLiteral("cableSerial"),
                  params ? resultsTreeModelItemsText(params->getSCableSerialNumber()) : QString());
    values.insert(QStringLiteral("toolUserComment"),
                  params ? resultsTreeModelItemsText(params->getSUserComment()) : QString());
    values.insert(QStringLiteral("cableUserComment"),
                  params ? resultsTreeModelItemsText(params->getSCableUserComment()) : QString());
}

// The curve of a spindle item, passed up to the given items: each of them has a curve when it had one or the
// spindle has.
void resultsTreeModelItemsCurve(FilteredTreeItem* item, const CurveTable* curves, int spindleId,
                                std::initializer_list<FilteredTreeItem*> above)
{
    const QString guid = curves ? curves->curveGuidOfSpindle(spindleId) : QString();
    const bool hasCurve = !guid.isEmpty();
    item->m_itemData.insert(QStringLiteral("Curve_guid"), guid);
    item->m_itemData.insert(QStringLiteral("has_curve"), hasCurve);
    for (FilteredTreeItem* up : above) {
        const QString key = QStringLiteral("has_curve");
        up->m_itemData.insert(key, up->data(key).toBool() || hasCurve);
    }
}

} // namespace

std::unique_ptr<CurveTable> ResultsTreeModel::curveRows(const Result& result, const char* function)
{
    auto curves = std::make_unique<CurveTable>();
    QSqlQuery* query = curveQuery();
    if (query == nullptr)
        return curves;
    // The GUID getter of the model classes is not const; reading it changes nothing.
    const QString guid = guidTextOf(*const_cast<Result&>(result).getItsUid());
    quint64 first = 0;
    quint64 second = 0;
    splitGUID(guid, first, second);
    query->bindValue(QStringLiteral(":resGuidFirst"), QString::number(first));
    query->bindValue(QStringLiteral(":resGuidSecond"), QString::number(second));
    if (!query->exec()) {
        const QString text = QStringLiteral("SQL Error") + getLastExecutedQuery(*query) + QLatin1Char(' ')
                             + query->lastError().text();
        KLOG_STATIC(Loggable::DEBUG1, kResultsTreeModelItemsUnit, getShortFunctionName(function),
                    text.toUtf8().constData());
    }
    curves->setCurveQuery(*query);
    return curves;
}

void ResultsTreeModel::setupTighteningResult(const Result& result, FilteredTreeItem* item)
{
    const TighteningResult* tightening = result.getTighteningResult();
    if (tightening == nullptr)
        return;
    const std::unique_ptr<CurveTable> curves = curveRows(result, __PRETTY_FUNCTION__);
    item->m_itemData.insert(QStringLiteral("Pset_Num"), static_cast<uint>(tightening->getUiCycleId()));
    item->m_itemData.insert(QStringLiteral("has_curve"), false);

    for (const TighteningResultByStep* step : tightening->getItsTighteningResultByStep()) {
        // The steps end at the first empty entry.
        if (step == nullptr)
            break;
        auto* stepItem = new FilteredTreeItem(item);
        stepItem->m_itemData.insert(QStringLiteral("StepID"), static_cast<uint>(step->getIIdStep()));
        stepItem->m_itemData.insert(QStringLiteral("StepIndex"), static_cast<uint>(step->getUiExecIndex()));
        stepItem->m_columnCount = 2;
        stepItem->m_itemData.insert(QStringLiteral("has_curve"), false);
        stepItem->m_itemData.insert(QStringLiteral("ItemType"), RESULT_ITEM_STEP);
        for (const TighteningStepResultBySpindle* spindleStep : step->getItsTighteningStepResultBySpindle()) {
            if (spindleStep == nullptr)
                continue;
            const int spindleId = spindleStep->getISpindleID();
            auto* spindleItem = new FilteredTreeItem(stepItem);
            QHash<QString, QVariant>& values = spindleItem->m_itemData;
            values.insert(QStringLiteral("StepID"), static_cast<uint>(spindleStep->getIIdStep()));
            values.insert(QStringLiteral("ItemType"), RESULT_ITEM_STEP_SPINDLE);
            values.insert(QStringLiteral("SpindleID"), static_cast<uint>(spindleId));
            values.insert(QStringLiteral("stepStatus"), static_cast<int>(spindleStep->getTighteningReportStatus()));
            const TighteningResultBySpindle* spindle = tightening->findItsTighteningResultBySpindle(
                static_cast<uint32_t>(spindleId));
            values.insert(QStringLiteral("toolStatus"), spindle ? static_cast<int>(spindle->getTReport()) : -3);
            resultsTreeModelItemsToolData(spindleItem, result, spindleId, true);
            setupStepValues(spindleItem, &spindleStep->getItsSpindleActionResult());
            resultsTreeModelItemsCurve(spindleItem, curves.get(), spindleId, {stepItem, item});
            spindleItem->m_columnCount = 2;
        }
    }

    // Results of version 0 and 1 carry no tool records.
    if (result.getUiVersion() > 1) {
        auto* folder = new FilteredTreeItem(item);
        folder->m_columnCount = 2;
        folder->m_itemData.insert(QStringLiteral("has_curve"), false);
        folder->m_itemData.insert(QStringLiteral("ItemType"), RESULT_ITEM_TOOLS_FOLDER);
        for (TighteningResultBySpindle* spindle : tightening->getItsTighteningResultBySpindle())
            if (spindle != nullptr)
                setupToolResult(result, spindle, folder, curves.get());
    }
}

void ResultsTreeModel::setupToolResult(const Result& result, TighteningResultBySpindle* spindle,
                                       FilteredTreeItem* folder, CurveTable* curves)
{
    const int spindleId = static_cast<int>(spindle->getUiSpindleID());
    const TighteningStepResultBySpindle* reference = spindle->getItsRefStepResult();
    auto* tool = new FilteredTreeItem(folder);
    QHash<QString, QVariant>& values = tool->m_itemData;
    values.insert(QStringLiteral("ItemType"), RESULT_ITEM_TOOL);
    values.insert(QStringLiteral("toolStatus"), static_cast<int>(spindle->getTReport()));
    resultsTreeModelItemsToolData(tool, result, spindleId, true);
    values.insert(QStringLiteral("SpindleID"), static_cast<uint>(spindle->getUiSpindleID()));
    values.insert(QStringLiteral("Stop_source"), static_cast<int>(spindle->getTStopSource()));
    if (reference != nullptr) {
        values.insert(QStringLiteral("StepID"), static_cast<uint>(reference->getIIdStep()));
        values.insert(QStringLiteral("stepStatus"), static_cast<int>(reference->getTighteningReportStatus()));
        setupStepValues(tool, &reference->getItsSpindleActionResult());
    } else {
        values.insert(QStringLiteral("StepID"), -1);
        setupStepValues(tool, nullptr);
    }
    resultsTreeModelItemsCurve(tool, curves, spindleId, {folder});
    tool->m_columnCount = 2;
}

void ResultsTreeModel::setupLooseningResult(const Result& result, FilteredTreeItem* item)
{
    const LooseningResult* loosening = result.getLooseningResult();
    if (loosening == nullptr)
        return;
    const std::unique_ptr<CurveTable> curves = curveRows(result, __PRETTY_FUNCTION__);
    item->m_itemData.insert(QStringLiteral("Pset_Num"), static_cast<uint>(loosening->getUiCycleId()));
    item->m_itemData.insert(QStringLiteral("has_curve"), false);
    for (const LooseningResultBySpindle* spindle : loosening->getItsLooseningResultBySpindle()) {
        if (spindle == nullptr)
            continue;
        const int spindleId = spindle->getISpindleID();
        const RunReverseReport& report = spindle->getItsRunReverseReport();
        auto* spindleItem = new FilteredTreeItem(item);
        QHash<QString, QVariant>& values = spindleItem->m_itemData;
        values.insert(QStringLiteral("ItemType"), RESULT_ITEM_LOOSENING_SPINDLE);
        values.insert(QStringLiteral("Torque_value"), static_cast<double>(report.getRTorque()));
        values.insert(QStringLiteral("Angle_value"), static_cast<double>(report.getRAngle()));
        values.insert(QStringLiteral("Current_value"), static_cast<double>(report.getRCurrent()));
        values.insert(QStringLiteral("Stop_source"), static_cast<int>(report.getTEnumStopSource()));
        values.insert(QStringLiteral("SpindleID"), static_cast<uint>(spindleId));
        resultsTreeModelItemsToolData(spindleItem, result, spindleId, false);
        resultsTreeModelItemsCurve(spindleItem, curves.get(), spindleId, {item});
        spindleItem->m_columnCount = 2;
    }
}

void ResultsTreeModel::setupBatchIncrementResult(const Result& result, FilteredTreeItem* item)
{
    if (result.getBatchIncrementResult() == nullptr)
        return;
    auto* child = new FilteredTreeItem(item);
    child->m_itemData.insert(QStringLiteral("ItemType"), RESULT_ITEM_BATCH_INCREMENT);
    child->m_columnCount = 2;
    child->m_itemData.insert(QStringLiteral("SpindleID"), QVariant());
}

void ResultsTreeModel::setupBatchDecrementResult(const Result& result, FilteredTreeItem* item)
{
    if (result.getBatchDecrementResult() == nullptr)
        return;
    auto* child = new FilteredTreeItem(item);
    child->m_itemData.insert(QStringLiteral("ItemType"), RESULT_ITEM_BATCH_DECREMENT);
    child->m_columnCount = 2;
    child->m_itemData.insert(QStringLiteral("SpindleID"), QVariant());
}

void ResultsTreeModel::setupStepValues(FilteredTreeItem* item, const SpindleActionResult* stepResult)
{
    QHash<QString, QVariant>& values = item->m_itemData;
    if (stepResult == nullptr) {
        // Codes -1, values 0, every status key present.
        for (const char* key :
             {"strategy", "stopCondition", "Torque_status", "Angle_status", "Current_status", "Angle_Additional_status",
              "Angle2ndVs1st_status", "Angle2ndPart1_status", "Angle2ndPart2_status", "Torque_Additional_status",
              "Torque2ndVs1st_status", "MaxTorqueWin1_status", "MaxTorqueWin2_status", "OverAllAngle_status",
              "OverAllTime_status", "RundownAngle_status", "Time_status", "TorqueRate_status"})
            values.insert(QLatin1String(key), -1);
        for (const char* key :
             {"torqueOffset", "Torque_value", "Angle_value", "Current_value", "TorqueAdditional_value",
              "AngleAdditional_value", "ControllingTransducer_value", "Angle2ndVs1st_value", "Angle2ndPart1_value",
              "Angle2ndPart2_value", "Torque2ndVs1st_value", "MaxTorqueWin1_value", "MaxTorqueWin2_value",
              "OverAllAngle_value", "OverAllTime_value", "RundownAngle_value", "Time_value", "TorqueRate_value"})
            values.insert(QLatin1String(key), 0);
        return;
    }
    const SpindleActionResult& a = *stepResult;
    const SpindleActionTrend& t = a.getItsSpindleActionTrend();
    auto measured = [&values](const char* key, float value) { values.insert(QLatin1String(key), value); };
    auto code = [&values](const char* key, int value) { values.insert(QLatin1String(key), value); };
    measured("torqueOffset", a.getRTorqueOffset());
    // The prevailing-torque strategies carry the torque range of the step.
    switch (a.getTEnumStepStrategy()) {
    case 5:
    case Enum_STRATEGY_PREVAILING_FORWARD:
    case Enum_STRATEGY_PREVAILING_BACKWARD:
    case Enum_STRATEGY_PREVAILING_CONTROL_TORQUE:
        measured("prevTorqueMax", a.getRMaxTorque());
        measured("prevTorqueMin", a.getRMinTorque());
        measured("prevTorqueMean", a.getRMeanTorque());
        break;
    default:
        break;
    }
    code("strategy", a.getTEnumStepStrategy());
    code("stopCondition", a.getTEnumStepControl());
    measured("Torque_value", a.getRTorque());
    measured("Angle_value", a.getRAngle());
    measured("Current_value", a.getRCurrent());
    measured("TorqueAdditional_value", a.getRTorqueAdditionalSensor());
    measured("AngleAdditional_value", a.getRAngleAdditionalSensor());
    code("ControllingTransducer_value", a.getTEnumControlSensor());
    code("Torque_status", t.getTEnumTorqueTrend());
    code("Angle_status", t.getTEnumAngleTrend());
    code("Current_status", t.getTEnumCurrentTrend());
    code("Angle2ndPart1_status", t.getTEnum2ndPartAngle1Trend());
    code("Angle2ndPart2_status", t.getTEnum2ndPartAngle2Trend());
    code("MaxTorqueWin1_status", t.getTEnumMaxTorqueWindow1Trend());
    code("MaxTorqueWin2_status", t.getTEnumMaxTorqueWindow2Trend());
    code("OverAllAngle_status", t.getTEnumOverallAngleTrend());
    code("OverAllTime_status", t.getTEnumOverallTimeTrend());
    code("RundownAngle_status", t.getTEnumRundownAngleTrend());
    code("Time_status", t.getTEnumTimeTrend());
    code("TorqueRate_status", t.getTEnumTorqueRateTrend());
    code("Angle2ndVs1st_value", 0);
    measured("Angle2ndPart1_value", a.getR2ndPartAngle1());
    measured("Angle2ndPart2_value", a.getR2ndPartAngle2());
    code("Torque2ndVs1st_value", 0);
    code("MaxTorqueWin1_value", 0);
    code("MaxTorqueWin2_value", 0);
    measured("OverAllAngle_value", a.getROverallAngle());
    measured("OverAllTime_value", a.getROverallTime());
    measured("RundownAngle_value", a.getRRundownAngle());
    measured("Time_value", a.getRTime());
    measured("TorqueRate_value", a.getRTorqueRate());
}
