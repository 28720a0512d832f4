// The archive's move of N old results with their tool rows (2 controllers, 2 units each, 2 tools a unit) into
// a new archive file, against raw SQLite inserts of the same result and tool rows into a copy of the template in
// one transaction, in the same run. The move is timed as the user waits for it: the archive file made from the
// template, the copy through the record copy on the attached file, the deletion from the results database and
// the commit over both files. The baseline opens its template copy, inserts the rows read beforehand with
// prepared, bound statements and commits. "ratio" is the move's time / the baseline's, taken for each iteration
// from one move and the baseline run right after it, the median of the iterations reported.
#include "MillionResultsFile.h"
#include "PollingWriter.h"
#include "ProcessWatch.h"
#include "ResultsDatabaseMaker.h"

#include "database/ConcurrentRowCounts.h"
#include "database/Datas.h"
#include "database/OptnDbDeleteControllers.h"
#include "database/OptnDbDeleteTableFull.h"
#include "maintenance/ImportExportTypes.h"
#include "maintenance/OptnDbArchiveMove.h"
#include "maintenance/OptnDbArchiveSlices.h"
#include "paths/AppFolders.h"
#include "utils/FileCacheDrop.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QDirIterator>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// One table's rows, as SQLite values read from the source file.
struct TableRows {
    const char* table;
    int columns = 0;
    std::vector<sqlite3_value*> values; // row after row
    ~TableRows()
    {
        for (sqlite3_value* v : values)
            sqlite3_value_free(v);
    }
    std::size_t rows() const { return columns ? values.size() / static_cast<std::size_t>(columns) : 0; }
};

bool readRows(const QString& file, TableRows& rows)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return false;
    sqlite3_stmt* statement = nullptr;
    const std::string text = std::string("SELECT * FROM ") + rows.table;
    bool ok = sqlite3_prepare_v2(db, text.c_str(), -1, &statement, nullptr) == SQLITE_OK;
    if (ok) {
        rows.columns = sqlite3_column_count(statement);
        while (sqlite3_step(statement) == SQLITE_ROW)
            for (int c = 0; c < rows.columns; ++c)
                rows.values.push_back(sqlite3_value_dup(sqlite3_column_value(statement, c)));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return ok;
}

// The baseline: the template copied to file, then every row inserted in one transaction.
bool insertRows(const QString& file, const std::vector<TableRows*>& tables)
{
    QFile::remove(file);
    if (!QFile::copy(AppFolders::templatePath(QStringLiteral("datas.db")), file))
        return false;
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(file).constData(), &db) != SQLITE_OK)
        return false;
    bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (const TableRows* rows : tables) {
        std::string text = std::string("INSERT INTO ") + rows->table + " VALUES (";
        for (int c = 0; c < rows->columns; ++c)
            text += c ? ",?" : "?";
        text += ")";
        sqlite3_stmt* insert = nullptr;
        ok = ok && sqlite3_prepare_v2(db, text.c_str(), -1, &insert, nullptr) == SQLITE_OK;
        for (std::size_t r = 0; ok && r < rows->rows(); ++r) {
            for (int c = 0; c < rows->columns; ++c)
                sqlite3_bind_value(insert, c + 1, rows->values[r * static_cast<std::size_t>(rows->columns) + c]);
            ok = sqlite3_step(insert) == SQLITE_DONE;
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
    }
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

void BM_ArchiveAgainstRawInserts(benchmark::State& state)
{
    const uint32_t perUnit = static_cast<uint32_t>(state.range(0)) / 4;
    QTemporaryDir folder;
    qputenv("KELVO_DATA_DIR", folder.path().toUtf8());
    QDir().mkpath(AppFolders::dataBasesFolder());
    const QString source = folder.path() + QStringLiteral("/source.db");
    ResultsDatabaseMaker::Sizes sizes;
    sizes.controllers = 2;
    sizes.controller = SimulatedControllerData::Sizes::resultsOnly(2, 2, perUnit);
    sizes.controller.curves = false;
    sizes.controller.psetsPerUnit = 1;
    QString error;
    if (!ResultsDatabaseMaker::make(source, 47, sizes, error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    {
        // Every result old enough to be archived.
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(source).constData(), &db);
        sqlite3_exec(db, "UPDATE Result_table SET res_date = '2020-01-01T00:00:00'", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    TableRows results;
    results.table = "Result_table";
    TableRows tools;
    tools.table = "Tools_table";
    if (!readRows(source, results) || !readRows(source, tools)) {
        state.SkipWithError("source rows not read");
        return;
    }
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2021-01-01T00:00:00"), Qt::ISODate);
    const QString loaded = Datas::defaultDataBasePath();
    const QString archive = folder.path() + QStringLiteral("/Archive_datas_01_01_2024_00_00_00.db");
    const QString baseline = folder.path() + QStringLiteral("/baseline.db");

    std::vector<double> ratios;
    QString pace;
    double moveSeconds = 0;
    double baselineSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Datas::deleteInstance();
        QFile::remove(loaded);
        QFile::remove(archive);
        QFile::copy(source, loaded);
        Datas* datas = Datas::getInstance();
        bool ready = datas->loadDataBase() && datas->connectDataBase() && datas->initialize();
        state.ResumeTiming();
        if (!ready) {
            state.SkipWithError("results database not loaded");
            break;
        }
        QElapsedTimer timer;
        timer.start();
        bool moved = false;
        {
            OptnDbArchiveMove move(keep);
            moved = move.moveOldResults({1, 2}, archive);
            pace = move.paceSummary();
        }
        const double moveTime = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        timer.restart();
        const bool inserted = insertRows(baseline, {&results, &tools});
        const double baselineTime = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        if (!moved || !inserted) {
            state.SkipWithError(moved ? "baseline failed" : "archive failed");
            break;
        }
        moveSeconds += moveTime;
        baselineSeconds += baselineTime;
        ratios.push_back(moveTime / baselineTime);
    }
    Datas::deleteInstance();
    qunsetenv("KELVO_DATA_DIR");
    if (ratios.empty())
        return;
    const double passes = static_cast<double>(ratios.size());
    std::sort(ratios.begin(), ratios.end());
    state.counters["results"] = static_cast<double>(results.rows());
    state.counters["tool_rows"] = static_cast<double>(tools.rows());
    state.counters["archive_ms"] = moveSeconds / passes * 1e3;
    state.counters["baseline_ms"] = baselineSeconds / passes * 1e3;
    state.counters["ratio"] = ratios[ratios.size() / 2];
    std::printf("archive of %zu results, %zu tool rows: %.1f ms, raw inserts %.1f ms, ratio %.2f (goal <= 3)\n",
                results.rows(), tools.rows(), moveSeconds / passes * 1e3, baselineSeconds / passes * 1e3,
                ratios[ratios.size() / 2]);
    std::printf("  the last move: %s\n", qPrintable(pace));
}

BENCHMARK(BM_ArchiveAgainstRawInserts)->Arg(20000)->Iterations(5)->Unit(benchmark::kMillisecond);

// ---- The archive of half of a big results file, beside a reader ----

// The bytes of the files in the folder.
qint64 folderBytes(const QString& folder)
{
    qint64 bytes = 0;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        bytes += files.fileInfo().size();
    }
    return bytes;
}

// Beside a job: a reader that reads as a view reads (the newest ten results of a controller in the view's order
// of the dates, and their count) every 250 ms on a connection of its own with a 5 s busy time-out, and the
// folder's bytes every 50 ms.
class BesideTheJob {
public:
    BesideTheJob(const QString& file, const QString& folder) : m_folder(folder), m_start(folderBytes(folder))
    {
        m_thread = std::thread([this, file] { run(file); });
    }
    ~BesideTheJob() { stop(); }
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    double longestWaitMs() const { return m_longestWaitNs / 1e6; }
    int reads() const { return m_reads; }
    int refused() const { return m_refused; }
    qint64 extraBytes() const { return m_peak - m_start; }

private:
    void run(const QString& file)
    {
        sqlite3* db = nullptr;
        sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_busy_timeout(db, 5000);
        QElapsedTimer clock;
        clock.start();
        qint64 nextRead = 0;
        while (!m_stop) {
            m_peak = std::max(m_peak, folderBytes(m_folder));
            if (clock.elapsed() >= nextRead) {
                nextRead = clock.elapsed() + 250;
                QElapsedTimer wait;
                wait.start();
                bool ok = sqlite3_exec(db,
                                       "SELECT * FROM Result_table WHERE res_cUniqueIdentifier = 3 ORDER BY "
                                       "date(res_date) DESC, res_date DESC LIMIT 10; SELECT COUNT(*) FROM "
                                       "Result_table WHERE res_cUniqueIdentifier = 3",
                                       nullptr, nullptr, nullptr)
                          == SQLITE_OK;
                m_longestWaitNs = std::max<qint64>(m_longestWaitNs, wait.nsecsElapsed());
                ++m_reads;
                m_refused += ok ? 0 : 1;
            }
            QThread::msleep(50);
        }
        sqlite3_close(db);
    }

    QString m_folder;
    qint64 m_start = 0;
    qint64 m_peak = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_longestWaitNs{0};
    std::atomic<int> m_reads{0};
    std::atomic<int> m_refused{0};
    std::thread m_thread;
};

// The longest time between two progress steps of a job (its start and end count as steps), and the longest
// gaps named by the steps at their two ends, so that a run tells where its silences fell. A step that tells what
// the last one told (the same kind and count) is none: the box shows nothing new.
class ProgressGaps {
public:
    ProgressGaps() { m_clock.start(); }
    void step(const char* what = "step", qint64 count = -1)
    {
        if (count >= 0 && count == m_lastCount && std::strcmp(what, m_lastWhat) == 0)
            return;
        const qint64 now = m_clock.nsecsElapsed();
        const Gap gap{now - m_lastNs, m_lastNs, m_lastWhat, what, m_lastCount, count};
        m_longest.insert(std::upper_bound(m_longest.begin(), m_longest.end(), gap,
                                          [](const Gap& a, const Gap& b) { return a.ns > b.ns; }),
                         gap);
        if (m_longest.size() > kKept)
            m_longest.pop_back();
        m_lastNs = now;
        m_lastWhat = what;
        m_lastCount = count;
        ++m_steps;
    }
    double longestMs()
    {
        step("end");
        return m_longest.front().ns / 1e6;
    }
    int steps() const { return m_steps; }
    void print(const char* job) const
    {
        for (const Gap& gap : m_longest)
            std::printf("  %s gap %.0f ms at %.1f s: from %s (%lld) to %s (%lld)\n", job, gap.ns / 1e6, gap.atNs / 1e9,
                        gap.from, static_cast<long long>(gap.fromCount), gap.to, static_cast<long long>(gap.toCount));
    }

private:
    struct Gap {
        qint64 ns;
        qint64 atNs;
        const char* from;
        const char* to;
        qint64 fromCount;
        qint64 toCount;
    };
    static constexpr size_t kKept = 5;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
    const char* m_lastWhat = "start";
    qint64 m_lastCount = -1;
    std::vector<Gap> m_longest;
    int m_steps = 0;
};

// The steps of a move's making of its new archive's indexes at its end (OptnDbArchiveMove::sg_archiveIndexes()):
// from the first told to the last, the longest between two, and the longest between two steps told (an index's end
// or a share of it, OptnDbArchiveMove::sg_archiveIndexShare()).
class IndexSteps {
public:
    explicit IndexSteps(OptnDbArchiveMove& move)
    {
        QObject::connect(&move, &OptnDbArchiveMove::sg_archiveIndexes, &move, [this](int made, int total) {
            const qint64 now = m_clock.nsecsElapsed();
            if (made == 0) {
                m_firstNs = now;
            } else {
                m_longestNs = std::max(m_longestNs, now - m_lastNs);
                m_longestStepNs = std::max(m_longestStepNs, now - m_lastStepNs);
            }
            m_lastNs = now;
            m_lastStepNs = now;
            m_total = total;
        });
        QObject::connect(&move, &OptnDbArchiveMove::sg_archiveIndexShare, &move, [this](int, int, int) {
            const qint64 now = m_clock.nsecsElapsed();
            m_longestStepNs = std::max(m_longestStepNs, now - m_lastStepNs);
            m_lastStepNs = now;
            ++m_shares;
        });
        m_clock.start();
    }
    void print(const char* job) const
    {
        std::printf("  %s: its %d indexes made in %.1f s at its end, the longest %.0f ms, %d shares told, the "
                    "longest silence %.0f ms\n",
                    job, m_total, (m_lastNs - m_firstNs) / 1e9, m_longestNs / 1e6, m_shares, m_longestStepNs / 1e6);
    }

private:
    QElapsedTimer m_clock;
    qint64 m_firstNs = 0;
    qint64 m_lastNs = 0;
    qint64 m_longestNs = 0;
    qint64 m_lastStepNs = 0;
    qint64 m_longestStepNs = 0;
    int m_shares = 0;
    int m_total = 0;
};

// The best move with the same meaning, written apart on raw SQLite: the old results and their tool rows copied
// into a new archive made from the template, in row order, then deleted from the results file, in one
// transaction, the archive committed. Once the archive is committed it is detached and removed, so that the
// deletion's journal has its room at ten million results; the removal's time is given in removalSeconds, for the
// caller to take off the best's.
bool bestArchive(const QString& file, const QString& archive, const std::string& limit, double& removalSeconds)
{
    QFile::remove(archive);
    if (!QFile::copy(AppFolders::templatePath(QStringLiteral("datas.db")), archive))
        return false;
    QFile::setPermissions(archive, QFile::ReadOwner | QFile::WriteOwner);
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(file).constData(), &db) != SQLITE_OK)
        return false;
    const std::string attach = "ATTACH '" + QFile::encodeName(archive).toStdString() + "' AS a";
    const std::string old = "res_date < '" + limit + "'";
    const std::string statements[] = {
        "PRAGMA cache_size=-65536",
        "PRAGMA secure_delete=FAST",
        attach,
        "PRAGMA a.cache_size=-65536",
        "INSERT INTO a.Controllers_table SELECT * FROM Controllers_table",
        "BEGIN",
        "INSERT INTO a.Result_table SELECT * FROM Result_table WHERE " + old + " ORDER BY rowid",
        "INSERT INTO a.Tools_table SELECT t.* FROM Result_table r JOIN Tools_table t ON "
        "t.tools_resGUIDFirstPart = r.res_GUIDFirstPart AND t.tools_resGUIDSecondPart = r.res_GUIDSecondPart AND "
        "t.tools_resNum = r.res_resNum WHERE r."
            + old + " ORDER BY r.rowid",
        "COMMIT",
        "DETACH a",
        "",
        "BEGIN",
        "DELETE FROM Tools_table WHERE (tools_resGUIDFirstPart, tools_resGUIDSecondPart, tools_resNum) IN (SELECT "
        "res_GUIDFirstPart, res_GUIDSecondPart, res_resNum FROM Result_table WHERE "
            + old + ")",
        "DELETE FROM Result_table WHERE " + old,
        "COMMIT",
    };
    bool ok = true;
    removalSeconds = 0;
    for (const std::string& statement : statements) {
        if (statement.empty()) {
            QElapsedTimer removal;
            removal.start();
            ok = ok && QFile::remove(archive);
            removalSeconds = removal.nsecsElapsed() / 1e9;
            continue;
        }
        char* error = nullptr;
        ok = ok && sqlite3_exec(db, statement.c_str(), nullptr, nullptr, &error) == SQLITE_OK;
        if (error) {
            std::fprintf(stderr, "%s: %s\n", statement.c_str(), error);
            sqlite3_free(error);
        }
    }
    sqlite3_close(db);
    return ok;
}

// The best purge written apart: every result and what hangs on results deleted in one transaction, then VACUUM.
// transactionSeconds: how long its transaction held the file's write lock.
bool bestPurge(const QString& file, double& transactionSeconds)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(file).constData(), &db) != SQLITE_OK)
        return false;
    QElapsedTimer transaction;
    transaction.start();
    bool ok = sqlite3_exec(db,
                           "PRAGMA secure_delete=FAST; BEGIN IMMEDIATE; DELETE FROM Result_table; DELETE FROM "
                           "Tools_table; DELETE FROM CurvesResults_table; DELETE FROM PsetInfo_table; DELETE "
                           "FROM AssemblyProcessResults_table; DELETE FROM ControllerTool_table; DELETE FROM "
                           "TighteningUnits_table; COMMIT",
                           nullptr, nullptr, nullptr)
              == SQLITE_OK;
    transactionSeconds = transaction.nsecsElapsed() / 1e9;
    ok = ok && sqlite3_exec(db, "VACUUM", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// A job's bytes read and written and its memory (ProcessWatch) on one line, the bytes also a result of moved.
void printWatch(const char* job, const ProcessWatch& watch, int moved)
{
    const double perResult = moved > 0 ? watch.writtenBytes() / 1024.0 / moved : 0;
    std::printf("  %s: read %.1f GB, wrote %.1f GB (%.1f KiB a result moved); memory %.0f MB at its start, %.0f MB at "
                "most, %+.3f MB/s over its second half (goal: flat)\n",
                job, watch.readBytes() / 1e9, watch.writtenBytes() / 1e9, perResult, watch.firstMB(), watch.mostMB(),
                watch.secondHalfMBPerSecond());
    std::printf(
        "    of it SQLite's %.0f MB at its start, %.0f MB at most, %+.3f MB/s over its second half; the heap in "
        "use %.0f MB, %.0f MB, %+.3f MB/s\n",
        watch.firstMB(ProcessWatch::SQLite), watch.mostMB(ProcessWatch::SQLite),
        watch.secondHalfMBPerSecond(ProcessWatch::SQLite), watch.firstMB(ProcessWatch::HeapInUse),
        watch.mostMB(ProcessWatch::HeapInUse), watch.secondHalfMBPerSecond(ProcessWatch::HeapInUse));
}

// The pages a move's deletions wrote into the results file and its journal, and its batches into the archive, in
// all and a result moved: apart from the machine's load, unlike its times.
struct MovePages {
    qint64 deletions = 0;
    qint64 journal = 0;
    qint64 batches = 0;
    int moved = 0;
    static MovePages of(const OptnDbArchiveMove& move)
    {
        return {move.deletionPages(), move.deletionJournalPages(), move.archivePagesWritten(), move.movedResults()};
    }
    std::string text() const
    {
        const double results = std::max(1, moved);
        char line[200];
        std::snprintf(line, sizeof line,
                      "deletions %lld (%.2f a result; their journals %lld, %.2f), archive %lld (%.2f a result)",
                      static_cast<long long>(deletions), deletions / results, static_cast<long long>(journal),
                      journal / results, static_cast<long long>(batches), batches / results);
        return line;
    }
};

// The limit date before which half of the file's results are old: the date of its middle result, to the second.
std::string halfOfTheFileOld(const QString& file)
{
    std::string limit;
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT substr(res_date, 1, 19) FROM Result_table ORDER BY res_date LIMIT 1 OFFSET "
                       "(SELECT COUNT(*) / 2 FROM Result_table)",
                       -1, &statement, nullptr);
    if (sqlite3_step(statement) == SQLITE_ROW)
        limit = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return limit;
}

// The count of the old results that an archive of half of the big file makes before its first move, on the kept
// file itself (the count only reads; the whole archive at ten million results takes more than an hour, and its
// copy 20 GB): the move's own count, against the best statement of the same meaning (one COUNT(*) of the listed
// controllers' results dated before the limit, with the last row they bound), alternating, KELVO_BENCH_RUNS times
// (3 unless set), the medians compared (a best under 20 ms counted as 20 ms). Two cases: every controller of the
// file, and some of them (the first half of its controllers, other controllers' results in the file). Run it
// alone with --benchmark_filter=OldResultsCount.
void BM_OldResultsCountOfABigFile(benchmark::State& state)
{
    const QString kept = benchMillionResultsFile();
    if (kept.isEmpty()) {
        state.SkipWithError("no big results file");
        return;
    }
    const std::string limit = halfOfTheFileOld(kept);
    const QDateTime keep = QDateTime::fromString(QString::fromStdString(limit), Qt::ISODate);
    const QString name = QStringLiteral("bench_archive_count");
    struct Case {
        const char* what;
        QList<int> controllers;
        std::vector<double> counts;
        std::vector<double> bests;
        int counted = 0;
    };
    std::vector<Case> cases{{"every controller", {}, {}, {}, 0}, {"some controllers", {}, {}, {}, 0}};
    for (auto _ : state) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(kept);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery query(db);
        if (!db.open()
            || !query.exec(QStringLiteral("SELECT ctrl_uniqueIdentifier FROM Controllers_table ORDER BY 1"))) {
            state.SkipWithError("results file not opened");
            break;
        }
        while (query.next())
            cases[0].controllers << query.value(0).toInt();
        query.finish();
        cases[1].controllers = cases[0].controllers.mid(0, std::max(1, cases[0].controllers.size() / 2));
        bool ok = true;
        for (int run = 0; ok && run < std::max(1, benchRuns()); ++run) {
            for (Case& c : cases) {
                QElapsedTimer timer;
                timer.start();
                {
                    OptnDbArchiveSlices slices(db, QStringLiteral("archive"));
                    ok = slices.countOldResults(c.controllers, keep, c.counted, [](int) { return true; });
                }
                c.counts.push_back(timer.nsecsElapsed() / 1e9);
                QStringList listed;
                for (int controller : c.controllers)
                    listed << QString::number(controller);
                timer.restart();
                query.prepare(QStringLiteral("SELECT COUNT(*), MAX(rowid) FROM Result_table WHERE res_date < :limit")
                              + (&c == &cases[0] ? QString()
                                                 : QStringLiteral(" AND res_cUniqueIdentifier IN (")
                                                       + listed.join(QLatin1Char(',')) + QLatin1Char(')')));
                query.bindValue(QStringLiteral(":limit"), keep.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")));
                ok = ok && query.exec() && query.next();
                const qint64 best = ok ? query.value(0).toLongLong() : -1;
                query.finish();
                c.bests.push_back(timer.nsecsElapsed() / 1e9);
                std::printf("  run %d, %s: the move's count %.2f s, best %.2f s\n", run + 1, c.what, c.counts.back(),
                            c.bests.back());
                std::fflush(stdout);
                if (!ok || best != c.counted) {
                    state.SkipWithError(ok ? "the counts differ" : "count failed");
                    ok = false;
                    break;
                }
            }
        }
        query = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    for (const Case& c : cases) {
        if (c.counts.empty() || c.bests.size() != c.counts.size())
            return;
        const double count = benchMedian(c.counts);
        const double bestSeconds = benchMedian(c.bests);
        const double ratio = count / std::max(0.02, bestSeconds);
        std::printf("count of the %d results of %s before %s, before the first move: %.2f s (median of %zu), best "
                    "apart %.2f s, ratio %.2f (goal: 2 at most, a few seconds at ten million)\n",
                    c.counted, c.what, limit.c_str(), count, c.counts.size(), bestSeconds, ratio);
        const std::string prefix = &c == &cases[0] ? "" : "some_";
        state.counters[prefix + "count_s"] = count;
        state.counters[prefix + "best_s"] = bestSeconds;
        state.counters[prefix + "ratio"] = ratio;
    }
}

BENCHMARK(BM_OldResultsCountOfABigFile)->Iterations(1)->Unit(benchmark::kSecond);

// The count that the purge's write of what stays waits for (every row of the tables it empties, in their order, the
// results along the index of their numbers, as the purge counts them beside its deletion), on the kept file itself
// (the count only reads; the purge writes, and a copy of the ten-million file would take 20 GB), KELVO_BENCH_RUNS
// times (3 unless set): how long it takes (a stretch in which the purge's box would tell nothing without the rows
// counted so far), and the longest between two of its steps, after each of which the purge can tell those rows (it
// tells them every tenth of a second at most). Run it alone with --benchmark_filter=PurgeCount.
void BM_PurgeCountOfABigFile(benchmark::State& state)
{
    const QString kept = benchMillionResultsFile();
    if (kept.isEmpty()) {
        state.SkipWithError("no big results file");
        return;
    }
    QSqlDatabase none;
    OptnDbDeleteTableFull root(&none, nullptr);
    QVariantList values;
    root.init(DeleteTighteningUnits, values);
    QStringList tables;
    root.deletionOrder(tables);
    std::vector<double> seconds;
    std::vector<double> longestGaps;
    qint64 rows = 0;
    qint64 steps = 0;
    for (auto _ : state) {
        for (int run = 0; run < std::max(1, benchRuns()); ++run) {
            QElapsedTimer timer;
            timer.start();
            // On the count's thread only, read once it has ended.
            qint64 lastNs = 0;
            qint64 longestNs = 0;
            steps = 0;
            ConcurrentRowCounts counts(kept, tables,
                                       {{QStringLiteral("Result_table"), QStringLiteral("IDX_RESULT_NUM")}},
                                       [&](const QString&, qint64, bool) {
                                           const qint64 now = timer.nsecsElapsed();
                                           longestNs = std::max(longestNs, now - lastNs);
                                           lastNs = now;
                                           ++steps;
                                       });
            while (!counts.ended())
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            seconds.push_back(timer.nsecsElapsed() / 1e9);
            counts.stop();
            longestGaps.push_back(longestNs / 1e6);
            rows = 0;
            for (const QString& table : tables) {
                if (counts.count(table) < 0) {
                    state.SkipWithError("a table was not counted");
                    return;
                }
                rows += counts.count(table);
            }
            std::printf("  run %d: the purge's count %.2f s, %lld steps, longest between two %.0f ms\n", run + 1,
                        seconds.back(), static_cast<long long>(steps), longestGaps.back());
            std::fflush(stdout);
        }
    }
    const double count = benchMedian(seconds);
    const double gap = benchMedian(longestGaps);
    std::printf("the purge's count of the %lld rows it deletes: %.2f s (median of %zu; what its write waits for), "
                "longest between two of its steps %.0f ms (the purge tells the rows counted so far every 100 ms at "
                "most: goal <= 2000)\n",
                static_cast<long long>(rows), count, seconds.size(), gap);
    state.counters["purge_count_s"] = count;
    state.counters["purge_count_gap_ms"] = gap;
}

BENCHMARK(BM_PurgeCountOfABigFile)->Iterations(1)->Unit(benchmark::kSecond);

// Takes the file's write lock again and again (BEGIN IMMEDIATE, then ROLLBACK, every 20 ms) on a connection of
// its own with a long busy time-out: its longest wait is the longest that another connection held the lock.
// Stops a move once it has run for the given seconds (none: never), from a thread of its own.
class StopAfter {
public:
    StopAfter(OptnDbArchiveMove& move, int seconds)
    {
        if (seconds <= 0)
            return;
        m_thread = std::thread([this, &move, seconds] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_ended.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_bEnd; }))
                move.onStopRequest();
        });
    }
    ~StopAfter()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bEnd = true;
        }
        m_ended.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_bEnd = false;
    std::thread m_thread;
};

class WriteLockProbe {
public:
    explicit WriteLockProbe(const QString& file)
    {
        m_thread = std::thread([this, name = QFile::encodeName(file)] {
            sqlite3* db = nullptr;
            if (sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
                sqlite3_close(db);
                return;
            }
            sqlite3_busy_timeout(db, 600000);
            while (!m_bStop) {
                QElapsedTimer wait;
                wait.start();
                if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
                    m_longestMs = std::max<qint64>(m_longestMs, wait.elapsed());
                    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            sqlite3_close(db);
        });
    }
    ~WriteLockProbe() { stop(); }
    void stop()
    {
        m_bStop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    qint64 longestMs() const { return m_longestMs; }

private:
    std::atomic<bool> m_bStop{false};
    std::atomic<qint64> m_longestMs{0};
    std::thread m_thread;
};

void BM_ArchiveAndPurgeOfABigFile(benchmark::State& state)
{
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/bench-archive-XXXXXX"));
    const QString kept = benchMillionResultsFile();
    if (kept.isEmpty()) {
        state.SkipWithError("no big results file");
        return;
    }
    qputenv("KELVO_DATA_DIR", folder.path().toUtf8());
    QDir().mkpath(AppFolders::dataBasesFolder());
    const QString loaded = Datas::defaultDataBasePath();
    const QString archives = folder.path() + QStringLiteral("/Archives");
    QDir().mkpath(archives);
    const QString apart = folder.path() + QStringLiteral("/apart");
    QDir().mkpath(apart);
    const QString apartFile = apart + QStringLiteral("/results.db");
    const std::string limit = halfOfTheFileOld(kept);
    const QDateTime keep = QDateTime::fromString(QString::fromStdString(limit), Qt::ISODate);
    // KELVO_BENCH_PURGE_ONLY=1: no archive (neither the job's nor the best's), the purge of the whole file.
    const bool purgeOnly = qEnvironmentVariableIntValue("KELVO_BENCH_PURGE_ONLY") == 1;
    // KELVO_BENCH_COLD=1: each job starts on a file out of the system's cache, as after a restart (the copy leaves
    // it cached).
    const bool cold = qEnvironmentVariableIntValue("KELVO_BENCH_COLD") == 1;
    // KELVO_BENCH_PURGE_IN_ONE=1: the purge deletes in one transaction (as it does a file whose image of what stays
    // would be too large), not by its write of what stays.
    const bool purgeInOne = qEnvironmentVariableIntValue("KELVO_BENCH_PURGE_IN_ONE") == 1;
    // KELVO_BENCH_ALONE_ONLY=1: the archive alone and the best move, nothing beside a writer and no purge.
    const bool aloneOnly = !purgeOnly && qEnvironmentVariableIntValue("KELVO_BENCH_ALONE_ONLY") == 1;
    // KELVO_BENCH_BESIDE_ONLY=1: the archive beside the writer and the best move, no archive alone and no purge (at
    // ten million results the whole case takes hours).
    const bool besideOnly = !purgeOnly && !aloneOnly && qEnvironmentVariableIntValue("KELVO_BENCH_BESIDE_ONLY") == 1;
    for (auto _ : state) {
        state.PauseTiming();
        Datas::deleteInstance();
        for (const QString& file : {loaded, apartFile})
            if (!QFile::remove(file) && QFileInfo::exists(file))
                break;
        // One copy of the kept file at a time: the ten-million file is 20 GB, and the job and the best each
        // need room beside their copy for the archive and the journal.
        const bool copied = QFile::copy(kept, loaded);
        QFile::setPermissions(loaded, QFile::ReadOwner | QFile::WriteOwner);
        Datas* datas = Datas::getInstance();
        const bool ready = copied && datas->loadDataBase() && datas->connectDataBase() && datas->initialize();
        state.ResumeTiming();
        if (!ready) {
            state.SkipWithError("results file not loaded");
            break;
        }
        QList<int> controllers;
        {
            QSqlQuery query(*datas->getDataBase());
            query.exec(QStringLiteral("SELECT ctrl_uniqueIdentifier FROM Controllers_table"));
            while (query.next())
                controllers << query.value(0).toInt();
        }
        // The archive alone first (no other connection writes; a reader beside it), on a copy of its own: its
        // time, and how long its count kept the first move waiting.
        double aloneSeconds = 0;
        double aloneCountSeconds = 0;
        double aloneReaderMs = 0;
        int aloneTurns = 0;
        QString alonePace;
        QString besidePace;
        // The process's reads, writes and memory over the move alone, the move beside the writer and the best.
        std::unique_ptr<ProcessWatch> aloneWatch;
        std::unique_ptr<ProcessWatch> besideWatch;
        std::unique_ptr<ProcessWatch> bestWatch;
        int aloneResults = 0;
        std::unique_ptr<IndexSteps> aloneIndexes;
        std::unique_ptr<IndexSteps> besideIndexes;
        MovePages alonePages;
        MovePages besidePages;
        if (!purgeOnly && !besideOnly) {
            QElapsedTimer alone;
            alone.start();
            bool aloneMoved = false;
            {
                BesideTheJob beside(loaded, folder.path());
                if (cold)
                    FileCacheDrop::drop(loaded);
                OptnDbArchiveMove move(keep);
                aloneIndexes = std::make_unique<IndexSteps>(move);
                // The tool rows' line is first told once the count has ended, before the first slice.
                QObject::connect(&move, &OptnDbArchiveMove::sg_nbDataChange, &move,
                                 [&](TypeImportExportTable table, int count) {
                                     if (table == TABLE_TOOLS && aloneCountSeconds == 0)
                                         aloneCountSeconds = alone.nsecsElapsed() / 1e9;
                                     if (table == TABLE_RESULTS)
                                         aloneResults = count;
                                 });
                aloneWatch = std::make_unique<ProcessWatch>();
                aloneMoved = move.moveOldResults(controllers,
                                                 archives + QStringLiteral("/Archive_results_01_01_2026_00_00_00.db"));
                aloneWatch->stop();
                aloneTurns = move.turnsLeftToOthers();
                alonePace = move.paceSummary();
                alonePages = MovePages::of(move);
                beside.stop();
                aloneReaderMs = beside.longestWaitMs();
            }
            aloneSeconds = alone.nsecsElapsed() / 1e9;
            Datas::deleteInstance();
            QFile::remove(loaded);
            for (const QString& file : QDir(archives).entryList(QDir::Files | QDir::Hidden))
                QFile::remove(archives + QLatin1Char('/') + file);
            if (aloneOnly) {
                if (!aloneMoved) {
                    state.SkipWithError("archive alone failed");
                    break;
                }
                const bool bestCopied = QFile::copy(kept, apartFile);
                QFile::setPermissions(apartFile, QFile::ReadOwner | QFile::WriteOwner);
                QElapsedTimer best;
                best.start();
                double removalSeconds = 0;
                ProcessWatch aloneBestWatch;
                if (!bestCopied
                    || !bestArchive(apartFile, apart + QStringLiteral("/archive.db"), limit, removalSeconds)) {
                    state.SkipWithError("best failed");
                    break;
                }
                aloneBestWatch.stop();
                const double bestSeconds = best.nsecsElapsed() / 1e9 - removalSeconds;
                QFile::remove(apartFile);
                std::printf("archive alone (a reader beside it, no other writer): %.1f s, best apart %.1f s, ratio "
                            "%.2f (goal <= 2); reader's longest wait %.0f ms (goal <= 1000); the count before the "
                            "first move %.1f s\n  alone: %s\n",
                            aloneSeconds, bestSeconds, aloneSeconds / bestSeconds, aloneReaderMs, aloneCountSeconds,
                            qPrintable(alonePace));
                std::printf("  pages written alone: %s\n", alonePages.text().c_str());
                printWatch("the move alone", *aloneWatch, aloneResults);
                aloneIndexes->print("the move alone");
                printWatch("the best apart", aloneBestWatch, aloneResults);
                std::fflush(stdout);
                state.counters["alone_ratio"] = aloneSeconds / bestSeconds;
                continue;
            }
            const bool again = aloneMoved && QFile::copy(kept, loaded);
            QFile::setPermissions(loaded, QFile::ReadOwner | QFile::WriteOwner);
            datas = Datas::getInstance();
            if (!again || !datas->loadDataBase() || !datas->connectDataBase() || !datas->initialize()) {
                state.SkipWithError(aloneMoved ? "results file not loaded again" : "archive alone failed");
                break;
            }
        }
        // The archive, beside a reader.
        QElapsedTimer timer;
        timer.start();
        double countSeconds = 0;
        ProgressGaps archiveGaps;
        bool moved = false;
        int movedResults = 0;
        double archiveReaderMs = 0;
        int archiveRefused = 0;
        int archiveReads = 0;
        qint64 archiveExtra = 0;
        qint64 needed = 0;
        // The writer beside a job: its commits, its tries refused, its longest wait (ms), and the longest time a wait
        // of it spent waiting for the others' locks (its own writes and syncs left out).
        struct WriterFigures {
            int commits = 0;
            int refused = 0;
            double longestMs = 0;
            double longestFromS = 0; // when the longest wait began, from the job's start
            double longestLockMs = 0;
            // Of the longest wait: its time waiting for the others' locks, and its own commit's.
            double longestWaitLockMs = 0;
            double longestWaitCommitMs = 0;
        };
        WriterFigures archiveWriter;
        WriterFigures purgeWriter;
        if (purgeOnly) {
            moved = true;
        } else {
            BesideTheJob beside(loaded, folder.path());
            // Another analyzer's transfer beside the job: a writer committing every 100 ms.
            apptest::PollingWriter writer(loaded, 100);
            writer.start();
            if (cold)
                FileCacheDrop::drop(loaded);
            OptnDbArchiveMove move(keep);
            // A step is named by what moved it: the count, or a deletion's commit (the results moved). The tool
            // rows' line is first told once the count has ended, before the first slice.
            bool counting = true;
            QObject::connect(&move, &OptnDbArchiveMove::sg_nbDataChange, &move,
                             [&](TypeImportExportTable table, int count) {
                                 if (table == TABLE_TOOLS) {
                                     if (counting)
                                         countSeconds = timer.nsecsElapsed() / 1e9;
                                     counting = false;
                                     return;
                                 }
                                 if (table == TABLE_RESULTS) {
                                     archiveGaps.step(counting ? "count" : "deletion", count);
                                     movedResults = count;
                                 }
                             });
            // The archive's indexes, made at the end, each told.
            QObject::connect(&move, &OptnDbArchiveMove::sg_archiveIndexes, &move,
                             [&](int made, int) { archiveGaps.step("indexes", made); });
            QObject::connect(&move, &OptnDbArchiveMove::sg_archiveIndexShare, &move,
                             [&](int, int, int percent) { archiveGaps.step("index share", percent); });
            besideIndexes = std::make_unique<IndexSteps>(move);
            besideWatch = std::make_unique<ProcessWatch>();
            {
                // KELVO_BENCH_STOP_AFTER_S=n: the move beside the writer is stopped after n seconds, its figures those
                // of what it did until then (at ten million results on a loaded machine the whole move takes an hour).
                const StopAfter stop(move, qEnvironmentVariableIntValue("KELVO_BENCH_STOP_AFTER_S"));
                moved = move.moveOldResults(controllers,
                                            archives + QStringLiteral("/Archive_results_01_01_2026_00_00_00.db"))
                        || move.wasStopped();
            }
            besideWatch->stop();
            needed = move.neededBytes();
            besidePace = move.paceSummary();
            besidePages = MovePages::of(move);
            writer.stop();
            archiveWriter = {writer.commits,
                             writer.refused,
                             static_cast<double>(writer.longestWaitMs),
                             writer.longestWaitFromMs / 1000.0,
                             static_cast<double>(writer.longestLockWaitMs),
                             static_cast<double>(writer.longestWaitLockMs),
                             static_cast<double>(writer.longestWaitCommitMs)};
            beside.stop();
            archiveReaderMs = beside.longestWaitMs();
            archiveRefused = beside.refused();
            archiveReads = beside.reads();
            archiveExtra = beside.extraBytes();
        }
        const double archiveSeconds = timer.nsecsElapsed() / 1e9;
        const double archiveGap = archiveGaps.longestMs();

        // The purge of what is left, beside a reader.
        timer.restart();
        ProgressGaps purgeGaps;
        bool purged = false;
        double purgeReaderMs = 0;
        int purgeRefused = 0;
        qint64 purgeExtra = 0;
        qint64 purgeHoldMs = 0;
        qint64 purgeOwnHoldMs = 0;
        qint64 purgeWriteHoldMs = 0;
        if (besideOnly) {
            purged = true;
        } else {
            BesideTheJob beside(loaded, folder.path());
            apptest::PollingWriter writer(loaded, 100);
            writer.start();
            WriteLockProbe probe(loaded);
            if (cold)
                FileCacheDrop::drop(loaded);
            OptnDbDeleteControllers job;
            job.initFullDelete(true);
            if (purgeInOne)
                job.setPurgeImageBytes(0);
            // Directly: the steps told while a table is cleared come from another thread.
            QObject::connect(
                &job, &OptnDbDeleteControllers::sg_recordDeleted, &job,
                [&](int deleted) { purgeGaps.step("deleted", deleted); }, Qt::DirectConnection);
            // The count, the rows counted so far before the write, the waits for another program and the steps of
            // the file's cut move the box too.
            QObject::connect(&job, &OptnDbDeleteControllers::sg_recordCount, &job,
                             [&](int total) { purgeGaps.step("count", total); });
            QObject::connect(&job, &OptnDbDeleteControllers::sg_countUnderway, &job,
                             [&](int counted) { purgeGaps.step("counted", counted); });
            QObject::connect(&job, &OptnDbDeleteControllers::sg_resultsFileHeld, &job,
                             [&](bool held) { purgeGaps.step(held ? "held" : "free"); });
            QObject::connect(&job, &OptnDbDeleteControllers::sg_fileCut, &job,
                             [&](qint64 fileBytes) { purgeGaps.step("cut", fileBytes >> 20); });
            purged = job.processDelete();
            purgeOwnHoldMs = job.longestWriteHoldMs();
            purgeWriteHoldMs = job.purgeWriteHoldMs();
            probe.stop();
            purgeHoldMs = probe.longestMs();
            writer.stop();
            purgeWriter = {writer.commits, writer.refused, static_cast<double>(writer.longestWaitMs),
                           writer.longestWaitFromMs / 1000.0, static_cast<double>(writer.longestLockWaitMs)};
            beside.stop();
            purgeReaderMs = beside.longestWaitMs();
            purgeRefused = beside.refused();
            purgeExtra = beside.extraBytes();
        }
        const double purgeSeconds = timer.nsecsElapsed() / 1e9;
        const double purgeGap = purgeGaps.longestMs();
        Datas::deleteInstance();
        QFile::remove(loaded);
        for (const QString& file : QDir(archives).entryList(QDir::Files))
            QFile::remove(archives + QLatin1Char('/') + file);

        // The best, on a copy of its own made once the job's copy and archive are gone. Beside the writer alone, only
        // when the disk has room for that copy and its archive (the file's size, half of it and a tenth more): at ten
        // million results 33 GB of a disk that other work shares, whose own writes a full disk fails too.
        const qint64 bestNeeds = QFileInfo(kept).size() * 33 / 20;
        const qint64 bestRoom = QStorageInfo(apart).bytesAvailable();
        const bool skipBest = besideOnly && bestRoom < bestNeeds;
        if (skipBest)
            std::printf("the best apart not run: %.1f GB free, %.1f GB needed (the ratios below are void)\n",
                        bestRoom / 1e9, bestNeeds / 1e9);
        const bool bestCopied = skipBest || QFile::copy(kept, apartFile);
        QFile::setPermissions(apartFile, QFile::ReadOwner | QFile::WriteOwner);
        timer.restart();
        double removalSeconds = 0;
        bestWatch = std::make_unique<ProcessWatch>();
        const bool bestMoved = bestCopied
                               && (purgeOnly || skipBest
                                   || bestArchive(apartFile, apart + QStringLiteral("/archive.db"), limit,
                                                  removalSeconds));
        bestWatch->stop();
        const double bestArchiveSeconds = timer.nsecsElapsed() / 1e9 - removalSeconds;
        timer.restart();
        double bestHoldSeconds = 0;
        const bool bestPurged = bestMoved && (besideOnly || bestPurge(apartFile, bestHoldSeconds));
        const double bestPurgeSeconds = timer.nsecsElapsed() / 1e9;
        if (!moved || !bestMoved || !purged || !bestPurged) {
            state.SkipWithError(!moved ? "archive failed" : !purged ? "purge failed" : "best failed");
            break;
        }
        if (!purgeOnly)
            std::printf("archive of %d results before %s: %.1f s, best apart %.1f s, ratio %.2f (goal <= 2); longest "
                        "progress gap %.0f ms in %d steps (goal <= 2000); reader: %d reads, %d refused, longest wait "
                        "%.0f ms (goal <= ~1000); extra disk %.0f MB (asked for %.0f MB)\n",
                        movedResults, limit.c_str(), archiveSeconds, bestArchiveSeconds,
                        archiveSeconds / bestArchiveSeconds, archiveGap, archiveGaps.steps(), archiveReads,
                        archiveRefused, archiveReaderMs, archiveExtra / 1048576.0, needed / 1048576.0);
        if (!purgeOnly)
            std::printf("  beside the archive, a writer committing every 100 ms: %d commits of %.0f due, %d refused, "
                        "longest wait %.0f ms at %.1f s (goal <= ~500; %.0f ms of it for the others' locks, its commit "
                        "%.0f ms), of a wait waiting for the file at most %.0f ms\n",
                        archiveWriter.commits, archiveSeconds * 10, archiveWriter.refused, archiveWriter.longestMs,
                        archiveWriter.longestFromS, archiveWriter.longestWaitLockMs, archiveWriter.longestWaitCommitMs,
                        archiveWriter.longestLockMs);
        if (aloneWatch)
            std::printf("archive alone (a reader beside it, no other writer): %.1f s, best apart %.1f s, ratio %.2f "
                        "(goal <= 2), %d turns left to others; reader's longest wait %.0f ms (goal <= 1000)\n"
                        "  the count before the first move: %.1f s alone, %.1f s beside the writer (goal: a few "
                        "seconds at ten million)\n",
                        aloneSeconds, bestArchiveSeconds, aloneSeconds / bestArchiveSeconds, aloneTurns, aloneReaderMs,
                        aloneCountSeconds, countSeconds);
        if (aloneWatch)
            std::printf("  alone: %s\n", qPrintable(alonePace));
        if (!purgeOnly)
            std::printf("  beside the writer: %s\n  pages written%s%s%s beside the writer: %s\n",
                        qPrintable(besidePace), aloneWatch ? " alone: " : "",
                        aloneWatch ? alonePages.text().c_str() : "", aloneWatch ? ";" : "", besidePages.text().c_str());
        if (aloneWatch) {
            printWatch("the move alone", *aloneWatch, aloneResults);
            aloneIndexes->print("the move alone");
        }
        if (!purgeOnly) {
            printWatch("the move beside the writer", *besideWatch, movedResults);
            besideIndexes->print("the move beside the writer");
            printWatch("the best apart", *bestWatch, movedResults);
            archiveGaps.print("archive");
        }
        if (!besideOnly) {
            std::printf(purgeOnly ? "purge of the whole file:" : "purge of what is left:");
            std::printf(" %.1f s, best apart %.1f s, ratio %.2f (goal <= 2); longest progress gap "
                        "%.0f ms in %d steps (goal <= 2000); reader: %d refused, longest wait %.0f ms; extra disk %.0f "
                        "MB\n",
                        purgeSeconds, bestPurgeSeconds, purgeSeconds / bestPurgeSeconds, purgeGap, purgeGaps.steps(),
                        purgeRefused, purgeReaderMs, purgeExtra / 1048576.0);
            std::printf("  beside the purge, a writer committing every 100 ms: %d commits of %.0f due, %d refused, "
                        "longest wait %.0f ms at %.1f s (goal <= ~1000), of it waiting for the file at most %.0f ms\n",
                        purgeWriter.commits, purgeSeconds * 10, purgeWriter.refused, purgeWriter.longestMs,
                        purgeWriter.longestFromS, purgeWriter.longestLockMs);
            std::printf(
                "  the purge's longest hold of the write lock: %lld ms, against %.0f ms for the one transaction "
                "of the best apart (ratio %.3f; goal: far below the 10 s of a writer's busy time-out, whatever "
                "the size), its write of what stays %lld ms; a probe taking the lock every 20 ms waited %lld ms "
                "at most (behind the writer too, whose commit waits for the readers)\n",
                static_cast<long long>(purgeOwnHoldMs), bestHoldSeconds * 1000,
                purgeOwnHoldMs / std::max(1.0, bestHoldSeconds * 1000), static_cast<long long>(purgeWriteHoldMs),
                static_cast<long long>(purgeHoldMs));
            purgeGaps.print("purge");
        }
        std::fflush(stdout);
        state.counters["archive_ratio"] = archiveSeconds / bestArchiveSeconds;
        if (aloneWatch)
            state.counters["alone_ratio"] = aloneSeconds / bestArchiveSeconds;
        state.counters["count_s"] = countSeconds;
        state.counters["archive_gap_ms"] = archiveGap;
        state.counters["archive_reader_ms"] = archiveReaderMs;
        state.counters["archive_writer_ms"] = archiveWriter.longestMs;
        state.counters["archive_deletion_pages"] = static_cast<double>(besidePages.deletions);
        state.counters["archive_journal_pages"] = static_cast<double>(besidePages.journal);
        state.counters["archive_batch_pages"] = static_cast<double>(besidePages.batches);
        if (!besideOnly) {
            state.counters["purge_ratio"] = purgeSeconds / bestPurgeSeconds;
            state.counters["purge_gap_ms"] = purgeGap;
            state.counters["purge_reader_ms"] = purgeReaderMs;
            state.counters["purge_writer_ms"] = purgeWriter.longestMs;
            state.counters["purge_hold_ms"] = static_cast<double>(purgeOwnHoldMs);
            state.counters["probe_wait_ms"] = static_cast<double>(purgeHoldMs);
            state.counters["best_purge_hold_ms"] = bestHoldSeconds * 1000;
        }
    }
    Datas::deleteInstance();
    qunsetenv("KELVO_DATA_DIR");
}

BENCHMARK(BM_ArchiveAndPurgeOfABigFile)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    registerMaintenanceMetaTypes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
