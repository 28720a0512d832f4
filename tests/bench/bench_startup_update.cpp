// The longest stall of the GUI thread's event loop while the start-up brings an older default results database up
// to date (the copy of the file, its steps and the check that follows, as StartupDatabases runs them), against, in
// the same run, the longest stall of the same loop left idle and that of the same update run on the GUI thread
// itself.
//
// The file: ResultsDatabaseMaker's hierarchy with KELVO_BENCH_UPDATE_RESULTS results (default 200,000; a multiple
// of its 40 units), made once per run in a temporary folder, then given the schema version 1.0.0.8 without its
// indexes (as a program of that version left a file: the last step makes them again). Each iteration starts over
// a fresh data folder whose default database is a copy of that file.
// Stall meter: a 1 ms precise timer on the GUI thread; the stall is the largest gap between two of its ticks.
// Counters: "stall_ms" (the start-up's results step), "idle_ms" (the loop idle for two seconds), "over_idle_ms"
// (their difference; the goal: at most 100), "gui_thread_stall_ms" (OptnDbUpdate::updateThroughCopy called on the
// GUI thread on the same copy, as the start-up did before) with "ratio" = stall_ms / gui_thread_stall_ms, and the
// wall times of both ("update_wall_ms", "gui_thread_wall_ms"). Run with --benchmark_repetitions=3 for medians.
#include "BenchList.h"
#include "ResultsDatabaseMaker.h"
#include "RecordingAsker.h"
#include "StallMeter.h"

#include "database/Datas.h"
#include "maintenance/OptnDbUpdate.h"
#include "paths/AppFolders.h"
#include "settings/Settings.h"
#include "shell/StartupDatabases.h"
#include "shell/StartupStatus.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The made file as a program of 1.0.0.8 left it: its indexes dropped and its version set back.
bool makeOlder(const QString& path)
{
    const QString name = QStringLiteral("bench_startup_update_older");
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        QStringList statements;
        if (ok && query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND name LIKE 'IDX_%'")))
            while (query.next())
                statements << QStringLiteral("DROP INDEX ") + query.value(0).toString();
        statements << QStringLiteral("UPDATE BDDVersion_table SET vers_firstDigit=1, vers_secondDigit=0, "
                                     "vers_thirdDigit=0, vers_fourthDigit=8");
        for (const QString& statement : statements)
            if (ok && !query.exec(statement)) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(statement), qPrintable(query.lastError().text()));
                ok = false;
            }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

QString g_olderFile;

void BM_StartupUpdateStall(benchmark::State& state)
{
    StallMeter meter;
    for (auto _ : state) {
        QTemporaryDir dataFolder;
        qputenv("KELVO_DATA_DIR", dataFolder.path().toUtf8());
        QDir().mkpath(AppFolders::dataBasesFolder());
        const QString path = Datas::defaultDataBasePath();
        if (!QFile::copy(g_olderFile, path)) {
            state.SkipWithError("cannot copy the older file");
            return;
        }
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);

        // The start-up's results step, with its settings step before it.
        StartupStatus status;
        RecordingAsker asker;
        double stall = 0;
        double wall = 0;
        {
            StartupDatabases startup(status, &asker);
            const bool settings = startup.loadSettings();
            runFor(200);
            meter.reset();
            QElapsedTimer timer;
            timer.start();
            const bool results = startup.loadResultsDB();
            wall = timer.elapsed();
            stall = meter.longestMs();
            if (!settings || !results || status.databaseStatus != 0) {
                std::fprintf(stderr, "start-up failed: status %d\n", status.databaseStatus);
                state.SkipWithError("the start-up did not update the file");
                return;
            }
        }
        Datas::deleteInstance();
        Settings::deleteInstance();

        // The same update called on the GUI thread, as the start-up did before.
        if (!QFile::remove(path) || !QFile::copy(g_olderFile, path)) {
            state.SkipWithError("cannot copy the older file");
            return;
        }
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        runFor(200);
        meter.reset();
        QElapsedTimer direct;
        direct.start();
        const bool updated = OptnDbUpdate::updateThroughCopy(path);
        const double guiWall = direct.elapsed();
        const double guiStall = meter.longestMs();
        if (!updated) {
            state.SkipWithError("the update on the GUI thread failed");
            return;
        }

        // The loop left idle.
        meter.reset();
        runFor(2000);
        const double idle = meter.longestMs();
        qunsetenv("KELVO_DATA_DIR");

        state.counters["stall_ms"] = stall;
        state.counters["idle_ms"] = idle;
        state.counters["over_idle_ms"] = stall - idle;
        state.counters["gui_thread_stall_ms"] = guiStall;
        state.counters["ratio"] = guiStall > 0 ? stall / guiStall : 0;
        state.counters["update_wall_ms"] = wall;
        state.counters["gui_thread_wall_ms"] = guiWall;
    }
}

} // namespace

BENCHMARK(BM_StartupUpdateStall)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    if (benchListOnly(argc, argv))
        return benchListRegistered(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir made;
    ResultsDatabaseMaker::Sizes sizes = ResultsDatabaseMaker::millionSizes();
    const uint64_t units = static_cast<uint64_t>(sizes.controllers) * sizes.controller.units;
    const qulonglong wanted = qEnvironmentVariableIsSet("KELVO_BENCH_UPDATE_RESULTS")
                                  ? qEnvironmentVariable("KELVO_BENCH_UPDATE_RESULTS").toULongLong()
                                  : 200000;
    if (wanted == 0 || wanted % units != 0) {
        std::fprintf(stderr, "KELVO_BENCH_UPDATE_RESULTS must be a multiple of %llu\n",
                     static_cast<unsigned long long>(units));
        return 1;
    }
    sizes.controller.resultsPerUnit = static_cast<uint32_t>(wanted / units);
    // The template is read from the program's folder; the maker's data folder is a temporary one.
    qputenv("KELVO_DATA_DIR", made.path().toUtf8());
    g_olderFile = made.path() + QStringLiteral("/older.db");
    QElapsedTimer timer;
    timer.start();
    QString error;
    if (!ResultsDatabaseMaker::make(g_olderFile, ResultsDatabaseMaker::kMillionSeed, sizes, error)
        || !makeOlder(g_olderFile)) {
        std::fprintf(stderr, "cannot make the older file: %s\n", qPrintable(error));
        return 1;
    }
    qunsetenv("KELVO_DATA_DIR");
    std::printf("older file (%llu results, %.0f MB) made in %.1f s\n", static_cast<unsigned long long>(wanted),
                QFileInfo(g_olderFile).size() / 1e6, timer.elapsed() / 1000.0);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
