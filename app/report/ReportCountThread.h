// ReportCountThread: the numbers of OK and of NOK results of a report request, each result counted once
// however many tool rows it has. Answers counted(token, ok, nok) when the run was not given up; a count that
// fails is logged and taken as 0. A place (a factory, line or area) is counted one controller after the other,
// its progress the share of its controllers counted; another selection's progress goes to 100 when it is counted.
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
