// The report of a whole factory on the million-result file: the seconds from the request to the OK and NOK
// counts (the results pie), to the monitoring counts and to the stop-source shares (the complete report), the
// report's three threads running side by side as the report panel starts them. The file is the one named by
// KELVO_BENCH_REPORT_FILE (a copy: the results database may update it) or else the benchmarks' million-result
// file; KELVO_BENCH_RUNS runs (3 unless set).
#include "MillionResultsFile.h"

#include "database/Datas.h"
#include "report/MonitoringReportThread.h"
#include "report/ReportCountThread.h"
#include "report/StopSrcReportThread.h"
#include "settings/Settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The factory of the file's first controller.
QString firstFactory(const QString& path)
{
    QString factory;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_report"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(QStringLiteral("SELECT ctrl_factory FROM Controllers_table ORDER BY ctrl_uniqueIdentifier"), db);
            if (query.next())
                factory = query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_report"));
    return factory;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dataFolder;
    qputenv("KELVO_DATA_DIR", dataFolder.path().toUtf8());
    const int runs = qEnvironmentVariableIsSet("KELVO_BENCH_RUNS") ? qEnvironmentVariableIntValue("KELVO_BENCH_RUNS") : 3;
    QString path = qEnvironmentVariable("KELVO_BENCH_REPORT_FILE");
    if (path.isEmpty())
        path = benchMillionResultsFile();
    if (path.isEmpty())
        return 1;
    const QString factory = firstFactory(path);
    Settings::getInstance()->load();
    Datas* datas = Datas::getInstance(path);
    if (factory.isEmpty() || !datas->loadDataBase() || !datas->connectDataBase() || !datas->initialize()) {
        std::fprintf(stderr, "cannot load %s\n", qPrintable(path));
        return 1;
    }
    std::printf("report of the factory '%s' of %s, %d runs\n", qPrintable(factory), qPrintable(path), runs);
    std::printf("%-4s %10s %10s %10s %9s %9s\n", "run", "pie s", "monit. s", "complete s", "OK", "NOK");
    {
        ReportCountThread counts;
        MonitoringReportThread monitoring;
        StopSrcReportThread stops;
        for (int run = 1; run <= runs; ++run) {
            QEventLoop loop;
            QElapsedTimer timer;
            double pie = 0, monitored = 0, stopped = 0, ok = 0, nok = 0;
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
                                                                [&](quint64, QMap<int, int>) { ended(monitored); });
            const QMetaObject::Connection c3 = QObject::connect(&stops, &StopSrcReportThread::ended, &loop,
                                                                [&](quint64, QMap<int, double>) { ended(stopped); });
            const ReportRequest request{static_cast<quint64>(run), 1, {factory}, {}};
            timer.start();
            for (ReportRequestThread* thread : {static_cast<ReportRequestThread*>(&counts),
                                                static_cast<ReportRequestThread*>(&monitoring),
                                                static_cast<ReportRequestThread*>(&stops)}) {
                thread->setRequest(request);
                thread->start();
            }
            loop.exec();
            QObject::disconnect(c1);
            QObject::disconnect(c2);
            QObject::disconnect(c3);
            std::printf("%-4d %10.2f %10.2f %10.2f %9.0f %9.0f\n", run, pie, monitored,
                        std::max(monitored, stopped), ok, nok);
            std::fflush(stdout);
        }
    }
    Datas::deleteInstance();
    return 0;
}
