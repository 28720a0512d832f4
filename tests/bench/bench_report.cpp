// The report on the million-result file, for a factory and for a tool, each as it is and under a date filter (the
// window from the day of the controller's result at a quarter of its results to its newest day), for the line of
// the fewest controllers as it is, and for the controller and its first unit under a window of a year and of a
// month to the newest day and under a time of day
// (the cases whose names hold KELVO_BENCH_REPORT_CASES, every case unless set): the seconds from
// the request to the OK and NOK counts (the results pie), to the monitoring counts and to the stop-source shares
// (the complete report), the report's three threads running side by side as the report panel starts them. The
// file is the one named by KELVO_BENCH_REPORT_FILE (a copy: the results database may update it) or else the
// benchmarks' million-result file; KELVO_BENCH_RUNS runs (3 unless set).
// Each run then times the two baselines of each figure (SqliteBaselines.h), one baseline after the other, the
// three statements of each side by side as the report's threads run:
// - the same statements in the sqlite3 command line, three processes started together: the threads' filtered
//   statements as ReportStatements and the filter factory write them, their values written in (the monitoring's
//   NOK results kept in a temporary table and their markups read by row, as the thread reads them; the stop
//   sources with their count for the progress, a place's read as the thread chooses);
// - the best statements in this process, three threads started together, each on a read-only connection of its
//   own opened before the start, of the meaning of the report's statements (the same conditions on the results
//   and on their tool rows), with the plan one would choose: the statuses grouped over the selected results that
//   have a tool row of the selection, the markups of the NOK ones decoded and counted as the report counts them (a
//   batch at a time, by as many decoder threads as the monitoring starts), and the selection's tool rows with the
//   row of their result, by result, each result's weight shared by its tool rows as they are read; their figures
//   must be the report's, or the run fails.
// Each figure is timed from the common start to its end, on every side; "whole" is the last of the three to end.
// Each run also prints the pie's steps of progress and the longest time from the start or a step to the next.
// A side not done within KELVO_BENCH_CAP_S is given up (the threads are stopped) and counts as the cap.
#include "BenchList.h"
#include "MillionResultsFile.h"
#include "SqliteBaselines.h"

#include "database/Datas.h"
#include "filters/FilterConfiguration.h"
#include "report/MonitoringDecoders.h"
#include "report/MonitoringReportThread.h"
#include "report/ReportCountThread.h"
#include "report/ReportFilters.h"
#include "report/ReportRequestThread.h"
#include "report/ReportStatements.h"
#include "report/StopSrcReportThread.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace {

const char* const kFigureNames[4] = {"pie", "monitoring", "stop sources", "whole"};

// A selection of the report: the kind and values the controllers tree hands over, the profile's filters, and the
// conditions of the best statements (values written in), those of the report's statements: of the statuses and
// the NOK results, on the result r and on a tool row t of it that the result must have (empty: any); of the stop
// sources, on a tool row t and its result r.
struct ReportCase {
    QString name;
    int kind = 0;
    QVariantList values;
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> profile;
    QString resultCondition;
    QString toolCondition;
    QString stopCondition;
    // Whether the selection is of one tool (its unit's results and its tool rows have their own indexes).
    bool oneTool = false;
    // Whether the selection is a place of a part of the file's tool rows, read on their index by controller.
    bool toolsByController = false;
};

// The factory of the file's first controller and a tool of its first unit, as they are and under the date window.
QList<ReportCase> reportCases(const QString& path)
{
    QList<ReportCase> cases;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_report"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery controller(db);
        QSqlQuery tool(db);
        QSqlQuery window(db);
        QSqlQuery line(db);
        if (db.open()
            && controller.exec(QStringLiteral("SELECT ctrl_factory, ctrl_assemblyLine, ctrl_workingArea, "
                                              "ctrl_uniqueIdentifier FROM Controllers_table ORDER BY "
                                              "ctrl_uniqueIdentifier LIMIT 1"))
            && controller.next()
            && tool.exec(QStringLiteral("SELECT tools_tuID, tools_spindleID, tools_spindleSerial FROM Tools_table "
                                        "WHERE tools_cUniqueIdentifier=%1 ORDER BY tools_tuID LIMIT 1")
                             .arg(controller.value(3).toLongLong()))
            && tool.next()
            && window.exec(QStringLiteral("SELECT date(res_date) FROM Result_table WHERE res_cUniqueIdentifier=%1 "
                                          "ORDER BY res_date LIMIT 1 OFFSET (SELECT COUNT(*) / 4 FROM Result_table "
                                          "WHERE res_cUniqueIdentifier=%1)")
                               .arg(controller.value(3).toLongLong()))
            && window.next()) {
            const QDate from = QDate::fromString(window.value(0).toString(), Qt::ISODate);
            window.finish();
            QDate to = from;
            if (window.exec(QStringLiteral("SELECT MAX(date(res_date)) FROM Result_table")) && window.next())
                to = QDate::fromString(window.value(0).toString(), Qt::ISODate);
            struct_FilterConfiguration dates;
            dates.value = QVariantList{from, to};
            dates.applyType = FILTER_APPLY_RESULT;
            dates.valuesType = ARG_DATE_INTERVAL;
            const QString dateCondition = QStringLiteral(" AND date(r.res_date)>='%1' AND date(r.res_date)<='%2'")
                                              .arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate));
            const qlonglong cid = controller.value(3).toLongLong();
            ReportCase factory;
            factory.name = QStringLiteral("factory");
            factory.kind = 1;
            factory.values = {controller.value(0)};
            factory.resultCondition = QStringLiteral("r.res_cUniqueIdentifier IN (SELECT ctrl_uniqueIdentifier FROM "
                                                     "Controllers_table WHERE ctrl_factory=%1)")
                                          .arg(benchSqlLiteral(controller.value(0)));
            factory.stopCondition = QStringLiteral("t.tools_cUniqueIdentifier=r.res_cUniqueIdentifier AND ")
                                    + factory.resultCondition;
            // The line of the fewest controllers, as it is.
            if (line.exec(
                    QStringLiteral("SELECT ctrl_factory, ctrl_assemblyLine FROM Controllers_table GROUP BY "
                                   "ctrl_factory, ctrl_assemblyLine ORDER BY COUNT(*), ctrl_assemblyLine LIMIT 1"))
                && line.next()) {
                ReportCase ofLine;
                ofLine.name = QStringLiteral("line ") + line.value(1).toString();
                ofLine.kind = 2;
                ofLine.values = {line.value(0), line.value(1)};
                const QString controllers = QStringLiteral("IN (SELECT ctrl_uniqueIdentifier FROM Controllers_table "
                                                           "WHERE ctrl_factory=%1 AND ctrl_assemblyLine=%2)")
                                                .arg(benchSqlLiteral(line.value(0)), benchSqlLiteral(line.value(1)));
                ofLine.resultCondition = QStringLiteral("r.res_cUniqueIdentifier ") + controllers;
                ofLine.stopCondition = QStringLiteral("t.tools_cUniqueIdentifier ") + controllers
                                       + QStringLiteral(" AND r.res_cUniqueIdentifier=t.tools_cUniqueIdentifier");
                ofLine.toolsByController = true;
                cases << ofLine;
            }
            ReportCase oneTool;
            oneTool.name = QStringLiteral("tool");
            oneTool.kind = 8;
            oneTool.values = {controller.value(0), controller.value(1), controller.value(2), cid,
                              tool.value(0),       tool.value(1),       tool.value(2)};
            oneTool.resultCondition = QStringLiteral("r.res_cUniqueIdentifier=%1 AND r.res_tuID=%2")
                                          .arg(QString::number(cid), benchSqlLiteral(tool.value(0)));
            oneTool.toolCondition = QStringLiteral("t.tools_spindleID=%1 AND t.tools_spindleSerial=%2")
                                        .arg(benchSqlLiteral(tool.value(1)), benchSqlLiteral(tool.value(2)));
            oneTool.stopCondition = QStringLiteral("t.tools_cUniqueIdentifier=%1 AND t.tools_tuID=%2 AND ")
                                        .arg(QString::number(cid), benchSqlLiteral(tool.value(0)))
                                    + oneTool.toolCondition
                                    + QStringLiteral(" AND r.res_cUniqueIdentifier=%1").arg(QString::number(cid));
            oneTool.oneTool = true;
            for (ReportCase reportCase : {factory, oneTool}) {
                cases << reportCase;
                reportCase.name
                    += QStringLiteral(", dates %1 to %2").arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate));
                reportCase.profile.insert(PROFILE_COL_RESULT_DATE, dates);
                reportCase.resultCondition += dateCondition;
                reportCase.stopCondition += dateCondition;
                cases << reportCase;
            }
            // The controller and its first unit under a window of dates (a year and a month to the newest day) and
            // under a time of day (a morning shift).
            ReportCase oneController;
            oneController.name = QStringLiteral("controller");
            oneController.kind = 4;
            oneController.values = {controller.value(0), controller.value(1), controller.value(2), cid};
            oneController.resultCondition = QStringLiteral("r.res_cUniqueIdentifier=%1").arg(cid);
            oneController.stopCondition
                = QStringLiteral("t.tools_cUniqueIdentifier=%1 AND r.res_cUniqueIdentifier=%1").arg(cid);
            ReportCase oneUnit = oneController;
            oneUnit.name = QStringLiteral("unit");
            oneUnit.kind = 5;
            oneUnit.values << tool.value(0);
            oneUnit.resultCondition += QStringLiteral(" AND r.res_tuID=%1").arg(benchSqlLiteral(tool.value(0)));
            oneUnit.stopCondition += QStringLiteral(" AND t.tools_tuID=%1").arg(benchSqlLiteral(tool.value(0)));
            for (const QDate& first : {to.addYears(-1).addDays(1), to.addMonths(-1).addDays(1)}) {
                struct_FilterConfiguration window = dates;
                window.value = QVariantList{first, to};
                const QString condition = QStringLiteral(" AND date(r.res_date)>='%1' AND date(r.res_date)<='%2'")
                                              .arg(first.toString(Qt::ISODate), to.toString(Qt::ISODate));
                for (ReportCase reportCase : {oneController, oneUnit}) {
                    reportCase.name += QStringLiteral(", dates %1 to %2")
                                           .arg(first.toString(Qt::ISODate), to.toString(Qt::ISODate));
                    reportCase.profile.insert(PROFILE_COL_RESULT_DATE, window);
                    reportCase.resultCondition += condition;
                    reportCase.stopCondition += condition;
                    cases << reportCase;
                }
            }
            struct_FilterConfiguration shift;
            shift.value = QVariantList{QTime(6, 0), QTime(13, 59, 59)};
            shift.applyType = FILTER_APPLY_RESULT;
            shift.valuesType = ARG_TIME_INTERVAL;
            const QString shiftCondition = QStringLiteral(
                " AND time(r.res_date)>='06:00:00' AND time(r.res_date)<='13:59:59'");
            for (ReportCase reportCase : {oneController, oneUnit}) {
                reportCase.name += QStringLiteral(", times of day 06:00:00 to 13:59:59");
                reportCase.profile.insert(PROFILE_COL_RESULT_TIME, shift);
                reportCase.resultCondition += shiftCondition;
                reportCase.stopCondition += shiftCondition;
                cases << reportCase;
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_report"));
    return cases;
}

// The report threads' own preparation of a filtered statement.
class FilteredStatement : public ReportRequestThread {
public:
    using ReportRequestThread::prepareFiltered;
};

// A statement of the threads with the request's filters appended as the threads append them, its values written
// in, wrapped by wrap when given.
QString filteredLiterally(QSqlDatabase& db, const ReportStatements::Statement& statement,
                          const QMap<QString, Filter>& filters, QString (*wrap)(const QString&) = nullptr)
{
    QSqlQuery query(db);
    ReportRequest request;
    request.filters = filters;
    if (!FilteredStatement::prepareFiltered(query, statement, request))
        return QString();
    const QString text = wrap ? wrap(query.lastQuery()) : query.lastQuery();
    return benchWithLiterals(text, query.boundValues());
}

// The command line's scripts of the three figures.
struct SameScripts {
    QString pie, monitoring, stops;
};

SameScripts sameScripts(const QString& path, const ReportCase& reportCase)
{
    SameScripts scripts;
    const QMap<QString, Filter> filters = ReportFilters::fromProfile(reportCase.profile);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_report_same"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            const int kind = reportCase.kind;
            const QVariantList& values = reportCase.values;
            scripts.pie = filteredLiterally(db, ReportStatements::statuses(kind, values), filters,
                                            &ReportStatements::countByStatusOf)
                          + QStringLiteral(";\n");
            scripts.monitoring = QStringLiteral("CREATE TEMP TABLE nok AS ")
                                 + filteredLiterally(db, ReportStatements::resultRows(kind, values, -1), filters)
                                 + QStringLiteral(";\nSELECT res_markup FROM Result_table WHERE rowid IN (SELECT "
                                                  "ResultRow FROM nok);\n");
            const ReportStatements::Statement estimate = ReportStatements::stopSourceEstimate(kind, values);
            // A place's tool rows read as the thread chooses to read them.
            const auto counted = [&db](const ReportStatements::Statement& statement) {
                QSqlQuery query(db);
                return query.exec(benchWithLiterals(statement.text, statement.boundValues)) && query.next()
                           ? query.value(0).toLongLong()
                           : -1;
            };
            const bool byControllers = kind >= 1 && kind <= 3
                                       && StopSrcReportThread::byControllers(counted(estimate),
                                                                             counted(ReportStatements::fileToolRows()));
            scripts.stops = benchWithLiterals(estimate.text, estimate.boundValues) + QStringLiteral(";\n")
                            + filteredLiterally(db, ReportStatements::stopSources(kind, values, byControllers), filters)
                            + QStringLiteral(";\n");
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_report_same"));
    return scripts;
}

// The figures of the best statements and their seconds.
struct Baseline {
    double ok = 0, nok = 0;
    QMap<int, int> monitoring;
    QMap<int, double> shares;
    double seconds[3] = {0, 0, 0};
    bool valid = true;
};

bool execText(QSqlQuery& query, const QString& statement)
{
    query.setForwardOnly(true);
    if (!query.exec(statement)) {
        std::fprintf(stderr, "best statement failed: %s\n", qPrintable(statement));
        return false;
    }
    return true;
}

// The best statements' texts: the statuses, the NOK markups, the tool rows of the stop sources with the row of
// their result, by result. The statuses and the NOK results walk the results and probe their tool rows by result,
// a tool's on the index of its unit (which holds the status: only the results of the status asked for are read);
// a tool's stop sources walk its tool rows on their index and find each one's result, a factory's read every
// result in the order of the rows (each page once, and each result's tool rows then come together).
QStringList bestStatements(const ReportCase& c)
{
    const QString onResult = QStringLiteral("r.res_GUIDFirstPart=t.tools_resGUIDFirstPart AND "
                                            "r.res_GUIDSecondPart=t.tools_resGUIDSecondPart AND "
                                            "r.res_resNum=t.tools_resNum");
    const QString byUnit = QStringLiteral("Result_table r INDEXED BY IDX_RESULT_VIEW_COUNT");
    const QString anyToolRow = QStringLiteral("EXISTS (SELECT 1 FROM Tools_table t WHERE ") + onResult
                               + (c.toolCondition.isEmpty() ? QString() : QStringLiteral(" AND ") + c.toolCondition)
                               + QLatin1Char(')');
    // A tool's row is looked for first among the result's own controller's and unit's, whose index is in the order
    // of the result numbers as the walk is (one page after the other), and only then among all.
    const QString hasToolRow
        = c.oneTool
              ? QStringLiteral(" AND (EXISTS (SELECT 1 FROM Tools_table t INDEXED BY IDX_TOOLS_SPINDLE_NUM WHERE "
                               "t.tools_cUniqueIdentifier=r.res_cUniqueIdentifier AND t.tools_tuID=r.res_tuID AND ")
                    + onResult + QStringLiteral(" AND ") + c.toolCondition + QStringLiteral(") OR ") + anyToolRow
                    + QLatin1Char(')')
              : QStringLiteral(" AND ") + anyToolRow;
    // A tool's row's result is looked for first among its own controller's and unit's results, in the order of the
    // numbers as the walk is, and only then by its key alone (the same result, if any: the key is the result's). A
    // place's of a part of the file are read on their index by controller, each one's result found by its key.
    const QString toolRows
        = c.toolsByController
              ? QStringLiteral("Tools_table t INDEXED BY IDX_TOOLS_SPINDLE_NUM CROSS JOIN Result_table r ON ")
                    + onResult
          : c.oneTool
              ? QStringLiteral("Tools_table t INDEXED BY IDX_TOOLS_SPINDLE_NUM CROSS JOIN Result_table r ON "
                               "r.rowid=COALESCE((SELECT r.rowid FROM Result_table r INDEXED BY IDX_RESULT_UNIT_NUM "
                               "WHERE r.res_cUniqueIdentifier=t.tools_cUniqueIdentifier AND r.res_tuID=t.tools_tuID "
                               "AND ")
                    + onResult + QStringLiteral("), (SELECT r.rowid FROM Result_table r WHERE ") + onResult
                    + QStringLiteral("))")
              : QStringLiteral("Result_table r NOT INDEXED CROSS JOIN Tools_table t INDEXED BY IDX_TOOLS_RESULT ON ")
                    + onResult;
    // A result counts as what it is: a tightening (of no type, or of type 1) by its status, a loosening as -2, a
    // batch row by its type.
    return {QStringLiteral("SELECT CASE WHEN r.res_type IS NULL OR r.res_type=1 THEN r.res_status WHEN r.res_type=2 "
                           "THEN -2 WHEN r.res_type IN (3, 4) THEN r.res_type END AS counted, COUNT(*) FROM ")
                + (c.oneTool ? byUnit : QStringLiteral("Result_table r")) + QStringLiteral(" WHERE ")
                + c.resultCondition + hasToolRow + QStringLiteral(" GROUP BY counted"),
            QStringLiteral("SELECT r.res_markup FROM ") + byUnit + QStringLiteral(" WHERE ") + c.resultCondition
                + QStringLiteral(" AND r.res_status=-1") + hasToolRow,
            QStringLiteral("SELECT r.rowid, t.tools_stopReason FROM ") + toolRows + QStringLiteral(" WHERE ")
                + c.stopCondition + QStringLiteral(" ORDER BY r.rowid")};
}

// The NOK results' markups the monitoring decodes in a batch, as its thread hands them to its decoders.
constexpr int kBestMonitoringBatch = 500;

// One best statement's figure, on the calling thread's connection.
bool bestFigure(QSqlDatabase& db, const QString& statement, int figure, Baseline& figures)
{
    bool ok = false;
    {
        QSqlQuery query(db);
        ok = execText(query, statement);
        if (ok && figure == 0) {
            while (query.next()) {
                if (query.value(0).toInt() == 1)
                    figures.ok = query.value(1).toDouble();
                else if (query.value(0).toInt() == -1)
                    figures.nok = query.value(1).toDouble();
            }
        } else if (ok && figure == 1) {
            // Decoded as the monitoring decodes: a batch at a time by as many decoders as it starts.
            MonitoringDecoders decoders(MonitoringDecoders::defaultThreads());
            std::vector<QByteArray> batch;
            while (query.next()) {
                batch.push_back(query.value(0).toByteArray());
                if (static_cast<int>(batch.size()) == kBestMonitoringBatch)
                    decoders.decode(batch);
            }
            decoders.decode(batch);
            figures.monitoring = decoders.sum();
        } else if (ok) {
            // The tool rows come by result: each result's weight is shared by its tool rows.
            QMap<int, double> weights;
            std::vector<int> codes;
            qint64 result = -1;
            const auto share = [&] {
                for (const int code : codes)
                    weights[code] += 1.0 / static_cast<double>(codes.size());
                codes.clear();
            };
            while (query.next()) {
                if (query.value(0).toLongLong() != result)
                    share();
                result = query.value(0).toLongLong();
                codes.push_back(query.value(1).toInt());
            }
            share();
            figures.shares = StopSrcReportThread::percentages(weights);
        }
    }
    return ok;
}

// The best statements' figures, run side by side as the report panel runs its three threads: each on a thread and
// a connection of its own, opened before the common start; each figure's seconds from that start to its end.
Baseline best(const QString& path, const ReportCase& reportCase)
{
    Baseline figures;
    const QStringList statements = bestStatements(reportCase);
    std::mutex mutex;
    std::condition_variable gate;
    int ready = 0;
    bool go = false;
    bool valid[3] = {false, false, false};
    std::chrono::steady_clock::time_point start, ends[3];
    std::vector<std::thread> threads;
    for (int figure = 0; figure < 3; ++figure) {
        threads.emplace_back([&, figure] {
            BenchConnection connection(path, QStringLiteral("bench_report_best_%1").arg(figure));
            {
                std::unique_lock<std::mutex> lock(mutex);
                ++ready;
                gate.notify_all();
                gate.wait(lock, [&] { return go; });
            }
            valid[figure] = connection.open && bestFigure(connection.db, statements.at(figure), figure, figures);
            ends[figure] = std::chrono::steady_clock::now();
        });
    }
    {
        std::unique_lock<std::mutex> lock(mutex);
        gate.wait(lock, [&] { return ready == 3; });
        start = std::chrono::steady_clock::now();
        go = true;
    }
    gate.notify_all();
    for (std::thread& thread : threads)
        thread.join();
    for (int figure = 0; figure < 3; ++figure) {
        figures.valid = figures.valid && valid[figure];
        figures.seconds[figure] = std::chrono::duration<double>(ends[figure] - start).count();
    }
    return figures;
}

// The plans of the best statements, one line each.
void printBestPlans(const QString& path, const ReportCase& reportCase)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_report_plan"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            const QStringList statements = bestStatements(reportCase);
            for (int i = 0; i < statements.size(); ++i) {
                QSqlQuery plan(db);
                QStringList lines;
                if (plan.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + statements.at(i)))
                    while (plan.next())
                        lines << plan.value(3).toString();
                std::printf("  best %s: %s\n    plan: %s\n", kFigureNames[i], qPrintable(statements.at(i)),
                            qPrintable(lines.join(QStringLiteral("; "))));
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_report_plan"));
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

// What the report's threads gave in one run: the seconds of each figure (the cap when given up) and the figures.
struct ReportRun {
    double seconds[3] = {0, 0, 0};
    bool done[3] = {false, false, false};
    double ok = 0, nok = 0;
    QMap<int, int> monitoring;
    QMap<int, double> shares;
    // The pie's steps of progress and the longest time from the start or a step to the next step or its end.
    int pieSteps = 0;
    double pieLongestStep = 0;
};

ReportRun runReport(ReportCountThread& counts, MonitoringReportThread& monitoring, StopSrcReportThread& stops,
                    const ReportRequest& request)
{
    ReportRun run;
    QEventLoop loop;
    QElapsedTimer timer;
    int ends = 0;
    const auto ended = [&](int figure) {
        run.seconds[figure] = timer.elapsed() / 1000.0;
        run.done[figure] = true;
        if (++ends == 3)
            loop.quit();
    };
    double lastStep = 0;
    const auto pieStep = [&] {
        const double now = timer.elapsed() / 1000.0;
        run.pieLongestStep = std::max(run.pieLongestStep, now - lastStep);
        lastStep = now;
    };
    const QMetaObject::Connection c0 = QObject::connect(&counts, &ReportCountThread::progress, &loop, [&](int) {
        ++run.pieSteps;
        pieStep();
    });
    const QMetaObject::Connection c1 = QObject::connect(&counts, &ReportCountThread::counted, &loop,
                                                        [&](quint64 token, double okCount, double nokCount) {
                                                            if (token != request.token)
                                                                return;
                                                            run.ok = okCount;
                                                            run.nok = nokCount;
                                                            pieStep();
                                                            ended(0);
                                                        });
    const QMetaObject::Connection c2 = QObject::connect(&monitoring, &MonitoringReportThread::ended, &loop,
                                                        [&](quint64 token, QMap<int, int> counted) {
                                                            if (token != request.token)
                                                                return;
                                                            run.monitoring = counted;
                                                            ended(1);
                                                        });
    const QMetaObject::Connection c3 = QObject::connect(&stops, &StopSrcReportThread::ended, &loop,
                                                        [&](quint64 token, QMap<int, double> given) {
                                                            if (token != request.token)
                                                                return;
                                                            run.shares = given;
                                                            ended(2);
                                                        });
    ReportRequestThread* const threads[3] = {&counts, &monitoring, &stops};
    // Given up at the cap: the threads still running are stopped.
    QTimer cap;
    cap.setSingleShot(true);
    QObject::connect(&cap, &QTimer::timeout, &loop, [&] {
        for (int figure = 0; figure < 3; ++figure) {
            if (!run.done[figure]) {
                threads[figure]->stop();
                run.seconds[figure] = benchCapSeconds();
            }
        }
        loop.quit();
    });
    timer.start();
    for (ReportRequestThread* thread : threads) {
        thread->setRequest(request);
        thread->start();
    }
    cap.start(static_cast<int>(benchCapSeconds() * 1000));
    loop.exec();
    QObject::disconnect(c0);
    QObject::disconnect(c1);
    QObject::disconnect(c2);
    QObject::disconnect(c3);
    return run;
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
    const QList<ReportCase> cases = reportCases(path);
    if (cases.isEmpty() || !benchLoadResults(path)) {
        std::fprintf(stderr, "cannot load %s\n", qPrintable(path));
        return 1;
    }
    std::printf("report of %s, %d runs, a side given up after %.0f s\n", qPrintable(path), runs, benchCapSeconds());
    bool same = true;
    quint64 token = 0;
    {
        ReportCountThread counts;
        MonitoringReportThread monitoring;
        StopSrcReportThread stops;
        for (const ReportCase& reportCase : cases) {
            if (!reportCase.name.contains(qEnvironmentVariable("KELVO_BENCH_REPORT_CASES")))
                continue;
            std::printf("\n== report of the %s\n", qPrintable(reportCase.name));
            const SameScripts scripts = sameScripts(path, reportCase);
            std::printf("  same statements:\n    pie: %s    monitoring: %s    stop sources: %s",
                        qPrintable(scripts.pie), qPrintable(scripts.monitoring), qPrintable(scripts.stops));
            printBestPlans(path, reportCase);
            std::printf("  %-4s %-13s %10s %10s %10s %8s %8s\n", "run", "figure", "report s", "same s", "best s",
                        "/same", "/best");
            std::fflush(stdout);
            BenchFigure figures[4];
            for (int i = 0; i < 4; ++i)
                figures[i].name = reportCase.name + QStringLiteral(", ") + QLatin1String(kFigureNames[i]);
            const ReportRequest base{0, reportCase.kind, reportCase.values,
                                     ReportFilters::fromProfile(reportCase.profile)};
            for (int run = 1; run <= runs; ++run) {
                ReportRequest request = base;
                request.token = ++token;
                const ReportRun report = runReport(counts, monitoring, stops, request);
                const std::vector<BenchSqliteRun> sameRuns = benchSqliteSideBySide(
                    path, {scripts.pie, scripts.monitoring, scripts.stops});
                const Baseline hand = best(path, reportCase);
                const bool checked[3] = {report.ok == hand.ok && report.nok == hand.nok,
                                         report.monitoring == hand.monitoring, sameShares(report.shares, hand.shares)};
                // This run's sides of each figure, the whole report's last.
                BenchFigure now[4];
                for (int i = 0; i < 3; ++i) {
                    if (!hand.valid || sameRuns[i].failed || (report.done[i] && !checked[i])) {
                        std::fprintf(stderr, "run %d, %s: the best statement's figures are not the report's\n", run,
                                     qPrintable(figures[i].name));
                        same = false;
                    }
                    now[i].program.add(report.seconds[i], !report.done[i]);
                    now[i].same.add(sameRuns[i].seconds, sameRuns[i].capped);
                    now[i].best.add(hand.seconds[i], false);
                }
                now[3].program.add(*std::max_element(report.seconds, report.seconds + 3),
                                   !(report.done[0] && report.done[1] && report.done[2]));
                // The whole report against each baseline's three statements run side by side: the last to end.
                now[3].same.add(std::max({sameRuns[0].seconds, sameRuns[1].seconds, sameRuns[2].seconds}),
                                sameRuns[0].capped || sameRuns[1].capped || sameRuns[2].capped);
                now[3].best.add(*std::max_element(hand.seconds, hand.seconds + 3), false);
                for (int i = 0; i < 4; ++i) {
                    figures[i].program.add(now[i].program.seconds.back(), now[i].program.capped);
                    figures[i].same.add(now[i].same.seconds.back(), now[i].same.capped);
                    figures[i].best.add(now[i].best.seconds.back(), false);
                    std::printf("  %-4d %-13s %10s %10s %10s %8s %8s\n", run, kFigureNames[i],
                                qPrintable(benchSecondsText(now[i].program)), qPrintable(benchSecondsText(now[i].same)),
                                qPrintable(benchSecondsText(now[i].best)),
                                qPrintable(benchRatioText(now[i].program, now[i].same)),
                                qPrintable(benchRatioText(now[i].program, now[i].best)));
                }
                std::printf("  %-4d pie's steps %d, its longest %.3f s\n", run, report.pieSteps, report.pieLongestStep);
                std::fflush(stdout);
            }
            for (const BenchFigure& figure : figures)
                benchPrintFigure(figure);
        }
    }
    Datas::deleteInstance();
    return same ? 0 : 1;
}
