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
    // A place is counted one controller after the other (each result is one controller's), its progress the share
    // of its controllers counted; another selection in one pass over its results.
    QVariantList controllers;
    const bool place = placeControllers(database, request.selectionKind, request.selectionValues, controllers);
    const qint64 parts = place ? controllers.size() : 1;
    for (qint64 part = 0; part < parts && !isCancelled(token); ++part) {
        const ReportStatements::Statement statuses = place ? ReportStatements::statuses(
                                                         4, ReportStatements::controllerValues(request.selectionValues,
                                                                                               controllers.at(part)))
                                                           : ReportStatements::statuses(request.selectionKind,
                                                                                        request.selectionValues);
        QSqlQuery byStatus(database);
        if (!execWrapped(byStatus, database, statuses, request, &ReportStatements::countByStatusOf)) {
            // A part that cannot be counted leaves no count at all, as one statement of the whole does: the
            // other controllers' totals alone would be shown as the place's.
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
