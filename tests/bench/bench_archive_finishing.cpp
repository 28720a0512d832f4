// The start's finishing of a killed archive move on a copy of the million-result file (KELVO_BENCH_RESULTS picks
// the larger file): what a kill after a batch's commit in a new archive leaves, the largest batch of the move (its
// results in row order with their tool rows and curves, copied into the archive under its unfinished name, which
// holds only the indexes of its primary keys as a move's new archive does, the marker beside it naming the results
// file), is taken out of the results file by finishUnfinishedArchives, as the start runs it on a worker, and the
// archive gets the rest of the template's indexes before its name. Beside it another program's reader reads the
// batch's rows of the results file every few milliseconds, refused at once by any lock. It prints the finishing's
// time, the commits of the results file the reader saw and the longest stretch it was kept out (what a reader with
// a busy time-out would have waited).
// Against the best of the same meaning, written apart on raw SQLite and timed in the same process, on a copy of
// its own made and removed before the finishing's: the batch's tool rows, curves and results deleted from the
// results file in one transaction, then each missing index made in the archive by one statement. "ratio" is the
// finishing's time / the best's.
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
#include <vector>

namespace {

// The statements run on db one after the other; false (told) when one fails.
bool execAll(sqlite3* db, const std::vector<std::string>& statements)
{
    bool ok = true;
    for (const std::string& statement : statements) {
        char* error = nullptr;
        ok = ok && sqlite3_exec(db, statement.c_str(), nullptr, nullptr, &error) == SQLITE_OK;
        if (error) {
            std::fprintf(stderr, "%s: %s\n", statement.c_str(), error);
            sqlite3_free(error);
        }
    }
    return ok;
}

// The first column of each row of a query of db.
std::vector<std::string> column(sqlite3* db, const std::string& query)
{
    std::vector<std::string> values;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, query.c_str(), -1, &statement, nullptr) == SQLITE_OK)
        while (sqlite3_step(statement) == SQLITE_ROW)
            values.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    return values;
}

// The batch into a new archive under its unfinished name beside the marker, the archive without the indexes that
// its primary keys do not make (as a move makes it); the batch's last row of the results file, 0 on failure.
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
    bool ok = execAll(db, {"ATTACH '" + QFile::encodeName(partial).toStdString() + "' AS a"});
    std::vector<std::string> drops;
    for (const std::string& index :
         column(db, "SELECT name FROM a.sqlite_master WHERE type = 'index' AND sql IS NOT NULL"))
        drops.push_back("DROP INDEX a.\"" + index + "\"");
    ok = ok && !drops.empty() && execAll(db, drops);
    const std::vector<std::string> statements = {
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
    ok = ok && execAll(db, statements);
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

// The best finishing of the killed batch, on raw SQLite: what the archive holds deleted from the results file in
// one transaction (tool rows, curves, then results, by the results' keys), then each index of the template that the
// archive lacks made by one statement. False when a statement fails.
bool bestFinishing(const QString& results, const QString& archive)
{
    const QString partial = OptnDbArchiveMove::unfinishedName(archive);
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(results).constData(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    std::vector<std::string> statements = {
        "ATTACH '" + QFile::encodeName(partial).toStdString() + "' AS a",
        "BEGIN",
        "DELETE FROM main.Tools_table WHERE (tools_resGUIDFirstPart, tools_resGUIDSecondPart, tools_resNum) IN "
        "(SELECT res_GUIDFirstPart, res_GUIDSecondPart, res_resNum FROM a.Result_table)",
        "DELETE FROM main.CurvesResults_table WHERE (curve_resGUIDFirstPart, curve_resGUIDecondPart) IN (SELECT "
        "res_GUIDFirstPart, res_GUIDSecondPart FROM a.Result_table)",
        "DELETE FROM main.Result_table WHERE (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum) IN (SELECT "
        "res_GUIDFirstPart, res_GUIDSecondPart, res_resNum FROM a.Result_table)",
        "COMMIT",
    };
    // The template's indexes, each made in the archive's schema.
    sqlite3* model = nullptr;
    std::vector<std::string> indexes;
    if (sqlite3_open_v2(QFile::encodeName(AppFolders::templatePath(QStringLiteral("datas.db"))).constData(), &model,
                        SQLITE_OPEN_READONLY, nullptr)
        == SQLITE_OK)
        indexes = column(model, "SELECT sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY name");
    sqlite3_close(model);
    const std::string keyword = "INDEX ";
    bool ok = !indexes.empty();
    for (std::string index : indexes) {
        const std::size_t at = index.find(keyword);
        ok = ok && at != std::string::npos;
        if (ok)
            statements.push_back(index.insert(at + keyword.size(), "a."));
    }
    ok = ok && execAll(db, statements);
    sqlite3_close(db);
    return ok;
}

void BM_FinishingOfAKilledMovesLargestBatch(benchmark::State& state)
{
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/bench-finishing-XXXXXX"));
    const QString archives = folder.path() + QStringLiteral("/Archives");
    QDir().mkpath(archives);
    const QString archive = archives + QStringLiteral("/Archive_results_01_01_2026_00_00_00.db");
    for (auto _ : state) {
        state.PauseTiming();
        // The best first, on a copy of its own removed before the finishing's: one copy of the big file at a time.
        QString results = benchMillionResultsCopy(folder.path());
        bool best = !results.isEmpty() && killedBatch(results, archive) > 0;
        QElapsedTimer bestTimer;
        bestTimer.start();
        best = best && bestFinishing(results, archive);
        const double bestSeconds = bestTimer.nsecsElapsed() / 1e9;
        for (const QString& file :
             {results, OptnDbArchiveMove::unfinishedName(archive), OptnDbArchiveMove::movingName(archive)})
            QFile::remove(file);
        results = best ? benchMillionResultsCopy(folder.path()) : QString();
        const qint64 last = results.isEmpty() ? 0 : killedBatch(results, archive);
        state.ResumeTiming();
        if (!best) {
            state.SkipWithError("best finishing failed");
            break;
        }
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
        std::printf("finishing of %d results, the archive's indexes made: %.2f s, best apart %.2f s, ratio %.2f; "
                    "reader: %d reads, %d commits seen, %d refused, kept out %lld ms at most (first count %d, last "
                    "%d)\n",
                    OptnDbArchiveSlices::kMaxBatchResults, seconds, bestSeconds, seconds / bestSeconds, reader.polls,
                    reader.commits, reader.refused, static_cast<long long>(reader.longestLockMs), reader.first,
                    reader.last);
        if (told)
            std::printf("  told: %d steps, the longest gap %lld ms, %d results deleted\n", steps,
                        static_cast<long long>(longestGapMs), deleted);
        std::fflush(stdout);
        state.counters["finishing_s"] = seconds;
        state.counters["best_s"] = bestSeconds;
        state.counters["ratio"] = seconds / bestSeconds;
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
