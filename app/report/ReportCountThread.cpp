#include "report/ReportCountThread.h"

#include <QSqlQuery>

ReportCountThread::ReportCountThread(QObject* parent) : ReportRequestThread(parent) {}

ReportCountThread::~ReportCountThread()
{
    finish();
}

void ReportCountThread::compute(const ReportRequest& request, QSqlDatabase& database)
{
    const quint64 token = request.token;
    double counts[2] = {0.0, 0.0};
    const int statuses[2] = {1, -1};
    for (int i = 0; i < 2 && !isCancelled(token); ++i) {
        const qint64 count = countFiltered(
            database, ReportStatements::results(request.selectionKind, request.selectionValues, statuses[i]), request);
        counts[i] = count > 0 ? static_cast<double>(count) : 0.0;
        rowRead(token, i + 1, 2);
    }
    if (!isCancelled(token))
        emit counted(token, counts[0], counts[1]);
}
