// Start-up of the analyzer with the million-result file as its results database (1,000,000 tightening results of
// many controllers, units, spindles, PSets, tool rows and curves) against the same start-up with an empty one, in
// the same run. The program is started as a user starts it (offscreen platform, no log file): it opens and checks
// its settings and results databases, shows its main window, fills its controllers tree and quits
// (--quit-after-start). Each data folder is made once per run by a first start; the full one then gets a copy of
// the million-result file. "ratio" is the full start-up's time / the empty one's, taken for each iteration from
// one start of each, one right after the other (so that both see the machine alike), the median of the
// iterations reported.
#include "MillionResultsFile.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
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

// The million-result file as the results database at file. The kept file names its controllers' places without
// their rows: the copy gets them, so that the tree reaches every controller.
bool copyMillionResults(const QString& file)
{
    const QString kept = benchMillionResultsFile();
    if (kept.isEmpty() || !QFile::remove(file) || !QFile::copy(kept, file))
        return false;
    const QString name = QStringLiteral("bench_startup_fill");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            const QString statements[] = {
                QStringLiteral("DELETE FROM WorkingArea_table"),
                QStringLiteral("DELETE FROM AssemblyLine_table"),
                QStringLiteral("DELETE FROM Factory_table"),
                QStringLiteral(
                    "INSERT INTO Factory_table (fact_name) SELECT DISTINCT ctrl_factory FROM Controllers_table"),
                QStringLiteral(
                    "INSERT INTO AssemblyLine_table (as_name, as_factory) SELECT DISTINCT ctrl_assemblyLine, "
                    "ctrl_factory FROM Controllers_table"),
                QStringLiteral(
                    "INSERT INTO WorkingArea_table (wka_name, wka_factory, wka_assemblyLine) SELECT DISTINCT "
                    "ctrl_workingArea, ctrl_factory, ctrl_assemblyLine FROM Controllers_table"),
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
        f->ready = first && QFileInfo::exists(results) && copyMillionResults(results);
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
    state.counters["results"] = static_cast<double>(ResultsDatabaseMaker::benchSizes().resultCount());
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
