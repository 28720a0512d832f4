// A whole Ethernet transfer of 10,000 tightening results with their curves from the simulated controller over
// loopback TLS into a fresh results database, headless, against raw inserts of the same rows into another fresh
// copy of the same schema in the same run: every row the transfer stored, read back beforehand, inserted through
// one prepared statement per table in one transaction. "ratio" is transfer time / raw time (goal: at most 4).
// The controller is the simulator program (tests/peers), a process of its own as a real controller is; the
// program logs as it ships: its log lines go through the message handler into the log file of its data folder
// (a folder of this run), at the log level it starts with. "controller_cpu_ms" is the processor time the simulator
// used a transfer: the share of the wall time that the controller's side answers in. Then the same transfer with
// another writer of the results file beside it (a small write every 50 ms, waiting up to 10 s for the lock): the
// longest it waited (goal: about half a second), when in its run that wait began and how much of it went to the
// transfer's locks and to its own commit, and the transfer's time against the runs without it.
#include "utils/AppLog.h"

#include "client/ClientTlsSettings.h"
#include "database/Datas.h"
#include "paths/AppFolders.h"
#include "settings/Settings.h"
#include "shell/LogFiles.h"
#include "transfer/TransferEthernet.h"
#include "transfer/TransferManagerEthernet.h"
#include "transferbase/TransferMetaTypes.h"
#include "utils/QtMessageLogOutput.h"

#include "BenchList.h"
#include "PollingWriter.h"
#include "ClientTlsSettingsFor.h"
#include "ControllerCertificates.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>
#include <QVector>

#include <chrono>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

constexpr uint32_t kUnits = 2;
constexpr uint32_t kResultsPerUnit = 5000;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

QString freshCopy(const QString& path)
{
    QFile::remove(path);
    QFile::copy(AppFolders::templatePath(QStringLiteral("datas.db")), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

// The rows of one table, in their stored order.
struct TableRows {
    QString name;
    int columns = 0;
    QVector<QVector<QVariant>> rows;
};

// A connection of its own to a file, closed and removed when done.
template <typename Work>
void withDatabase(const QString& path, Work work)
{
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.open();
        work(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Every row of the tables that the template leaves empty.
QVector<TableRows> storedRows(const QString& path)
{
    QVector<TableRows> tables;
    withDatabase(path, [&tables](QSqlDatabase& db) {
        QStringList names;
        QSqlQuery list(db);
        list.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
        while (list.next())
            names << list.value(0).toString();
        for (const QString& name : names) {
            QSqlQuery query(db);
            query.setForwardOnly(true);
            query.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(name));
            TableRows table{name, query.record().count(), {}};
            while (query.next()) {
                QVector<QVariant> row(table.columns);
                for (int c = 0; c < table.columns; ++c)
                    row[c] = query.value(c);
                table.rows.push_back(row);
            }
            if (!table.rows.isEmpty())
                tables.push_back(table);
        }
    });
    return tables;
}

// The same rows into a fresh copy of the schema in one transaction; the seconds it took.
double rawInserts(const QVector<TableRows>& tables, const QString& path)
{
    freshCopy(path);
    double seconds = 0;
    withDatabase(path, [&](QSqlDatabase& db) {
        const auto start = Clock::now();
        db.transaction();
        for (const TableRows& table : tables) {
            QStringList marks;
            for (int c = 0; c < table.columns; ++c)
                marks << QStringLiteral("?");
            QSqlQuery insert(db);
            insert.prepare(QStringLiteral("INSERT OR REPLACE INTO \"%1\" VALUES (%2)")
                               .arg(table.name, marks.join(QLatin1Char(','))));
            for (const QVector<QVariant>& row : table.rows) {
                for (int c = 0; c < table.columns; ++c)
                    insert.bindValue(c, row[c]);
                insert.exec();
            }
        }
        db.commit();
        seconds = secondsSince(start);
    });
    return seconds;
}

// The simulator program serving the benchmark's controller, and what it said of itself.
struct SimulatorProcess {
    QProcess process;
    quint16 port = 0;
    QString serial;
    QString mac;
};

// Starts the simulator with its certificates in folder and reads its report up to the last unit line; false
// (with the reason in error) when it does not come.
bool startSimulator(SimulatorProcess& simulator, const QString& folder, QString& error)
{
    simulator.process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    simulator.process.start(QStringLiteral(KELVO_SIMULATOR_PROGRAM),
                            {QStringLiteral("--folder"), folder, QStringLiteral("--seed"), QString::number(7),
                             QStringLiteral("--units"), QString::number(kUnits), QStringLiteral("--first-unit"),
                             QStringLiteral("1"), QStringLiteral("--tools"), QStringLiteral("1"),
                             QStringLiteral("--results"), QString::number(kResultsPerUnit),
                             QStringLiteral("--assembly-processes"), QStringLiteral("0")});
    QByteArray output;
    QDeadlineTimer deadline(120000);
    while (output.count("\n  unit ") < static_cast<int>(kUnits) && !deadline.hasExpired()
           && simulator.process.state() != QProcess::NotRunning) {
        simulator.process.waitForReadyRead(200);
        output += simulator.process.readAllStandardOutput();
    }
    const QString text = QString::fromLocal8Bit(output);
    const QRegularExpressionMatch port
        = QRegularExpression(QStringLiteral("Simulated controller on 127\\.0\\.0\\.1:(\\d+) \\(TLS\\)")).match(text);
    const QRegularExpressionMatch identity
        = QRegularExpression(QStringLiteral("\\nController .*, serial (\\S+), MAC (\\S+), ")).match(text);
    if (!port.hasMatch() || !identity.hasMatch() || output.count("\n  unit ") < static_cast<int>(kUnits)) {
        error = QStringLiteral("the simulator did not tell its port and units: ") + text;
        return false;
    }
    simulator.port = static_cast<quint16>(port.captured(1).toUInt());
    simulator.serial = identity.captured(1);
    simulator.mac = identity.captured(2);
    return true;
}

// The processor seconds the simulator has used so far (user and system, from /proc); 0 when they cannot be read.
double simulatorCpuSeconds(const SimulatorProcess& simulator)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(simulator.process.processId()));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // The fields after the program's name in parentheses: state is the third field, utime and stime the 14th and
    // 15th.
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const long ticks = sysconf(_SC_CLK_TCK);
    if (fields.size() < 13 || ticks <= 0)
        return 0;
    return (fields.at(11).toDouble() + fields.at(12).toDouble()) / static_cast<double>(ticks);
}

// One whole transfer of the controller into a fresh default results database (made by the caller unless fresh);
// the seconds it took.
double wholeTransfer(const SimulatorProcess& controller, const ClientTlsSettings& tls, bool fresh = true)
{
    if (fresh)
        freshCopy(Datas::defaultDataBasePath());
    Datas::deleteInstance();
    Datas* datas = Datas::getInstance();
    datas->loadDataBase();
    datas->connectDataBase();
    datas->initialize();
    double seconds = 0;
    {
        TransferManagerEthernet manager;
        manager.initConnections();
        manager.setControllerLocation({QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W")});
        manager.ethernetTransfer()->getCommClient()->setTlsSettings(tls);
        ControllerInfo entry;
        entry.m_address = QStringLiteral("127.0.0.1:%1").arg(controller.port);
        entry.setMacAddress(controller.mac);
        entry.m_previousMacAddress = entry.m_macAddress;
        entry.m_serialNumber = entry.m_previousSerialNumber = controller.serial;
        manager.addController(entry);
        QEventLoop loop;
        QObject::connect(&manager, &AnalyzerTransferManager::sg_retrieveFinished, &loop, &QEventLoop::quit);
        const auto start = Clock::now();
        manager.start();
        loop.exec();
        seconds = secondsSince(start);
    }
    Datas::deleteInstance();
    return seconds;
}

void BM_EthernetTransferVersusRawInserts(benchmark::State& state)
{
    // The data folder of the run (set by main before the first log line).
    const QString dir = qEnvironmentVariable("KELVO_DATA_DIR");
    QDir().mkpath(AppFolders::dataBasesFolder());
    Settings::getInstance()->load();
    // Every result of a unit, not only the newest hundred of the default settings.
    Settings::getInstance()->changeNumberToRetrieve(kResultsPerUnit);

    // The simulator makes the certificates in the folder; the client takes them from there.
    const QString folder = dir + QStringLiteral("/certificates");
    QDir().mkpath(folder);
    SimulatorProcess controller;
    QString error;
    ControllerCertificates certificates;
    if (!startSimulator(controller, folder, error) || !certificates.use(folder, error)) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    const ClientTlsSettings tls = clientTlsSettingsFor(certificates);

    double transferSeconds = 0;
    double rawSeconds = 0;
    // The simulator's processor time during the transfers: what the controller's side takes of them.
    double controllerSeconds = 0;
    std::vector<double> ratios;
    int stored = 0;
    for (auto _ : state) {
        const double controllerBefore = simulatorCpuSeconds(controller);
        const double t = wholeTransfer(controller, tls);
        controllerSeconds += simulatorCpuSeconds(controller) - controllerBefore;
        const QVector<TableRows> tables = storedRows(Datas::defaultDataBasePath());
        stored = 0;
        for (const TableRows& table : tables)
            if (table.name == QLatin1String("Result_table"))
                stored = table.rows.size();
        const double r = rawInserts(tables, dir + QStringLiteral("/raw.db"));
        transferSeconds += t;
        rawSeconds += r;
        if (r > 0)
            ratios.push_back(t / r);
        state.SetIterationTime(t);
    }
    const double passes = static_cast<double>(state.iterations());
    std::sort(ratios.begin(), ratios.end());
    const double ratio = ratios.empty() ? 0 : ratios[ratios.size() / 2];
    state.counters["results"] = stored;
    state.counters["transfer_ms"] = transferSeconds / passes * 1e3;
    state.counters["raw_ms"] = rawSeconds / passes * 1e3;
    state.counters["controller_cpu_ms"] = controllerSeconds / passes * 1e3;
    state.counters["ratio"] = ratio;
    const QFileInfo log(LogFiles::logFolder() + QLatin1Char('/') + LogFiles::currentLogName());
    std::printf("whole Ethernet transfer of %d results takes %.1fx the raw inserts of its rows (goal: at most 4x); "
                "the simulated controller used %.0f ms of processor time a transfer; log file %lld bytes\n",
                stored, ratio, controllerSeconds / passes * 1e3,
                log.exists() ? static_cast<long long>(log.size()) : 0LL);
    // The same transfers beside another writer.
    apptest::PollingWriter writer(Datas::defaultDataBasePath(), 50);
    double besideSeconds = 0;
    qint64 longestWaitMs = 0;
    // Of the longest wait: its part spent waiting for the transfer's locks and its own commit's; and the longest
    // of each over the passes.
    qint64 waitFromMs = 0;
    qint64 waitLockMs = 0;
    qint64 waitCommitMs = 0;
    qint64 longestLockWaitMs = 0;
    qint64 longestCommitMs = 0;
    int refused = 0;
    int commits = 0;
    for (int pass = 0; pass < 3; ++pass) {
        freshCopy(Datas::defaultDataBasePath());
        writer.start();
        besideSeconds += wholeTransfer(controller, tls, false);
        writer.stop();
        if (writer.longestWaitMs > longestWaitMs) {
            longestWaitMs = writer.longestWaitMs;
            waitFromMs = writer.longestWaitFromMs;
            waitLockMs = writer.longestWaitLockMs;
            waitCommitMs = writer.longestWaitCommitMs;
        }
        longestLockWaitMs = std::max(longestLockWaitMs, writer.longestLockWaitMs);
        longestCommitMs = std::max(longestCommitMs, writer.longestCommitMs);
        refused += writer.refused;
        commits += writer.commits;
    }
    state.counters["beside_writer_ms"] = besideSeconds / 3 * 1e3;
    state.counters["writer_longest_wait_ms"] = static_cast<double>(longestWaitMs);
    state.counters["writer_longest_lock_wait_ms"] = static_cast<double>(longestLockWaitMs);
    std::printf(
        "beside another writer (a write every 50 ms): its longest wait %lld ms (goal: about 500 ms; from %lld ms "
        "on, %lld ms of it for the transfer's locks, %lld ms its own commit), its longest for the transfer's locks "
        "%lld ms, its longest commit %lld ms; %d commits, %d refused; the transfer takes %.0f ms, %.2fx the "
        "transfer alone\n",
        static_cast<long long>(longestWaitMs), static_cast<long long>(waitFromMs), static_cast<long long>(waitLockMs),
        static_cast<long long>(waitCommitMs), static_cast<long long>(longestLockWaitMs),
        static_cast<long long>(longestCommitMs), commits, refused, besideSeconds / 3 * 1e3,
        transferSeconds > 0 ? (besideSeconds / 3) / (transferSeconds / passes) : 0.0);
    controller.process.terminate();
    if (!controller.process.waitForFinished(10000))
        controller.process.kill();
    Settings::deleteInstance();
}
BENCHMARK(BM_EthernetTransferVersusRawInserts)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (benchListOnly(argc, argv))
        return benchListRegistered(argc, argv);
    QCoreApplication app(argc, argv);
    registerTransferMetaTypes();
    // The settings, the databases and the log files go to a folder of this run.
    QTemporaryDir dir;
    qputenv("KELVO_DATA_DIR", dir.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    // The program's logging as it starts (KelvoAnalyzerApp without -nolog).
    qInstallMessageHandler(logMessageHandler);
    QtMessageLogOutput::install();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    QtMessageLogOutput::uninstall();
    qInstallMessageHandler(nullptr);
    deleteLogFiles();
    return 0;
}
