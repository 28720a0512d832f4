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

namespace {

// The stored markup of one result.
const char* const kMonitoringMarkupStatement =
    "SELECT res_markup FROM Result_table WHERE res_GUIDFirstPart=:GUID1 AND res_GUIDSecondPart=:GUID2 AND "
    "res_resNum=:num";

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
    if (!result.unserialize(RhpBinary(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                      static_cast<uint32_t>(bytes.size())),
                            type))
        return false;
    addResultCounts(counts, result);
    return true;
}

void MonitoringReportThread::compute(const ReportRequest& request, QSqlDatabase& database)
{
    const quint64 token = request.token;
    QMap<int, int> counts;
    const ReportStatements::Statement statement =
        ReportStatements::results(request.selectionKind, request.selectionValues, -1);
    QSqlQuery rows(database);
    if (prepareFiltered(rows, statement, request)) {
        const qint64 expected = countFiltered(database, statement, request);
        if (!rows.exec()) {
            logFailure(rows);
        } else {
            QSqlQuery markup(database);
            markup.prepare(QLatin1String(kMonitoringMarkupStatement));
            qint64 row = 0;
            while (!isCancelled(token) && rows.next()) {
                ++row;
                markup.bindValue(QStringLiteral(":GUID1"), rows.value(0).toString());
                markup.bindValue(QStringLiteral(":GUID2"), rows.value(1).toString());
                markup.bindValue(QStringLiteral(":num"), rows.value(2).toLongLong());
                if (!markup.exec())
                    logFailure(markup);
                else if (markup.next())
                    addStoredCounts(counts, markup.value(0).toByteArray());
                markup.finish();
                rowRead(token, row, expected);
            }
        }
    }
    if (!isCancelled(token))
        emit ended(token, counts);
}
