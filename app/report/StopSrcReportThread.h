// StopSrcReportThread: the stop sources of the results of a report request (OK and NOK alike), as the share in
// percent of the results per stop-source code: each result weighs one, shared evenly between its tool rows of
// the selection (the tool-row join includes the result number). Answers ended(token, percentages) when the run
// was not given up. See ReportRequestThread for the frame.
#pragma once

#include "report/ReportRequestThread.h"

#include <QMap>

#include <utility>
#include <vector>

class StopSrcReportThread : public ReportRequestThread {
    Q_OBJECT

public:
    explicit StopSrcReportThread(QObject* parent = nullptr);
    ~StopSrcReportThread() override;

    // The percentages of weights (code -> summed weight) over their total; empty for a total of 0.
    static QMap<int, double> percentages(const QMap<int, double>& weights);
    // The weights (code -> summed weight) of tool rows given as (row of their result, stop-source code), in any
    // order: each result weighs one, shared evenly between its tool rows. Sorts rows.
    static QMap<int, double> weights(std::vector<std::pair<qint64, int>>& rows);
    // Whether a place's tool rows (placeRows of the file's fileRows; -1 unknown) are read by its controllers on their
    // index rather than in the order of the table: when they are at most half of the file's. Read at the index's
    // places one by one, a whole file's tool rows took about 1.8 times their read in the table's order, a line of
    // 30 % of them 0.6 times.
    static bool byControllers(qint64 placeRows, qint64 fileRows);

signals:
    void ended(quint64 token, QMap<int, double> percentages);

protected:
    void compute(const ReportRequest& request, QSqlDatabase& database) override;
};
