// Start-up of the analyzer with a results database of 1,000,000 tightening results against the same start-up with
// an empty one, in the same run. The program is started as a user starts it (offscreen platform, no log file): it
// opens and checks its settings and results databases, shows its main window and quits (--quit-after-start).
// Each data folder is made once per run by a first start; the full one then gets its results in one statement.
// "ratio" is the full start-up's time / the empty one's, taken for each iteration from one start of each, one
// right after the other (so that both see the machine alike), the median of the iterations reported.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#ifndef KELVO_ANALYZER_PROGRAM
#define KELVO_ANALYZER_PROGRAM ""
#endif

namespace {

constexpr int kResults = 1000000;

// One start of the program over the data folder to its end, in seconds; negative when it fails.
double startOnce(const QString& folder)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    program.start(
        QStringLiteral(KELVO_ANALYZER_PROGRAM),
        {QStringLiteral("--quit-after-start"), QStringLiteral("-nolog"), QStringLiteral("--data-dir"), folder});
    if (!program.waitForFinished(300000)) {
        program.kill();
        program.waitForFinished();
        return -1;
    }
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    return program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0 ? seconds : -1;
}

// The results of one controller and unit, numbered 1 to count, with a payload of the size of a stored result.
bool fillResults(const QString& file, int count)
{
    const QString name = QStringLiteral("bench_startup_fill");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            const QString statements[] = {
                QStringLiteral("BEGIN"),
                QStringLiteral(
                    "INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine, "
                    "ctrl_workingArea, ctrl_MAC, ctrl_serial, ctrl_name, ctrl_IP, ctrl_type, ctrl_softVers) "
                    "SELECT 1, wka_factory, wka_assemblyLine, wka_name, '00:1B:C5:00:00:01', 'SN1', 'Press', "
                    "'127.0.0.1', 1, '1.5.0.0' FROM WorkingArea_table LIMIT 1"),
                QStringLiteral("INSERT INTO TighteningUnits_table VALUES (1, 1, 'Unit 1')"),
                QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                               "INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                               "res_cUniqueIdentifier, res_tuID, res_psetNum, res_date, res_status, res_type, "
                               "res_stopReason, res_lastStepNo, res_spindleCount, res_markup) "
                               "SELECT i, 4294967297, i, 1, 1, 1 + i % 8, datetime(1700000000 + i * 30, 'unixepoch'), "
                               "i % 7 = 0, 1, 0, 2, 1, randomblob(200) FROM n")
                    .arg(count),
                QStringLiteral("COMMIT"),
            };
            ok = true;
            for (const QString& statement : statements) {
                if (!query.exec(statement)) {
                    std::fprintf(stderr, "%s: %s\n", qPrintable(statement), qPrintable(query.lastError().text()));
                    ok = false;
                    break;
                }
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// The two data folders of the run, made at the first use.
struct Folders {
    QTemporaryDir empty;
    QTemporaryDir full;
    bool ready = false;
};

Folders* folders()
{
    static std::unique_ptr<Folders> made = [] {
        std::unique_ptr<Folders> f(new Folders);
        QElapsedTimer timer;
        timer.start();
        const bool first = startOnce(f->empty.path()) >= 0 && startOnce(f->full.path()) >= 0;
        const QString results = f->full.path() + QStringLiteral("/DataBases/datas.db");
        f->ready = first && QFileInfo::exists(results) && fillResults(results, kResults);
        std::fprintf(stderr, "data folders made in %.1f s, results database %.0f MB\n",
                     static_cast<double>(timer.elapsed()) / 1e3,
                     static_cast<double>(QFileInfo(results).size()) / 1048576.0);
        return f;
    }();
    return made.get();
}

void BM_StartupFullAgainstEmptyDatabase(benchmark::State& state)
{
    if (QLatin1String(KELVO_ANALYZER_PROGRAM).isEmpty() || !QFileInfo::exists(QStringLiteral(KELVO_ANALYZER_PROGRAM))) {
        state.SkipWithError("the analyzer program is not built");
        return;
    }
    Folders* f = folders();
    if (!f->ready) {
        state.SkipWithError("the data folders could not be made");
        return;
    }
    double fullSeconds = 0;
    double emptySeconds = 0;
    std::vector<double> ratios;
    for (auto _ : state) {
        const double full = startOnce(f->full.path());
        const double empty = startOnce(f->empty.path());
        if (full < 0 || empty < 0) {
            state.SkipWithError("a start failed");
            return;
        }
        state.SetIterationTime(full);
        fullSeconds += full;
        emptySeconds += empty;
        if (empty > 0)
            ratios.push_back(full / empty);
    }
    const double passes = static_cast<double>(state.iterations());
    state.counters["full_ms"] = fullSeconds / passes * 1e3;
    state.counters["empty_ms"] = emptySeconds / passes * 1e3;
    std::sort(ratios.begin(), ratios.end());
    state.counters["ratio"] = ratios.empty() ? 0 : ratios[ratios.size() / 2];
    state.counters["results"] = kResults;
}

} // namespace

BENCHMARK(BM_StartupFullAgainstEmptyDatabase)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
