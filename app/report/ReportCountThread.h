// ReportCountThread: the numbers of OK and of NOK results of a report request, each result counted once
// however many tool rows it has. Answers counted(token, ok, nok) when the run was not given up; a count that
// fails is logged and taken as 0. The selection is counted in parts (ReportRequestThread::countParts: a place one
// controller after the other, a controller one unit after the other, a unit in ranges of its result numbers; under a
// window of days a controller or a unit in sub-windows of its days), its progress the share of its parts counted; a
// part that cannot be counted leaves no count at all.
// See ReportRequestThread for the frame.
#pragma once

#include "report/ReportRequestThread.h"

class ReportCountThread : public ReportRequestThread {
    Q_OBJECT

public:
    explicit ReportCountThread(QObject* parent = nullptr);
    ~ReportCountThread() override;

signals:
    void counted(quint64 token, double ok, double nok);

protected:
    void compute(const ReportRequest& request, QSqlDatabase& database) override;
};
