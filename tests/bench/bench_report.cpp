// The report of a whole factory on the million-result file: the seconds from the request to the OK and NOK
// counts (the results pie), to the monitoring counts and to the stop-source shares (the complete report), the
// report's three threads running side by side as the report panel starts them. The file is the one named by
// KELVO_BENCH_REPORT_FILE (a copy: the results database may update it) or else the benchmarks' million-result
// file; KELVO_BENCH_RUNS runs (3 unless set).
// Each run then times, on a connection of its own and one after another, the single statement of each figure
// that gives its meaning directly (the baseline): the statuses grouped over the results that have a tool row,
// the markups of the NOK results that have one, decoded and counted as the report counts them, and the
// stop-source weights grouped in SQL (each result's tool rows sharing its weight by a window); and it checks
// that the baseline's figures are the report's. Each ratio is the report's seconds over its baseline's in the
// same run ("whole": the complete report over the three baselines one after another); the last line gives
// the median of the runs.
#include "BenchList.h"
#include "MillionResultsFile.h"

#include "database/Datas.h"
#include "report/MonitoringReportThread.h"
#include "report/ReportCountThread.h"
#include "report/StopSrcReportThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// The factory of the file's first controller.
QString firstFactory(const QString& path)
{
    QString factory;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_report"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(QStringLiteral("SELECT ctrl_factory FROM Controllers_table ORDER BY ctrl_uniqueIdentifier"),
                            db);
            if (query.next())
                factory = query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_report"));
    return factory;
}

// The figures of the baseline statements and their seconds.
struct Baseline {
    double ok = 0, nok = 0;
    QMap<int, int> monitoring;
    QMap<int, double> shares;
    double pie = 0, monitored = 0, stopped = 0;
    bool valid = true;
};

const char* const kBaselineResult
    = " FROM Result_table r JOIN Controllers_table c ON c.ctrl_uniqueIdentifier=r.res_cUniqueIdentifier WHERE "
      "c.ctrl_factory=:fact AND EXISTS (SELECT 1 FROM Tools_table t WHERE t.tools_resGUIDFirstPart=r.res_GUIDFirstPart "
      "AND t.tools_resGUIDSecondPart=r.res_GUIDSecondPart AND t.tools_resNum=r.res_resNum)";

bool execBound(QSqlQuery& query, const QString& statement, const QString& factory)
{
    query.setForwardOnly(true);
    if (!query.prepare(statement)) {
        std::fprintf(stderr, "baseline not prepared: %s\n", qPrintable(statement));
        return false;
    }
    query.bindValue(QStringLiteral(":fact"), factory);
    if (!query.exec()) {
        std::fprintf(stderr, "baseline failed: %s\n", qPrintable(statement));
        return false;
    }
    return true;
}

Baseline baseline(const QString& path, const QString& factory)
{
    Baseline figures;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_report_baseline"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            figures.valid = false;
        } else {
            QElapsedTimer timer;
            timer.start();
            {
                QSqlQuery pie(db);
                figures.valid &= execBound(pie,
                                           QStringLiteral("SELECT r.res_status, COUNT(*)")
                                               + QLatin1String(kBaselineResult)
                                               + QStringLiteral(" GROUP BY r.res_status"),
                                           factory);
                while (pie.next()) {
                    if (pie.value(0).toInt() == 1)
                        figures.ok = pie.value(1).toDouble();
                    else if (pie.value(0).toInt() == -1)
                        figures.nok = pie.value(1).toDouble();
                }
            }
            figures.pie = timer.restart() / 1000.0;
            {
                QSqlQuery markups(db);
                figures.valid &= execBound(markups,
                                           QStringLiteral("SELECT r.res_markup") + QLatin1String(kBaselineResult)
                                               + QStringLiteral(" AND r.res_status=-1"),
                                           factory);
                while (markups.next())
                    MonitoringReportThread::addStoredCounts(figures.monitoring, markups.value(0).toByteArray());
            }
            figures.monitored = timer.restart() / 1000.0;
            {
                QSqlQuery stops(db);
                figures.valid &= execBound(
                    stops,
                    QStringLiteral(
                        "SELECT code, SUM(weight) FROM (SELECT t.tools_stopReason AS code, 1.0 / COUNT(*) OVER "
                        "(PARTITION BY r.rowid) AS weight FROM Controllers_table c JOIN Tools_table t ON "
                        "c.ctrl_uniqueIdentifier=t.tools_cUniqueIdentifier JOIN Result_table r ON "
                        "c.ctrl_uniqueIdentifier=r.res_cUniqueIdentifier AND r.res_GUIDFirstPart=t.tools_resGUIDFirstPart "
                        "AND r.res_GUIDSecondPart=t.tools_resGUIDSecondPart AND r.res_resNum=t.tools_resNum WHERE "
                        "c.ctrl_factory=:fact) GROUP BY code"),
                    factory);
                QMap<int, double> weights;
                while (stops.next())
                    weights.insert(stops.value(0).toInt(), stops.value(1).toDouble());
                figures.shares = StopSrcReportThread::percentages(weights);
            }
            figures.stopped = timer.elapsed() / 1000.0;
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_report_baseline"));
    return figures;
}

bool sameShares(const QMap<int, double>& a, const QMap<int, double>& b)
{
    if (a.keys() != b.keys())
        return false;
    for (auto it = a.constBegin(); it != a.constEnd(); ++it)
        if (std::fabs(it.value() - b.value(it.key())) > 1e-6)
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (benchListOnly(argc, argv))
        return benchListSelf(argv[0]);
    QCoreApplication app(argc, argv);
    QTemporaryDir dataFolder;
    qputenv("KELVO_DATA_DIR", dataFolder.path().toUtf8());
    const int runs = benchRuns();
    const QString path = benchResultsFile("KELVO_BENCH_REPORT_FILE");
    if (path.isEmpty())
        return 1;
    const QString factory = firstFactory(path);
    if (factory.isEmpty() || !benchLoadResults(path)) {
        std::fprintf(stderr, "cannot load %s\n", qPrintable(path));
        return 1;
    }
    std::printf("report of the factory '%s' of %s, %d runs\n", qPrintable(factory), qPrintable(path), runs);
    std::printf("%-6s %8s %8s %8s %8s %8s %8s %8s %8s %8s %8s %8s %8s %9s %9s\n", "run", "pie s", "base s", "ratio",
                "monit. s", "base s", "ratio", "stops s", "base s", "ratio", "whole s", "base s", "ratio", "OK", "NOK");
    std::vector<double> ratios[4];
    bool same = true;
    {
        ReportCountThread counts;
        MonitoringReportThread monitoring;
        StopSrcReportThread stops;
        for (int run = 1; run <= runs; ++run) {
            QEventLoop loop;
            QElapsedTimer timer;
            double pie = 0, monitored = 0, stopped = 0, ok = 0, nok = 0;
            QMap<int, int> monitoringCounts;
            QMap<int, double> shares;
            int ends = 0;
            const auto ended = [&](double& at) {
                at = timer.elapsed() / 1000.0;
                if (++ends == 3)
                    loop.quit();
            };
            const QMetaObject::Connection c1 = QObject::connect(&counts, &ReportCountThread::counted, &loop,
                                                                [&](quint64, double okCount, double nokCount) {
                                                                    ok = okCount;
                                                                    nok = nokCount;
                                                                    ended(pie);
                                                                });
            const QMetaObject::Connection c2 = QObject::connect(&monitoring, &MonitoringReportThread::ended, &loop,
                                                                [&](quint64, QMap<int, int> counted) {
                                                                    monitoringCounts = counted;
                                                                    ended(monitored);
                                                                });
            const QMetaObject::Connection c3 = QObject::connect(&stops, &StopSrcReportThread::ended, &loop,
                                                                [&](quint64, QMap<int, double> given) {
                                                                    shares = given;
                                                                    ended(stopped);
                                                                });
            const ReportRequest request{static_cast<quint64>(run), 1, {factory}, {}};
            timer.start();
            for (ReportRequestThread* thread :
                 {static_cast<ReportRequestThread*>(&counts), static_cast<ReportRequestThread*>(&monitoring),
                  static_cast<ReportRequestThread*>(&stops)}) {
                thread->setRequest(request);
                thread->start();
            }
            loop.exec();
            QObject::disconnect(c1);
            QObject::disconnect(c2);
            QObject::disconnect(c3);
            const double complete = std::max({pie, monitored, stopped});
            const Baseline base = baseline(path, factory);
            if (!base.valid || base.ok != ok || base.nok != nok || base.monitoring != monitoringCounts
                || !sameShares(base.shares, shares)) {
                std::fprintf(stderr, "run %d: the baseline's figures are not the report's\n", run);
                same = false;
            }
            const double whole = base.pie + base.monitored + base.stopped;
            const double figures[4][2] = {
                {pie, base.pie}, {monitored, base.monitored}, {stopped, base.stopped}, {complete, whole}};
            for (int i = 0; i < 4; ++i)
                ratios[i].push_back(figures[i][1] > 0 ? figures[i][0] / figures[i][1] : 0.0);
            std::printf("%-6d %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %9.0f %9.0f\n",
                        run, pie, base.pie, ratios[0].back(), monitored, base.monitored, ratios[1].back(), stopped,
                        base.stopped, ratios[2].back(), complete, whole, ratios[3].back(), ok, nok);
            std::fflush(stdout);
        }
    }
    std::printf("median ratio: pie %.2f, monitoring %.2f, stop sources %.2f, whole report %.2f\n",
                benchMedian(ratios[0]), benchMedian(ratios[1]), benchMedian(ratios[2]), benchMedian(ratios[3]));
    Datas::deleteInstance();
    return same ? 0 : 1;
}
