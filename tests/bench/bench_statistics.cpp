// The statistics page's figures on the million-result file: for the factory, the line, the area and the
// controller of the file's first controller, for its first PSet and for a tool of its first unit, and (by status)
// for the controller and its first unit under the results tab's window of a year and of a month to the file's
// newest day and under a time of day (the selections whose names hold KELVO_BENCH_STATISTICS_CASES, every one
// unless set), the seconds from the request to the counts by status (the results pie) and to the counts per PSet
// (the histograms), through the statistics thread as the page asks it. The file is the one named by
// KELVO_BENCH_STATISTICS_FILE (a copy: the results database may update it) or else the benchmarks' million-result
// file; KELVO_BENCH_RUNS runs (3 unless set).
// After one untimed pass of everything, after each figure the run times its two baselines (SqliteBaselines.h):
// the thread's own statement in the sqlite3 command line, its values written in; and, on a read-only connection of
// its own, the best statement of the figure's meaning: the statuses grouped over the selected results, or the OK
// and NOK results summed per PSet of them first and only then joined to the stored PSet's number, date, version
// and name; the best statement's figures must be the thread's, or the run fails. The last lines give the medians
// and ratios of the runs.
#include "BenchList.h"
#include "MillionResultsFile.h"
#include "SqliteBaselines.h"

#include "database/Datas.h"
#include "report/StatisticsFilters.h"
#include "report/StatisticsQueryThread.h"
#include "report/StatisticsStatements.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTime>

#include <cstdio>
#include <vector>

namespace {

// A selection of the page: its kind, its values and the condition on the result r that the baselines test.
struct BenchSelection {
    const char* name;
    int kind;
    QVariantList values;
    QString condition;
    QMap<QString, QVariant> bound;
    // The results tab's date and time-of-day filter ("res_date"), which condition holds too; a selection under it
    // is timed by status only.
    QMap<QString, Filter> filters = {};
};

// A tool of a unit as the controllers tree hands it to the page (the place's values, then the controller, unit,
// spindle and serial of the tool row), and its results: those that its tool rows name, each once, each tool row's
// found among its own unit's results by number first (their index is in the order of the tool rows' walk) and by
// its key only when it is not there, read by row id.
BenchSelection benchToolSelection(const QVariantList& place, const QSqlQuery& tool)
{
    return {
        "tool",
        8,
        {place.value(0), place.value(1), place.value(2), tool.value(0), tool.value(1), tool.value(2), tool.value(3)},
        QStringLiteral("r.rowid IN (SELECT COALESCE((SELECT u.rowid FROM Result_table u INDEXED BY "
                       "IDX_RESULT_UNIT_NUM WHERE u.res_cUniqueIdentifier=t.tools_cUniqueIdentifier AND "
                       "u.res_tuID=t.tools_tuID AND u.res_resNum=t.tools_resNum AND "
                       "+u.res_GUIDFirstPart=t.tools_resGUIDFirstPart AND "
                       "+u.res_GUIDSecondPart=t.tools_resGUIDSecondPart), (SELECT k.rowid FROM Result_table k "
                       "WHERE k.res_GUIDFirstPart=t.tools_resGUIDFirstPart AND "
                       "k.res_GUIDSecondPart=t.tools_resGUIDSecondPart AND k.res_resNum=t.tools_resNum)) FROM "
                       "Tools_table t INDEXED BY IDX_TOOLS_SPINDLE WHERE t.tools_cUniqueIdentifier=:cid AND "
                       "t.tools_tuID=:tuID AND t.tools_spindleID=:sID AND t.tools_spindleSerial=:serial)"),
        {{QStringLiteral(":cid"), tool.value(0)},
         {QStringLiteral(":tuID"), tool.value(1)},
         {QStringLiteral(":sID"), tool.value(2)},
         {QStringLiteral(":serial"), tool.value(3)}}};
}

// The places of the file's first controller, the controller itself, the first PSet stored and a tool of the first
// unit, as the controllers tree hands them to the page.
QList<BenchSelection> benchSelections(const QString& path)
{
    QList<BenchSelection> selections;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_statistics"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery controller(QStringLiteral("SELECT ctrl_factory, ctrl_assemblyLine, ctrl_workingArea, "
                                                "ctrl_uniqueIdentifier FROM Controllers_table ORDER BY "
                                                "ctrl_uniqueIdentifier"),
                                 db);
            if (controller.next()) {
                const QVariantList values = {controller.value(0), controller.value(1), controller.value(2),
                                             controller.value(3)};
                // The results of the place's controllers.
                static const char* const names[3] = {"factory", "line", "area"};
                static const char* const columns[3] = {"ctrl_factory", "ctrl_assemblyLine", "ctrl_workingArea"};
                QStringList terms;
                QMap<QString, QVariant> bound;
                for (int kind = 1; kind <= 3; ++kind) {
                    const QString name = QStringLiteral(":place%1").arg(kind);
                    terms << QLatin1String(columns[kind - 1]) + QLatin1Char('=') + name;
                    bound.insert(name, values.at(kind - 1));
                    selections.append({names[kind - 1], kind, values.mid(0, kind),
                                       QStringLiteral("r.res_cUniqueIdentifier IN (SELECT ctrl_uniqueIdentifier FROM "
                                                      "Controllers_table WHERE ")
                                           + terms.join(QStringLiteral(" AND ")) + QLatin1Char(')'),
                                       bound});
                }
                selections.append({"controller",
                                   4,
                                   values,
                                   QStringLiteral("r.res_cUniqueIdentifier=:cid"),
                                   {{QStringLiteral(":cid"), controller.value(3)}}});
            }
            QSqlQuery pset(QStringLiteral("SELECT Pset_GUIDFirstPart, Pset_GUIDSecondPart FROM PsetInfo_table ORDER "
                                          "BY rowid"),
                           db);
            if (pset.next())
                selections.append({"PSet",
                                   11,
                                   {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                                    pset.value(0), pset.value(1)},
                                   // The stored PSet names its controller, unit and number: their index leads.
                                   QStringLiteral("r.res_psetGUIDFirstPart=:g1 AND r.res_psetGUIDSecondPart=:g2 AND "
                                                  "r.res_cUniqueIdentifier=(SELECT Pset_cUniqueIdentifier %1) AND "
                                                  "r.res_tuID=(SELECT Pset_tuID %1) AND r.res_psetNum+0=(SELECT "
                                                  "Pset_Num %1)")
                                       .arg(QStringLiteral("FROM PsetInfo_table WHERE Pset_GUIDFirstPart=:g1 AND "
                                                           "Pset_GUIDSecondPart=:g2")),
                                   {{QStringLiteral(":g1"), pset.value(0).toString()},
                                    {QStringLiteral(":g2"), pset.value(1).toString()}}});
            // The controller and its first unit under the results tab's window of dates (a year and a month to the
            // newest day) and under a time of day (a morning shift).
            QSqlQuery unit(QStringLiteral("SELECT MIN(res_tuID) FROM Result_table WHERE res_cUniqueIdentifier=%1")
                               .arg(selections.value(3).bound.value(QStringLiteral(":cid")).toLongLong()),
                           db);
            QSqlQuery newest(QStringLiteral("SELECT MAX(date(res_date)) FROM Result_table"), db);
            if (selections.size() >= 4 && unit.next() && newest.next()) {
                BenchSelection oneUnit = selections.at(3);
                oneUnit.name = "unit";
                oneUnit.kind = 5;
                oneUnit.values << unit.value(0);
                oneUnit.condition += QStringLiteral(" AND r.res_tuID=:tuID");
                oneUnit.bound.insert(QStringLiteral(":tuID"), unit.value(0));
                const QDate to = QDate::fromString(newest.value(0).toString(), Qt::ISODate);
                const QTime morning(6, 0), evening(13, 59, 59);
                const struct {
                    const char* name;
                    QDate from;
                    bool time;
                } windows[3] = {{"a year", to.addYears(-1).addDays(1), false},
                                {"a month", to.addMonths(-1).addDays(1), false},
                                {"a time of day", QDate(), true}};
                for (const BenchSelection& whole : {selections.at(3), oneUnit}) {
                    for (const auto& window : windows) {
                        BenchSelection dated = whole;
                        dated.name = qstrdup(qPrintable(
                            QStringLiteral("%1, %2").arg(QLatin1String(whole.name), QLatin1String(window.name))));
                        dated.filters.insert(QStringLiteral("res_date"),
                                             StatisticsFilters::dateTimeFilter(!window.time, window.from, to,
                                                                               window.time, morning, evening));
                        dated.condition += window.time
                                               ? QStringLiteral(" AND time(r.res_date)>='06:00:00' AND "
                                                                "time(r.res_date)<='13:59:59'")
                                               : QStringLiteral(
                                                     " AND date(r.res_date)>='%1' AND date(r.res_date)<='%2'")
                                                     .arg(window.from.toString(Qt::ISODate), to.toString(Qt::ISODate));
                        selections.append(dated);
                    }
                }
            }
            // A tool of the first controller's first unit.
            QSqlQuery tool(QStringLiteral("SELECT tools_cUniqueIdentifier, tools_tuID, tools_spindleID, "
                                          "tools_spindleSerial FROM Tools_table ORDER BY tools_cUniqueIdentifier, "
                                          "tools_tuID, tools_spindleID LIMIT 1"),
                           db);
            if (!selections.isEmpty() && tool.next())
                selections.append(benchToolSelection(selections.first().values, tool));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_statistics"));
    return selections;
}

// The thread's statement of a figure as the thread runs it (no filter), its values written in.
QString sameStatement(const QString& path, const BenchSelection& selection, bool psets)
{
    QString text;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_statistics_same"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            const StatisticsStatements::Statement statement = psets ? StatisticsStatements::psets(selection.kind,
                                                                                                  selection.values)
                                                                    : StatisticsStatements::results(selection.kind,
                                                                                                    selection.values);
            QSqlQuery query(db);
            StatisticsQueryThread::prepareFiltered(query, statement, selection.filters);
            text = benchWithLiterals(query.lastQuery(), query.boundValues()) + QStringLiteral(";\n");
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_statistics_same"));
    return text;
}

// The figures as text, to compare the thread's with the baseline's: the five status counts; per PSet
// "first:second number|date|version|name|ok|nok", sorted.
QString statusText(const StatisticsQueryThread::StatusCounts& counts)
{
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(counts.ok)
        .arg(counts.nok)
        .arg(counts.loosening)
        .arg(counts.batchIncrement)
        .arg(counts.batchDecrement);
}

QString psetsText(const QList<StatisticsQueryThread::PsetCounts>& psets)
{
    QStringList lines;
    for (const StatisticsQueryThread::PsetCounts& pset : psets)
        lines << QStringLiteral("%1 %2|%3|%4|%5|%6|%7")
                     .arg(pset.key, pset.number.toString(), pset.date.toString(Qt::ISODateWithMs),
                          pset.version.toString(), pset.name.toString())
                     .arg(pset.ok)
                     .arg(pset.nok);
    lines.sort();
    return lines.join(QLatin1Char('\n'));
}

// The baseline of a figure: its seconds and its figures as text; empty text when it failed.
struct BaselineFigure {
    double seconds = 0;
    QString text;
};

// The best statement of a figure: the statuses grouped over the selected results, or their OK and NOK results
// summed per PSet first and then joined to the stored PSet.
// A result counts as what it is: a tightening (of no type, or of type 1) by its status, a loosening as -2, a batch
// row by its type; OK and NOK are of tightenings only.
QString bestStatement(const BenchSelection& selection, bool psets)
{
    const QString counted = QStringLiteral("CASE WHEN r.res_type IS NULL OR r.res_type=1 THEN r.res_status WHEN "
                                           "r.res_type=2 THEN -2 WHEN r.res_type IN (3, 4) THEN r.res_type END");
    return psets ? QStringLiteral("SELECT a.g1 || ':' || a.g2, a.number, p.Pset_date, p.Pset_version, p.Pset_name, "
                                  "a.ok, a.nok FROM (SELECT r.res_psetGUIDFirstPart AS g1, r.res_psetGUIDSecondPart AS "
                                  "g2, r.res_psetNum AS number, SUM((%2)=1) AS ok, SUM((%2)=-1) AS nok "
                                  "FROM Result_table r WHERE %1 GROUP BY r.res_psetGUIDFirstPart, "
                                  "r.res_psetGUIDSecondPart) AS a JOIN PsetInfo_table p ON p.Pset_GUIDFirstPart=a.g1 "
                                  "AND p.Pset_GUIDSecondPart=a.g2")
                       .arg(selection.condition, counted)
                 : QStringLiteral("SELECT %2 AS counted, COUNT(*) FROM Result_table r WHERE %1 GROUP BY counted")
                       .arg(selection.condition, counted);
}

BaselineFigure baseline(const QString& path, const BenchSelection& selection, bool psets)
{
    BaselineFigure figure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QStringLiteral("bench_statistics_baseline"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QElapsedTimer timer;
            timer.start();
            QSqlQuery query(db);
            query.setForwardOnly(true);
            const QString statement = bestStatement(selection, psets);
            bool ok = query.prepare(statement);
            for (auto it = selection.bound.constBegin(); it != selection.bound.constEnd(); ++it)
                query.bindValue(it.key(), it.value());
            ok = ok && query.exec();
            if (ok && psets) {
                QList<StatisticsQueryThread::PsetCounts> counted;
                while (query.next()) {
                    StatisticsQueryThread::PsetCounts pset;
                    pset.key = query.value(0).toString();
                    pset.number = query.value(1);
                    pset.date = query.value(2).toDateTime();
                    pset.version = query.value(3);
                    pset.name = query.value(4);
                    pset.ok = query.value(5).toInt();
                    pset.nok = query.value(6).toInt();
                    counted.append(pset);
                }
                figure.seconds = timer.elapsed() / 1000.0;
                figure.text = psetsText(counted);
            } else if (ok) {
                StatisticsQueryThread::StatusCounts counts;
                while (query.next())
                    counts.add(query.value(0).toInt(), query.value(1).toInt());
                figure.seconds = timer.elapsed() / 1000.0;
                figure.text = statusText(counts);
            } else {
                std::fprintf(stderr, "best statement failed: %s\n", qPrintable(statement));
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_statistics_baseline"));
    return figure;
}

// The thread's answer to one request of the kind: its seconds and its figures as text.
BaselineFigure threadFigure(StatisticsQueryThread& thread, const BenchSelection& selection, bool psets)
{
    BaselineFigure figure;
    QEventLoop loop;
    QElapsedTimer timer;
    const StatisticsQueryThread::Request request{thread.nextToken(), selection.kind, selection.values,
                                                 selection.filters};
    const QMetaObject::Connection c1 = QObject::connect(&thread, &StatisticsQueryThread::resultsCounted, &loop,
                                                        [&](quint64 token, StatisticsQueryThread::StatusCounts counts) {
                                                            if (token != request.token)
                                                                return;
                                                            figure.seconds = timer.elapsed() / 1000.0;
                                                            figure.text = statusText(counts);
                                                            loop.quit();
                                                        });
    const QMetaObject::Connection c2 = QObject::connect(
        &thread, &StatisticsQueryThread::psetsCounted, &loop,
        [&](quint64 token, QList<StatisticsQueryThread::PsetCounts> counted) {
            if (token != request.token)
                return;
            figure.seconds = timer.elapsed() / 1000.0;
            figure.text = psetsText(counted);
            loop.quit();
        });
    timer.start();
    thread.request(psets ? StatisticsQueryThread::ResultsByPset : StatisticsQueryThread::ResultsByStatus, request);
    loop.exec();
    QObject::disconnect(c1);
    QObject::disconnect(c2);
    return figure;
}

// The plan of the best statement of a figure, one line.
QString bestPlan(const QString& path, const BenchSelection& selection, bool psets)
{
    QStringList lines;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_statistics_plan"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery plan(db);
        if (db.open() && plan.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + bestStatement(selection, psets))) {
            for (auto it = selection.bound.constBegin(); it != selection.bound.constEnd(); ++it)
                plan.bindValue(it.key(), it.value());
            if (plan.exec())
                while (plan.next())
                    lines << plan.value(3).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_statistics_plan"));
    return lines.join(QStringLiteral("; "));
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
    const QString path = benchResultsFile("KELVO_BENCH_STATISTICS_FILE");
    if (path.isEmpty())
        return 1;
    const QList<BenchSelection> selections = benchSelections(path);
    if (selections.size() != 12 || !benchLoadResults(path)) {
        std::fprintf(stderr, "cannot load %s\n", qPrintable(path));
        return 1;
    }
    std::printf("statistics of the places of the first controller, the controller and the first PSet of %s, %d runs\n",
                qPrintable(path), runs);
    // The figures: each selection's status counts and PSet counts.
    // Each selection's by status and by PSet, one under a date filter by status only: (selection, by PSet).
    QList<QPair<int, bool>> asked;
    for (int i = 0; i < selections.size(); ++i) {
        if (!QLatin1String(selections.at(i).name).contains(qEnvironmentVariable("KELVO_BENCH_STATISTICS_CASES")))
            continue;
        asked.append({i, false});
        if (selections.at(i).filters.isEmpty())
            asked.append({i, true});
    }
    const int count = asked.size();
    QList<BenchFigure> figures;
    QStringList sameTexts;
    for (int figure = 0; figure < count; ++figure) {
        const BenchSelection& selection = selections.at(asked.at(figure).first);
        const bool psets = asked.at(figure).second;
        figures.append(BenchFigure());
        figures.last().name = QStringLiteral("statistics, %1 %2")
                                  .arg(QLatin1String(selection.name),
                                       psets ? QStringLiteral("PSets") : QStringLiteral("status"));
        sameTexts << sameStatement(path, selection, psets);
        std::printf("  %s\n    same statement: %s    best statement: %s\n    its plan: %s\n",
                    qPrintable(figures.last().name), qPrintable(sameTexts.last()),
                    qPrintable(benchWithLiterals(bestStatement(selection, psets), selection.bound)),
                    qPrintable(bestPlan(path, selection, psets)));
    }
    std::printf("%-6s %-30s %9s %9s %9s %7s %7s\n", "run", "figure", "thread s", "same s", "best s", "/same", "/best");
    bool same = true;
    {
        StatisticsQueryThread thread;
        // One pass of each first, untimed, so that every run finds the file's pages alike.
        for (int figure = 0; figure < count; ++figure) {
            threadFigure(thread, selections.at(asked.at(figure).first), asked.at(figure).second);
            baseline(path, selections.at(asked.at(figure).first), asked.at(figure).second);
        }
        for (int run = 1; run <= runs; ++run) {
            for (int figure = 0; figure < count; ++figure) {
                const BenchSelection& selection = selections.at(asked.at(figure).first);
                const bool psets = asked.at(figure).second;
                const BaselineFigure counted = threadFigure(thread, selection, psets);
                const BenchSqliteRun cli = benchSqlite(path, sameTexts.at(figure));
                const BaselineFigure base = baseline(path, selection, psets);
                if (base.text.isEmpty() || base.text != counted.text || cli.failed) {
                    std::fprintf(stderr, "run %d, %s: the best statement's figures are not the thread's\n%s\n--\n%s\n",
                                 run, qPrintable(figures.at(figure).name), qPrintable(base.text),
                                 qPrintable(counted.text));
                    same = false;
                }
                BenchFigure now;
                now.program.add(counted.seconds, false);
                now.same.add(cli.seconds, cli.capped);
                now.best.add(base.seconds, false);
                figures[figure].program.add(counted.seconds, false);
                figures[figure].same.add(cli.seconds, cli.capped);
                figures[figure].best.add(base.seconds, false);
                std::printf("%-6d %-30s %9.3f %9s %9.3f %7s %7s\n", run, qPrintable(figures.at(figure).name),
                            counted.seconds, qPrintable(benchSecondsText(now.same)), base.seconds,
                            qPrintable(benchRatioText(now.program, now.same)),
                            qPrintable(benchRatioText(now.program, now.best)));
                std::fflush(stdout);
            }
        }
    }
    for (const BenchFigure& figure : figures)
        benchPrintFigure(figure);
    Datas::deleteInstance();
    return same ? 0 : 1;
}
