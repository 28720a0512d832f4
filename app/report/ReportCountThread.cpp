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
    // The selection in parts (a place by controller, a controller by unit, a unit by ranges of its numbers, or a
    // controller or a unit by sub-windows of its days: each result is in one part), its progress the share of its
    // parts counted.
    QList<CountPart> statements;
    const bool partsRead = countParts(database, request, statements);
    const qint64 parts = partsRead ? statements.size() : 0;
    ReportRequest partRequest = request;
    for (qint64 part = 0; part < parts && !isCancelled(token); ++part) {
        partRequest.filters = statements.at(part).filters;
        QSqlQuery byStatus(database);
        if (!execWrapped(byStatus, database, statements.at(part).statuses, partRequest,
                         &ReportStatements::countByStatusOf)) {
            // A part that cannot be counted leaves no count at all, as one statement of the whole does: the
            // other parts' totals alone would be shown as the selection's.
            counts[0] = counts[1] = 0.0;
            break;
        }
        while (!isCancelled(token) && byStatus.next()) {
            const int status = byStatus.value(0).toInt();
            if (status == 1 || status == -1)
                counts[status == 1 ? 0 : 1] += byStatus.value(1).toDouble();
        }
        rowRead(token, part + 1, parts);
    }
    rowsDone(token);
    if (!isCancelled(token))
        emit counted(token, counts[0], counts[1]);
}

#include "moc_ReportCountThread.cpp"
