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
    // One pass over the selection's results counts both statuses.
    QSqlQuery byStatus(database);
    if (execWrapped(byStatus, database, ReportStatements::statuses(request.selectionKind, request.selectionValues),
                    request, &ReportStatements::countByStatusOf)) {
        while (!isCancelled(token) && byStatus.next()) {
            const int status = byStatus.value(0).toInt();
            if (status == 1 || status == -1)
                counts[status == 1 ? 0 : 1] = byStatus.value(1).toDouble();
        }
    }
    rowRead(token, 1, 1);
    if (!isCancelled(token))
        emit counted(token, counts[0], counts[1]);
}

#include "moc_ReportCountThread.cpp"
