#include "report/MonitoringReportThread.h"

#include "base/RhpBinary.h"
#include "database/StoredForms.h"
#include "results/Result.h"
#include "results/SpindleActionResult.h"
#include "results/SpindleActionTrend.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningStepResultBySpindle.h"
#include "serialization/factory/SerializerFactory.h"

#include <QSqlQuery>

#include <unordered_set>

namespace {

void monitoringStepCounts(QMap<int, int>& counts, const TighteningStepResultBySpindle* step)
{
    if (step)
        MonitoringReportThread::addTrendCounts(counts, step->getItsSpindleActionResult().getItsSpindleActionTrend());
}

} // namespace

MonitoringReportThread::MonitoringReportThread(QObject* parent) : ReportRequestThread(parent) {}

MonitoringReportThread::~MonitoringReportThread()
{
    finish();
}

void MonitoringReportThread::addMonitoringCount(QMap<int, int>& counts, const int& typeBase, const int& status)
{
    if (status == 2 || status <= 0)
        return;
    ++counts[typeBase + status];
}

void MonitoringReportThread::addTrendCounts(QMap<int, int>& counts, const SpindleActionTrend& trend)
{
    addMonitoringCount(counts, 0, trend.getTEnumTorqueTrend());
    addMonitoringCount(counts, 5, trend.getTEnumAngleTrend());
    addMonitoringCount(counts, 10, trend.getTEnumTorqueAdditionalSensorTrend());
    addMonitoringCount(counts, 15, trend.getTEnumAngleAdditionalSensorTrend());
    addMonitoringCount(counts, 25, trend.getTEnumCurrentTrend());
    addMonitoringCount(counts, 35, trend.getTEnum2ndPartAngle1Trend());
    addMonitoringCount(counts, 40, trend.getTEnum2ndPartAngle2Trend());
    addMonitoringCount(counts, 50, trend.getTEnumMaxTorqueWindow1Trend());
    addMonitoringCount(counts, 55, trend.getTEnumMaxTorqueWindow2Trend());
    addMonitoringCount(counts, 60, trend.getTEnumOverallAngleTrend());
    addMonitoringCount(counts, 65, trend.getTEnumOverallTimeTrend());
    addMonitoringCount(counts, 70, trend.getTEnumRundownAngleTrend());
    addMonitoringCount(counts, 75, trend.getTEnumTimeTrend());
    addMonitoringCount(counts, 80, trend.getTEnumTorqueRateTrend());
}

void MonitoringReportThread::addResultCounts(QMap<int, int>& counts, const Result& result)
{
    const TighteningResult* tightening = result.getTighteningResult();
    if (!tightening)
        return;
    if (result.getUiVersion() <= 1) {
        const auto& steps = tightening->getItsLastExecutedStepResultBySpindle();
        for (auto it = steps.begin(); it != steps.end(); ++it)
            monitoringStepCounts(counts, it->second);
        return;
    }
    const auto& spindles = tightening->getItsTighteningResultBySpindle();
    for (auto it = spindles.begin(); it != spindles.end(); ++it)
        if (const TighteningResultBySpindle* spindle = *it)
            monitoringStepCounts(counts, spindle->getItsRefStepResult());
}

bool MonitoringReportThread::addStoredCounts(QMap<int, int>& counts, const QByteArray& storedMarkup)
{
    const QByteArray bytes = uncompressBounded(storedMarkup);
    if (bytes.isEmpty())
        return false;
    // The stored results are read back through the process's serialisers.
    SerializerFactory::ensureInstance();
    Result result;
    Enum_SerializationType type = SERIALIZATION_BINARY;
    if (!result.unserialize(
            RhpBinary(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<uint32_t>(bytes.size())), type))
        return false;
    addResultCounts(counts, result);
    return true;
}

void MonitoringReportThread::compute(const ReportRequest& request, QSqlDatabase& database)
{
    const quint64 token = request.token;
    QMap<int, int> counts;
    QSqlQuery rows(database);
    rows.setForwardOnly(true);
    if (prepareFiltered(rows, ReportStatements::markups(request.selectionKind, request.selectionValues, -1), request)) {
        // One pass over the tool rows of the selection's NOK results reads the markup of each result with the
        // first of its rows; the progress expects the count of one index, which is their number unless filters
        // or results without a tool row leave fewer, and goes to 100 when they are read.
        const qint64 expected = countUnfiltered(
            database, ReportStatements::resultEstimate(request.selectionKind, request.selectionValues, -1));
        std::unordered_set<qint64> read;
        if (expected > 0)
            read.reserve(static_cast<size_t>(expected));
        if (!rows.exec()) {
            logFailure(rows);
        } else {
            qint64 row = 0;
            while (!isCancelled(token) && rows.next()) {
                if (!read.insert(rows.value(0).toLongLong()).second)
                    continue;
                addStoredCounts(counts, rows.value(1).toByteArray());
                rowRead(token, ++row, expected);
            }
            rowsDone(token);
        }
    }
    if (!isCancelled(token))
        emit ended(token, counts);
}
