// The start's finishing of a killed archive move on a copy of the million-result file (KELVO_BENCH_RESULTS picks
// the larger file): what a kill after a batch's commit in a new archive leaves, the largest batch of the move (its
// results in row order with their tool rows and curves, copied into the archive under its unfinished name, the
// marker beside it naming the results file), is taken out of the results file by finishUnfinishedArchives, as the
// start runs it on a worker. Beside it another program's reader reads the batch's rows of the results file every
// few milliseconds, refused at once by any lock. It prints the finishing's time, the commits of the results file
// the reader saw and the longest stretch it was kept out (what a reader with a busy time-out would have waited).
// Run 0 finishes as the start does (nothing told); run 1 as a move does before its count, its deletions told: it
// also prints the steps told, the longest time from the finishing's start or one step to the next, and the
// results told deleted.
#include "MillionResultsFile.h"
#include "PollingReader.h"

#include "maintenance/OptnDbArchiveMove.h"
#include "maintenance/OptnDbArchiveSlices.h"
#include "paths/AppFolders.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace {

// The batch into a new archive under its unfinished name beside the marker; the batch's last row of the results
// file, 0 on failure.
qint64 killedBatch(const QString& results, const QString& archive)
{
    const QString partial = OptnDbArchiveMove::unfinishedName(archive);
    if (!QFile::copy(AppFolders::templatePath(QStringLiteral("datas.db")), partial))
        return 0;
    QFile::setPermissions(partial, QFile::ReadOwner | QFile::WriteOwner);
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(results).constData(), &db) != SQLITE_OK)
        return 0;
    const std::string batch = "(SELECT rowid FROM Result_table ORDER BY rowid LIMIT "
                              + std::to_string(OptnDbArchiveSlices::kMaxBatchResults) + ")";
    const std::string statements[] = {
        "ATTACH '" + QFile::encodeName(partial).toStdString() + "' AS a",
        "BEGIN",
        "INSERT INTO a.Result_table SELECT * FROM Result_table WHERE rowid IN " + batch,
        "INSERT INTO a.Tools_table SELECT t.* FROM Result_table r JOIN Tools_table t ON t.tools_resGUIDFirstPart = "
        "r.res_GUIDFirstPart AND t.tools_resGUIDSecondPart = r.res_GUIDSecondPart AND t.tools_resNum = r.res_resNum "
        "WHERE r.rowid IN "
            + batch,
        "INSERT OR IGNORE INTO a.CurvesResults_table SELECT c.* FROM Result_table r JOIN CurvesResults_table c ON "
        "c.curve_resGUIDFirstPart = r.res_GUIDFirstPart AND c.curve_resGUIDecondPart = r.res_GUIDSecondPart WHERE "
        "r.rowid IN "
            + batch,
        "COMMIT",
        "DETACH a",
    };
    bool ok = true;
    for (const std::string& statement : statements) {
        char* error = nullptr;
        ok = ok && sqlite3_exec(db, statement.c_str(), nullptr, nullptr, &error) == SQLITE_OK;
        if (error) {
            std::fprintf(stderr, "%s: %s\n", statement.c_str(), error);
            sqlite3_free(error);
        }
    }
    qint64 last = 0;
    qint64 end = 0;
    sqlite3_stmt* rows = nullptr;
    if (ok
        && sqlite3_prepare_v2(db, ("SELECT MAX(rowid), (SELECT MAX(rowid) FROM Result_table) FROM " + batch).c_str(),
                              -1, &rows, nullptr)
               == SQLITE_OK
        && sqlite3_step(rows) == SQLITE_ROW) {
        last = sqlite3_column_int64(rows, 0);
        end = sqlite3_column_int64(rows, 1);
    }
    sqlite3_finalize(rows);
    sqlite3_close(db);
    QFile marker(OptnDbArchiveMove::movingName(archive));
    if (last == 0 || !marker.open(QIODevice::WriteOnly)
        || marker.write(QFileInfo(results).absoluteFilePath().toUtf8() + "\n0\n" + QByteArray::number(end) + '\n') <= 0)
        return 0;
    return last;
}

void BM_FinishingOfAKilledMovesLargestBatch(benchmark::State& state)
{
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/bench-finishing-XXXXXX"));
    const QString archives = folder.path() + QStringLiteral("/Archives");
    QDir().mkpath(archives);
    const QString archive = archives + QStringLiteral("/Archive_results_01_01_2026_00_00_00.db");
    for (auto _ : state) {
        state.PauseTiming();
        const QString results = benchMillionResultsCopy(folder.path());
        const qint64 last = results.isEmpty() ? 0 : killedBatch(results, archive);
        state.ResumeTiming();
        if (last == 0) {
            state.SkipWithError("no killed batch");
            break;
        }
        apptest::PollingReader reader(results,
                                      QStringLiteral("(SELECT 1 FROM Result_table WHERE rowid <= %1)").arg(last), 5);
        reader.start();
        QElapsedTimer timer;
        timer.start();
        const bool told = state.range(0) != 0;
        int steps = 0;
        int deleted = 0;
        qint64 longestGapMs = 0;
        QElapsedTimer gap;
        const auto step = [&](int removed) {
            longestGapMs = qMax(longestGapMs, gap.restart());
            ++steps;
            deleted = removed;
            return true;
        };
        QEventLoop loop;
        std::unique_ptr<QThread> finishing(QThread::create([&] {
            gap.start();
            OptnDbArchiveMove::finishUnfinishedArchives(archives, told ? std::function<bool(int)>(step) : nullptr);
            if (told)
                longestGapMs = qMax(longestGapMs, gap.elapsed());
        }));
        QObject::connect(finishing.get(), &QThread::finished, &loop, &QEventLoop::quit);
        finishing->start();
        loop.exec();
        const double seconds = timer.nsecsElapsed() / 1e9;
        reader.stop();
        const bool finished = OptnDbArchiveMove::unfinishedArchives(archives).isEmpty() && QFile::exists(archive);
        std::printf("finishing of %d results: %.2f s; reader: %d reads, %d commits seen, %d refused, kept out %lld ms "
                    "at most (first count %d, last %d)\n",
                    OptnDbArchiveSlices::kMaxBatchResults, seconds, reader.polls, reader.commits, reader.refused,
                    static_cast<long long>(reader.longestLockMs), reader.first, reader.last);
        if (told)
            std::printf("  told: %d steps, the longest gap %lld ms, %d results deleted\n", steps,
                        static_cast<long long>(longestGapMs), deleted);
        std::fflush(stdout);
        state.counters["reader_kept_out_ms"] = static_cast<double>(reader.longestLockMs);
        if (told)
            state.counters["longest_gap_ms"] = static_cast<double>(longestGapMs);
        QFile::remove(archive);
        QFile::remove(results);
        if (!finished) {
            state.SkipWithError("archive not finished");
            break;
        }
    }
}

BENCHMARK(BM_FinishingOfAKilledMovesLargestBatch)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
