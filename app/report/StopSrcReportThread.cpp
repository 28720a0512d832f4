#include "report/StopSrcReportThread.h"

#include <QSqlQuery>

StopSrcReportThread::StopSrcReportThread(QObject* parent) : ReportRequestThread(parent) {}

StopSrcReportThread::~StopSrcReportThread()
{
    finish();
}

QMap<int, double> StopSrcReportThread::percentages(const QMap<int, double>& weights)
{
    double total = 0.0;
    for (const double weight : weights)
        total += weight;
    QMap<int, double> shares;
    if (total <= 0.0)
        return shares;
    for (auto it = weights.constBegin(); it != weights.constEnd(); ++it)
        shares.insert(it.key(), it.value() * 100.0 / total);
    return shares;
}

void StopSrcReportThread::compute(const ReportRequest& request, QSqlDatabase& database)
{
    const quint64 token = request.token;
    QMap<int, double> weights;
    const ReportStatements::Statement statement =
        ReportStatements::stopSources(request.selectionKind, request.selectionValues);
    QSqlQuery rows(database);
    if (prepareFiltered(rows, statement, request)) {
        const qint64 expected = countFiltered(
            database, ReportStatements::stopSourceRows(request.selectionKind, request.selectionValues), request);
        if (!rows.exec()) {
            logFailure(rows);
        } else {
            qint64 row = 0;
            while (!isCancelled(token) && rows.next()) {
                ++row;
                // The result's weight of one, shared between its tool rows.
                const qint64 toolRows = rows.value(1).toLongLong();
                weights[rows.value(0).toInt()] += toolRows > 0 ? 1.0 / static_cast<double>(toolRows) : 1.0;
                rowRead(token, row, expected);
            }
        }
    }
    if (!isCancelled(token))
        emit ended(token, percentages(weights));
}
