// The archive's move of N old results with their tool rows (2 controllers, 2 units each, 2 tools a unit) into
// a new archive file, against raw SQLite inserts of the same result and tool rows into a copy of the template in
// one transaction, in the same run. The move is timed as the user waits for it: the archive file made from the
// template, the copy through the record copy on the attached file, the deletion from the results database and
// the commit over both files. The baseline opens its template copy, inserts the rows read beforehand with
// prepared, bound statements and commits. "ratio" is the move's time / the baseline's, taken for each iteration
// from one move and the baseline run right after it, the median of the iterations reported.
#include "ResultsDatabaseMaker.h"

#include "database/Datas.h"
#include "maintenance/ImportExportTypes.h"
#include "maintenance/OptnDbArchiveMove.h"
#include "paths/AppFolders.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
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
}

BENCHMARK(BM_ArchiveAgainstRawInserts)->Arg(20000)->Iterations(5)->Unit(benchmark::kMillisecond);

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
