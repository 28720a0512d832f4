#include "report/StopSrcReportThread.h"

#include <QSqlQuery>

#include <algorithm>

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

QMap<int, double> StopSrcReportThread::weights(std::vector<std::pair<qint64, int>>& rows)
{
    std::sort(rows.begin(), rows.end());
    // Per code, the tool rows counted by the number of tool rows of their result: a code's weight is the sum of
    // those counts each over its number, so that summing stays exact for the usual results of one tool row.
    QMap<int, QMap<qint64, qint64>> shares;
    for (auto first = rows.begin(); first != rows.end();) {
        auto last = first;
        while (last != rows.end() && last->first == first->first)
            ++last;
        const qint64 toolRows = last - first;
        for (auto it = first; it != last; ++it)
            ++shares[it->second][toolRows];
        first = last;
    }
    QMap<int, double> summed;
    for (auto code = shares.constBegin(); code != shares.constEnd(); ++code)
        for (auto it = code.value().constBegin(); it != code.value().constEnd(); ++it)
            summed[code.key()] += static_cast<double>(it.value()) / static_cast<double>(it.key());
    return summed;
}

bool StopSrcReportThread::byControllers(qint64 placeRows, qint64 fileRows)
{
    return placeRows >= 0 && fileRows >= 0 && placeRows <= fileRows / 2;
}

void StopSrcReportThread::compute(const ReportRequest& request, QSqlDatabase& database)
{
    const quint64 token = request.token;
    std::vector<std::pair<qint64, int>> toolRows; // (row of the result, stop source)
    // The progress expects the count of one index, which is the number of the tool rows unless filters or tool rows
    // without their result leave fewer, and goes to 100 when they are read.
    const qint64 expected = countUnfiltered(
        database, ReportStatements::stopSourceEstimate(request.selectionKind, request.selectionValues));
    const bool ofPlace = request.selectionKind >= 1 && request.selectionKind <= 3;
    const ReportStatements::Statement statement = ReportStatements::stopSources(
        request.selectionKind, request.selectionValues,
        ofPlace && byControllers(expected, countUnfiltered(database, ReportStatements::fileToolRows())));
    QSqlQuery rows(database);
    rows.setForwardOnly(true);
    if (prepareFiltered(rows, statement, request)) {
        // One pass over the tool rows.
        if (expected > 0)
            toolRows.reserve(static_cast<size_t>(expected));
        if (!rows.exec()) {
            logFailure(rows);
        } else {
            qint64 row = 0;
            while (!isCancelled(token) && rows.next()) {
                ++row;
                toolRows.emplace_back(rows.value(1).toLongLong(), rows.value(0).toInt());
                rowRead(token, row, expected);
            }
            rowsDone(token);
        }
    }
    if (!isCancelled(token))
        emit ended(token, percentages(weights(toolRows)));
}

#include "moc_StopSrcReportThread.cpp"
