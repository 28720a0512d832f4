#include "report/MonitoringReportThread.h"

#include "base/RhpBinary.h"
#include "database/StoredForms.h"
#include "report/MonitoringDecoders.h"
#include "results/Result.h"
#include "results/SpindleActionResult.h"
#include "results/SpindleActionTrend.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningStepResultBySpindle.h"
#include "serialization/factory/SerializerFactory.h"

#include <QSqlQuery>

#include <algorithm>
#include <vector>

namespace {

// The stored markups of the results of a batch of rows, in the order of their rows: one statement, prepared once,
// reads kMonitoringBatch results (the last batch repeats its last row in the places it does not fill).
constexpr int kMonitoringBatch = 500;

QString monitoringMarkupStatement()
{
    QString statement = QStringLiteral("SELECT res_markup FROM Result_table WHERE rowid IN (?");
    for (int i = 1; i < kMonitoringBatch; ++i)
        statement += QStringLiteral(",?");
    return statement + QLatin1Char(')');
}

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
    // The selection's NOK results are found in one pass; the progress is that of the reading of their markups.
    std::vector<qint64> results;
    QSqlQuery rows(database);
    rows.setForwardOnly(true);
    if (prepareFiltered(rows, ReportStatements::resultRows(request.selectionKind, request.selectionValues, -1),
                        request)) {
        if (!rows.exec())
            logFailure(rows);
        while (!isCancelled(token) && rows.next())
            results.push_back(rows.value(0).toLongLong());
    }
    // Their markups in the order of their rows, a batch of rows per statement.
    std::sort(results.begin(), results.end());
    QSqlQuery markup(database);
    markup.setForwardOnly(true);
    if (!results.empty() && !markup.prepare(monitoringMarkupStatement()))
        logFailure(markup);
    const qint64 expected = static_cast<qint64>(results.size());
    qint64 row = 0;
    // Each statement's markups are decoded by the decoders while the next statement reads; the progress is that
    // of the reading.
    MonitoringDecoders decoders(results.empty() ? 0 : MonitoringDecoders::defaultThreads());
    std::vector<QByteArray> batch;
    for (size_t first = 0; first < results.size() && !isCancelled(token); first += kMonitoringBatch) {
        const size_t end = std::min(results.size(), first + kMonitoringBatch);
        for (int i = 0; i < kMonitoringBatch; ++i)
            markup.bindValue(i, results[std::min(first + static_cast<size_t>(i), end - 1)]);
        if (!markup.exec()) {
            logFailure(markup);
            continue;
        }
        batch.reserve(kMonitoringBatch);
        while (!isCancelled(token) && markup.next()) {
            batch.push_back(markup.value(0).toByteArray());
            rowRead(token, ++row, expected);
        }
        markup.finish();
        decoders.decode(batch);
    }
    if (isCancelled(token))
        return;
    const QMap<int, int> counts = decoders.sum();
    if (row < expected)
        rowsDone(token);
    if (!isCancelled(token))
        emit ended(token, counts);
}

#include "moc_MonitoringReportThread.cpp"
