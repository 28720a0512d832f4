// The statistics page's figures on the million-result file: for the file's first controller and for its first
// PSet, the seconds from the request to the counts by status (the results pie) and to the counts per PSet (the
// histograms), through the statistics thread as the page asks it. The file is the one named by
// KELVO_BENCH_STATISTICS_FILE (a copy: the results database may update it) or else the benchmarks'
// million-result file; KELVO_BENCH_RUNS runs (3 unless set).
// After one untimed pass of everything, after each figure the run times, on a read-only connection of its own, the single statement that gives the
// figure's meaning directly (the baseline): the statuses grouped over the selected results, or the OK and NOK
// results summed per stored PSet of them with the PSet's number, date, version and name; and it checks that the
// baseline's figures are the thread's. Each ratio is the thread's seconds over its baseline's in the same run;
// the last line gives the median of the runs.
#include "BenchList.h"
#include "MillionResultsFile.h"

#include "database/Datas.h"
#include "report/StatisticsQueryThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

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
};

// The file's first controller and the first PSet stored, as the controllers tree hands them to the page.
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
                                   QStringLiteral("r.res_psetGUIDFirstPart=:g1 AND r.res_psetGUIDSecondPart=:g2"),
                                   {{QStringLiteral(":g1"), pset.value(0).toString()},
                                    {QStringLiteral(":g2"), pset.value(1).toString()}}});
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_statistics"));
    return selections;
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
            const QString statement
                = psets ? QStringLiteral("SELECT r.res_psetGUIDFirstPart || ':' || r.res_psetGUIDSecondPart, "
                                         "r.res_psetNum, p.Pset_date, p.Pset_version, p.Pset_name, "
                                         "SUM(r.res_status=1), SUM(r.res_status=-1) FROM Result_table r JOIN "
                                         "PsetInfo_table p ON p.Pset_GUIDFirstPart=r.res_psetGUIDFirstPart AND "
                                         "p.Pset_GUIDSecondPart=r.res_psetGUIDSecondPart WHERE %1 GROUP BY "
                                         "r.res_psetGUIDFirstPart, r.res_psetGUIDSecondPart")
                              .arg(selection.condition)
                        : QStringLiteral("SELECT r.res_status, COUNT(*) FROM Result_table r WHERE %1 GROUP BY "
                                         "r.res_status")
                              .arg(selection.condition);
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
                std::fprintf(stderr, "baseline failed: %s\n", qPrintable(statement));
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
    const StatisticsQueryThread::Request request{thread.nextToken(), selection.kind, selection.values, {}};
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
    if (selections.size() != 2 || !benchLoadResults(path)) {
        std::fprintf(stderr, "cannot load %s\n", qPrintable(path));
        return 1;
    }
    std::printf("statistics of the first controller and the first PSet of %s, %d runs\n", qPrintable(path), runs);
    std::printf("%-6s %-12s %9s %9s %7s\n", "run", "figure", "thread s", "base s", "ratio");
    const char* const figureNames[4] = {"ctrl status", "ctrl PSets", "PSet status", "PSet PSets"};
    std::vector<double> ratios[4];
    bool same = true;
    {
        StatisticsQueryThread thread;
        // One pass of each first, untimed, so that every run finds the file's pages alike.
        for (int figure = 0; figure < 4; ++figure) {
            threadFigure(thread, selections.at(figure / 2), figure % 2 == 1);
            baseline(path, selections.at(figure / 2), figure % 2 == 1);
        }
        for (int run = 1; run <= runs; ++run) {
            for (int figure = 0; figure < 4; ++figure) {
                const BenchSelection& selection = selections.at(figure / 2);
                const bool psets = figure % 2 == 1;
                const BaselineFigure counted = threadFigure(thread, selection, psets);
                const BaselineFigure base = baseline(path, selection, psets);
                if (base.text.isEmpty() || base.text != counted.text) {
                    std::fprintf(stderr, "run %d, %s: the baseline's figures are not the thread's\n%s\n--\n%s\n", run,
                                 figureNames[figure], qPrintable(base.text), qPrintable(counted.text));
                    same = false;
                }
                ratios[figure].push_back(base.seconds > 0 ? counted.seconds / base.seconds : 0.0);
                std::printf("%-6d %-12s %9.3f %9.3f %7.2f\n", run, figureNames[figure], counted.seconds, base.seconds,
                            ratios[figure].back());
                std::fflush(stdout);
            }
        }
    }
    std::printf("median ratio: controller status %.2f, controller PSets %.2f, PSet status %.2f, PSet PSets %.2f\n",
                benchMedian(ratios[0]), benchMedian(ratios[1]), benchMedian(ratios[2]), benchMedian(ratios[3]));
    Datas::deleteInstance();
    return same ? 0 : 1;
}
