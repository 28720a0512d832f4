// N tightening results, each with one curve, stored through the storage thread into a fresh results database,
// against raw inserts of the same rows (prepared statements, one transaction) into another fresh copy in the
// same run. Both sides compress the payloads (level 9, the stored form); the raw side knows every other value
// beforehand. "ratio" is raw time / storage-thread time: the share of the raw speed the storage thread keeps.
// Then the bytes the process writes for each result stored through the thread (the file and its journal, from
// /proc/self/io) into an empty file, a copy of the million-result file and, with KELVO_BENCH_RESULTS=10000000, a
// copy of the ten-million-result file; "ratio" there is the big file's bytes a result / the empty file's (goal: at
// most 4). Against it, the same rows (read back from the empty file the thread wrote) inserted raw into another
// empty file and another copy of the big file, in the thread's batches and commits: the ratio of those raw bytes
// is the schema's own share of the figure (each result lands in a random leaf of the result key and of the tool
// rows' result index, a page written to the journal and to the file at its commit); the thread's ratio over it is
// ours.
#include "utils/AppLog.h"

#include "MillionResultsFile.h"

#include "database/Datas.h"
#include "paths/AppFolders.h"
#include "results/Curve.h"
#include "results/Result.h"
#include "results/SpindleParams.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningResultByStep.h"
#include "results/TighteningStepResultBySpindle.h"
#include "serialization/factory/SerializerFactory.h"
#include "base/Loggable.h"
#include "base/RhpBinary.h"
#include "storage/StorageStack.h"
#include "storage/StorageThread.h"
#include "transferbase/TransferContext.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QUuid>

#include <chrono>
#include <cstdio>

namespace {

constexpr int kResults = 2000;
// The numbers and dates of the stored results follow those of the big files' units.
constexpr quint32 kFirstNumber = 1000000;
constexpr int32_t kFirstDate = 1800000000;

template <typename T>
QByteArray binaryOf(const T& object)
{
    RhpBinary bytes;
    object.serialize(bytes, SERIALIZATION_BINARY);
    return QByteArray(reinterpret_cast<const char*>(bytes.getData()), static_cast<int>(bytes.getLength()));
}

QString guid(quint32 n, quint32 kind)
{
    return QStringLiteral("%1%2%3%4")
        .arg(n, 8, 16, QLatin1Char('0'))
        .arg(kind, 8, 16, QLatin1Char('0'))
        .arg(0, 8, 16, QLatin1Char('0'))
        .arg(1, 8, 16, QLatin1Char('0'))
        .toUpper();
}

struct Item {
    QByteArray result;
    QByteArray curve;
    quint32 number;
};

const QVector<Item>& items()
{
    static QVector<Item> all = [] {
        QVector<Item> list;
        for (quint32 n = 1; n <= kResults; ++n) {
            Result result;
            result.setUiIdRes(kFirstNumber + n);
            result.setUiVersion(1);
            result.setUiIdTightStation(1);
            result.setTimeEnd(TimeValue(static_cast<int32_t>(kFirstDate + static_cast<int32_t>(n))));
            result.getItsUid()->setFromHexString(guid(n, 1).toLatin1().constData());
            TighteningResult* tightening = result.newItsTighteningResult();
            tightening->setUiCycleId(5);
            for (int spindle : {1, 2}) {
                tightening->newItsTighteningResultBySpindle()->setUiSpindleID(static_cast<uint32_t>(spindle));
                TighteningStepResultBySpindle* step = tightening->newItsTighteningResultByStep(spindle, 0)
                                                          ->newItsTighteningStepResultBySpindle(spindle);
                step->getItsSpindleActionResult().setRTorque(12.5f);
                tightening->addItsLastExecutedStepResultBySpindle(static_cast<uint32_t>(spindle), step);
                SpindleParams* params = result.newItsSpindleParams();
                params->setISpindleID(spindle);
                params->setSSerialNumber("S1234");
            }
            Curve curve;
            curve.getSCurveGUID().setFromHexString(guid(n, 2).toLatin1().constData());
            curve.getSResultGUID().setFromHexString(guid(n, 1).toLatin1().constData());
            curve.setUiCurveSpindleId(1);
            for (uint32_t i = 0; i < 400; ++i)
                curve.addCurvePoint(i * 0.5, 1.0, i * 0.5, 10.0, i * 0.1, 0.2, 0, 0, 0.0, 0.0);
            list.push_back({binaryOf(result), binaryOf(curve), kFirstNumber + n});
        }
        return list;
    }();
    return all;
}

QString freshCopy(const QString& path)
{
    QFile::remove(path);
    QFile::copy(AppFolders::templatePath(QStringLiteral("datas.db")), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

// The bytes this process has handed to its files so far (the write calls: the results file, its journal and the
// log), from /proc/self/io; -1 when it cannot be read. The counters of what reached the disk (write_bytes) follow
// the page cache, and the copy of a big file made just before would blur them.
qint64 bytesWritten()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("wchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

// The items stored through the storage thread into the results file at path (the default file, made afresh from
// the template, when empty); the seconds it took, and the bytes written meanwhile in bytes.
double throughStorageThread(const QString& path = QString(), qint64* bytes = nullptr)
{
    QDir().mkpath(AppFolders::dataBasesFolder());
    if (path.isEmpty())
        freshCopy(Datas::defaultDataBasePath());
    Datas::deleteInstance();
    Datas* datas = path.isEmpty() ? Datas::getInstance() : Datas::getInstance(path);
    datas->loadDataBase();
    datas->connectDataBase();
    const qint64 before = bytesWritten();
    StorageStack stack;
    TransferContext context;
    StorageThread thread;
    thread.setStorageStack(&stack);
    thread.setTransferContext(&context);
    auto push = [&stack](int type, const QByteArray& data) {
        StorageObject o;
        o.iId = 1;
        o.iTuId = 1;
        o.eType = type;
        o.eSource = 0;
        o.baData = data;
        stack.push(o);
    };
    const auto start = std::chrono::steady_clock::now();
    push(9, QByteArray());
    for (const Item& item : items())
        push(13, item.result);
    for (const Item& item : items())
        push(21, item.curve);
    context.setTransferFinished(true);
    thread.start();
    thread.wait();
    const auto end = std::chrono::steady_clock::now();
    if (bytes)
        *bytes = bytesWritten() - before;
    Datas::deleteInstance();
    return std::chrono::duration<double>(end - start).count();
}

double rawInserts(const QTemporaryDir& dir)
{
    const QString path = freshCopy(dir.path() + QStringLiteral("/raw.db"));
    const QString name = QUuid::createUuid().toString();
    double seconds = 0;
    {
        struct Row {
            quint64 guid1;
            QByteArray resultBlob;
            QByteArray curveBlob;
            quint32 number;
        };
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.open();
        const auto start = std::chrono::steady_clock::now();
        QVector<Row> rows;
        for (const Item& item : items())
            rows.push_back(
                {(quint64(item.number) << 32) | 1u, qCompress(item.result, 9), qCompress(item.curve, 9), item.number});
        db.transaction();
        QSqlQuery result(db);
        result.prepare(QStringLiteral(
            "INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_cUniqueIdentifier, "
            "res_tuID, res_type, res_status, res_psetNum, res_spindleCount, res_lastStepNo, res_markup) VALUES "
            "(:g1, :g2, :num, 1, 1, 1, 1, 5, 2, 2, :markup)"));
        QSqlQuery tool(db);
        tool.prepare(QStringLiteral(
            "INSERT INTO Tools_table (tools_resGUIDFirstPart, tools_resGUIDSecondPart, tools_resNum, "
            "tools_spindleID, tools_spindleSerial, tools_lastTorqueValue) VALUES (:g1, :g2, :num, :sp, 'S1234', "
            "12.5)"));
        QSqlQuery curve(db);
        curve.prepare(QStringLiteral(
            "INSERT INTO CurvesResults_table VALUES(:guid1, :guid2, :resGUID1, :resGUID2, 1, 1, 1, :markup)"));
        for (const Row& row : rows) {
            result.bindValue(QStringLiteral(":g1"), static_cast<qulonglong>(row.guid1));
            result.bindValue(QStringLiteral(":g2"), static_cast<qulonglong>(1));
            result.bindValue(QStringLiteral(":num"), row.number);
            result.bindValue(QStringLiteral(":markup"), row.resultBlob);
            result.exec();
            for (int spindle : {1, 2}) {
                tool.bindValue(QStringLiteral(":g1"), static_cast<qulonglong>(row.guid1));
                tool.bindValue(QStringLiteral(":g2"), static_cast<qulonglong>(1));
                tool.bindValue(QStringLiteral(":num"), row.number);
                tool.bindValue(QStringLiteral(":sp"), spindle);
                tool.exec();
            }
        }
        for (const Row& row : rows) {
            curve.bindValue(QStringLiteral(":guid1"), static_cast<qulonglong>(row.guid1 + 1));
            curve.bindValue(QStringLiteral(":guid2"), static_cast<qulonglong>(1));
            curve.bindValue(QStringLiteral(":resGUID1"), static_cast<qulonglong>(row.guid1));
            curve.bindValue(QStringLiteral(":resGUID2"), static_cast<qulonglong>(1));
            curve.bindValue(QStringLiteral(":markup"), row.curveBlob);
            curve.exec();
        }
        db.commit();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return seconds;
}

// The rows of a table as the storage thread wrote them into a file, in the order it wrote them.
struct StoredRows {
    QStringList columns;
    QVector<QVector<QVariant>> rows;
};

StoredRows storedRows(QSqlDatabase& db, const QString& table)
{
    StoredRows stored;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table)))
        return stored;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        stored.columns << record.fieldName(i);
    while (query.next()) {
        QVector<QVariant> row;
        for (int i = 0; i < record.count(); ++i)
            row << query.value(i);
        stored.rows << row;
    }
    return stored;
}

// What the thread stored into the file at path: its results, their tool rows and their curves.
struct StoredRun {
    StoredRows results;
    StoredRows tools;
    StoredRows curves;
};

StoredRun storedRun(const QString& path)
{
    const QString name = QUuid::createUuid().toString();
    StoredRun run;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            run.results = storedRows(db, QStringLiteral("Result_table"));
            run.tools = storedRows(db, QStringLiteral("Tools_table"));
            run.curves = storedRows(db, QStringLiteral("CurvesResults_table"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return run;
}

QSqlQuery rawInsert(QSqlDatabase& db, const QString& table, const StoredRows& stored)
{
    QStringList marks;
    for (int i = 0; i < stored.columns.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(table, stored.columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    return insert;
}

bool insertRows(QSqlQuery& insert, const StoredRows& stored, const QVector<int>& indexes)
{
    for (int index : indexes) {
        const QVector<QVariant>& row = stored.rows.at(index);
        for (int i = 0; i < row.size(); ++i)
            insert.bindValue(i, row.at(i));
        if (!insert.exec())
            return false;
    }
    return true;
}

// The bytes written for the run's rows inserted raw into the file at path: prepared statements on a connection
// with the thread's page cache; the results and their tool rows written in the thread's batches (a batch ends at
// StorageThread::kToolBatchRows tool rows or past StorageThread::kResultBatchBytes of payload), the curves after
// them, a transaction committed every StorageThread::kBusyCommitIntervalMs as the thread does. -1 when the thread
// stored no result or a statement fails.
qint64 rawBytes(const StoredRun& run, const QString& path)
{
    if (run.results.rows.isEmpty())
        return -1;
    const QString name = QUuid::createUuid().toString();
    qint64 bytes = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery pragma(db);
            pragma.exec(QStringLiteral("PRAGMA cache_size = -%1").arg(StorageThread::kWriteCacheKiB));
            QSqlQuery result = rawInsert(db, QStringLiteral("Result_table"), run.results);
            QSqlQuery tool = rawInsert(db, QStringLiteral("Tools_table"), run.tools);
            QSqlQuery curve = rawInsert(db, QStringLiteral("CurvesResults_table"), run.curves);
            // The tool rows of each result, by its key (GUID halves and number, the first three columns of both).
            QHash<QString, QVector<int>> toolsOf;
            const auto key = [](const QVector<QVariant>& row) {
                return row.at(0).toString() + QLatin1Char('/') + row.at(1).toString() + QLatin1Char('/')
                       + row.at(2).toString();
            };
            for (int i = 0; i < run.tools.rows.size(); ++i)
                toolsOf[key(run.tools.rows.at(i))] << i;
            const int markup = run.results.columns.indexOf(QStringLiteral("res_markup"));
            QElapsedTimer sinceCommit;
            bool ok = true;
            const auto commitWhenDue = [&](bool force) {
                if (force || sinceCommit.elapsed() > StorageThread::kBusyCommitIntervalMs) {
                    ok = ok && db.commit() && db.transaction();
                    sinceCommit.start();
                }
            };
            const qint64 before = bytesWritten();
            ok = db.transaction();
            sinceCommit.start();
            QVector<int> results;
            QVector<int> tools;
            quint64 payload = 0;
            for (int i = 0; ok && i < run.results.rows.size(); ++i) {
                results << i;
                tools << toolsOf.value(key(run.results.rows.at(i)));
                payload += static_cast<quint64>(run.results.rows.at(i).at(markup).toByteArray().size());
                if (tools.size() >= StorageThread::kToolBatchRows || payload > StorageThread::kResultBatchBytes
                    || i + 1 == run.results.rows.size()) {
                    ok = insertRows(result, run.results, results) && insertRows(tool, run.tools, tools);
                    results.clear();
                    tools.clear();
                    payload = 0;
                    commitWhenDue(false);
                }
            }
            for (int i = 0; ok && i < run.curves.rows.size(); ++i) {
                ok = insertRows(curve, run.curves, {i});
                commitWhenDue(false);
            }
            ok = ok && db.commit();
            if (ok)
                bytes = bytesWritten() - before;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return bytes;
}

// The data folder of a benchmark, with the items made.
struct BenchFolder {
    BenchFolder()
    {
        qputenv("KELVO_DATA_DIR", dir.path().toUtf8());
        items();
    }
    ~BenchFolder() { qunsetenv("KELVO_DATA_DIR"); }
    QTemporaryDir dir;
};

void BM_StorageThreadVersusRawInserts(benchmark::State& state)
{
    BenchFolder folder;
    const QTemporaryDir& dir = folder.dir;
    double threadSeconds = 0;
    double rawSeconds = 0;
    for (auto _ : state) {
        const double t = throughStorageThread();
        const double r = rawInserts(dir);
        threadSeconds += t;
        rawSeconds += r;
        state.SetIterationTime(t);
    }
    const double passes = static_cast<double>(state.iterations());
    state.counters["results"] = kResults;
    state.counters["thread_ms"] = threadSeconds / passes * 1e3;
    state.counters["raw_ms"] = rawSeconds / passes * 1e3;
    state.counters["ratio"] = threadSeconds > 0 ? rawSeconds / threadSeconds : 0;
    std::printf("storage thread keeps %.0f %% of the raw insert speed (goal: at least 50 %%)\n",
                threadSeconds > 0 ? 100.0 * rawSeconds / threadSeconds : 0.0);
}
BENCHMARK(BM_StorageThreadVersusRawInserts)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The stored results of the big file named by its result count, in a copy of its own in folder; empty (told on
// standard error) when it is not measured. The benchmarks' own file (the million-result file unless
// KELVO_BENCH_RESULTS names another) is made when missing. The ten-million-result file is measured only when
// KELVO_BENCH_RESULTS=10000000 makes it the benchmarks' own: its copy takes 20 GB beside the kept file, which a
// run of every benchmark must not ask of the disk. Another file is used only when it has been made.
QString bigFileCopy(const QString& folder, quint64 results)
{
    if (results == ResultsDatabaseMaker::benchSizes().resultCount())
        return benchMillionResultsCopy(folder);
    if (results == 10000000) {
        std::fprintf(stderr,
                     "the file of %llu results is measured with KELVO_BENCH_RESULTS=%llu only (a copy of "
                     "20 GB): not measured\n",
                     static_cast<unsigned long long>(results), static_cast<unsigned long long>(results));
        return QString();
    }
    const QString dir = qEnvironmentVariable("KELVO_RESULTS_DB_DIR");
    const QString kept = dir + QStringLiteral("/results-%1.db").arg(results);
    if (dir.isEmpty() || !QFile::exists(kept)) {
        std::fprintf(stderr, "no file of %llu results in KELVO_RESULTS_DB_DIR: not measured\n",
                     static_cast<unsigned long long>(results));
        return QString();
    }
    const QString copy = folder + QStringLiteral("/big.db");
    QFile::remove(copy);
    if (!QFile::copy(kept, copy))
        return QString();
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

void BM_StorageBytesPerResult(benchmark::State& state)
{
    BenchFolder folder;
    qint64 emptyBytes = 0;
    double emptySeconds = 0;
    for (auto _ : state) {
        emptySeconds = throughStorageThread(QString(), &emptyBytes);
        state.SetIterationTime(emptySeconds);
    }
    const double emptyPerResult = static_cast<double>(emptyBytes) / kResults;
    std::printf("bytes written per stored result into an empty file: %.1f KB (%.2f s for %d results)\n",
                emptyPerResult / 1024, emptySeconds, kResults);
    state.counters["empty_kb"] = emptyPerResult / 1024;
    // The rows the thread stored, for the raw inserts.
    const StoredRun run = storedRun(Datas::defaultDataBasePath());
    const QString rawEmpty = freshCopy(folder.dir.path() + QStringLiteral("/raw-empty.db"));
    const double rawEmptyPerResult = static_cast<double>(rawBytes(run, rawEmpty)) / kResults;
    QFile::remove(rawEmpty);
    if (rawEmptyPerResult > 0)
        std::printf("raw inserts of the same rows into an empty file: %.1f KB a result\n", rawEmptyPerResult / 1024);
    else
        std::fprintf(stderr, "raw inserts of the same rows into an empty file failed: no baseline\n");
    state.counters["raw_empty_kb"] = rawEmptyPerResult / 1024;
    for (const quint64 results : {quint64(1000000), quint64(10000000)}) {
        const QString copy = bigFileCopy(folder.dir.path(), results);
        if (copy.isEmpty())
            continue;
        qint64 bytes = 0;
        const double seconds = throughStorageThread(copy, &bytes);
        QFile::remove(copy);
        const double perResult = static_cast<double>(bytes) / kResults;
        const double ratio = emptyPerResult > 0 ? perResult / emptyPerResult : 0;
        std::printf("bytes written per stored result into a file of %llu results: %.1f KB, %.1fx the empty file's "
                    "(goal: at most 4x; %.2f s for %d results)\n",
                    static_cast<unsigned long long>(results), perResult / 1024, ratio, seconds, kResults);
        const std::string name = results == 1000000 ? "1m" : "10m";
        state.counters[name + "_kb"] = perResult / 1024;
        state.counters[name + "_ratio"] = ratio;
        // The same rows raw, into another copy of the big file (made after the first is gone: one copy at a time).
        const QString rawCopy = rawEmptyPerResult > 0 ? bigFileCopy(folder.dir.path(), results) : QString();
        if (rawCopy.isEmpty())
            continue;
        const double rawPerResult = static_cast<double>(rawBytes(run, rawCopy)) / kResults;
        QFile::remove(rawCopy);
        if (rawPerResult <= 0) {
            std::fprintf(stderr, "raw inserts of the same rows into a file of %llu results failed: no baseline\n",
                         static_cast<unsigned long long>(results));
            continue;
        }
        const double rawRatio = rawPerResult / rawEmptyPerResult;
        const double ours = ratio / rawRatio;
        std::printf("raw inserts of the same rows into a file of %llu results: %.1f KB a result, %.1fx the empty "
                    "file's (the schema's own); the storage thread's ratio is %.2fx that\n",
                    static_cast<unsigned long long>(results), rawPerResult / 1024, rawRatio, ours);
        if (rawRatio > 4)
            std::printf("the goal of at most 4x is out of reach with the schema as it is: raw inserts alone write "
                        "%.1fx\n",
                        rawRatio);
        state.counters[name + "_raw_kb"] = rawPerResult / 1024;
        state.counters[name + "_raw_ratio"] = rawRatio;
        state.counters[name + "_ours"] = ours;
    }
}
BENCHMARK(BM_StorageBytesPerResult)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    static SerializerFactory serializers;
    Loggable::setLogLevel(Loggable::CRITICAL);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
