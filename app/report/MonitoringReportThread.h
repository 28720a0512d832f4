// MonitoringReportThread: the out-of-limit monitorings of the NOK results of a report request: for each result
// once (its row in Result_table, however many tool rows it has), its stored markup is decoded and the trends
// of its chosen steps counted by monitoring code (type base + trend, see addMonitoringCount). The thread reads
// the markups, a few MonitoringDecoders decode them meanwhile. Answers ended(token, counts) when the run was
// not given up. See ReportRequestThread for the frame.
#pragma once

#include "report/ReportRequestThread.h"

#include <QMap>

class Result;
class SpindleActionTrend;

class MonitoringReportThread : public ReportRequestThread {
    Q_OBJECT

public:
    explicit MonitoringReportThread(QObject* parent = nullptr);
    ~MonitoringReportThread() override;

    // Adds one to the count of code typeBase + status, creating it at 1; nothing when status is 2 (OK) or not
    // above 0.
    static void addMonitoringCount(QMap<int, int>& counts, const int& typeBase, const int& status);
    // The fourteen counted trends of a step's spindle action, each under its type base.
    static void addTrendCounts(QMap<int, int>& counts, const SpindleActionTrend& trend);
    // The trends of the result's chosen steps (the last executed step of each spindle for versions 0 and 1,
    // each spindle's reference step from version 2); nothing for a result that is not a tightening.
    static void addResultCounts(QMap<int, int>& counts, const Result& result);
    // The same for a stored markup (compressed binary form); false when it does not decode.
    static bool addStoredCounts(QMap<int, int>& counts, const QByteArray& storedMarkup);

signals:
    void ended(quint64 token, QMap<int, int> counts);

protected:
    void compute(const ReportRequest& request, QSqlDatabase& database) override;
};
