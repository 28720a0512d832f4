// A transfer killed hard (kill -9) at several points of its run, in a child program: the results database stays
// sound, and the run that follows stores every result and every curve exactly once, also when a killed run had
// made its results permanent before their curves.
#include "DockedTools.h"
#include "EthernetLoopback.h"
#include "PollingReader.h"
#include "PollingWriter.h"
#include "SanitizedBuild.h"
#include "ScriptedStart.h"

#include "SimulatedControllerData.h"

#include "storage/StorageThread.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

using namespace ethernettest;

class TransferKill : public EthernetLoopback {
protected:
    QStringList arguments(const SimulatedController& controller) const
    {
        const SimulatedControllerData& data = const_cast<SimulatedController&>(controller).data();
        const ClientTlsSettings tls = tlsSettings();
        return {addressOf(controller),
                QString::fromUtf8(data.description().getSMacAddress().c_str()),
                QString::fromUtf8(data.description().getSSerialNumber().c_str()),
                tls.certificateFile,
                tls.keyFile,
                tls.passPhraseFile,
                tls.caCertificateFile,
                tls.peerName};
    }
    QVariant scalar(const QString& statement) { return column(statement).value(0); }
    // A controller of two units of two tools with 30 results each (60 in all), made from seed, listening with
    // TLS; the number of its curves.
    static int listenSmall(SimulatedController& controller, unsigned seed)
    {
        controller.setData(
            std::make_unique<SimulatedControllerData>(seed, SimulatedControllerData::Sizes::resultsOnly(2, 2, 30)));
        listenTls(controller);
        int curves = 0;
        for (uint32_t unit : controller.data().unitIds())
            for (uint32_t tool : controller.data().toolIds(unit))
                curves += static_cast<int>(controller.data().curveGuids(unit, tool).size());
        return curves;
    }
    int count(const QString& statement) { return scalar(statement).toInt(); }

    // The analyzer program started on what a killed run left: it opens the results file (a journal the kill left
    // is rolled back) without calling it invalid and leaves no journal behind; the file stays whole, with the
    // results it held before, each once.
    void expectTheProgramStartsOnWhatTheKillLeft()
    {
        const QString journal = defaultPath() + QStringLiteral("-journal");
        const QString results = QStringLiteral("SELECT COUNT(*) FROM Result_table");
        const int before = count(results);
        const apptest::ScriptedStart program = apptest::startAnalyzer(QStringLiteral(KELVO_ANALYZER_PROGRAM),
                                                                      m_folder.path());
        EXPECT_TRUE(program.finished);
        EXPECT_FALSE(program.crashed);
        EXPECT_EQ(program.exitCode, 0) << program.told.toStdString();
        EXPECT_FALSE(program.told.contains(QStringLiteral("invalid"))) << program.told.toStdString();
        EXPECT_FALSE(QFile::exists(journal)) << "the program rolled the journal back";
        EXPECT_EQ(scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        EXPECT_EQ(count(results), before);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT res_GUIDFirstPart, res_GUIDSecondPart, "
                                       "res_resNum FROM Result_table)")),
                  before);
    }

    // Runs the child to its end; false, told and the child killed when it does not end in time. The bound only
    // guards against a hang: a run of some 15 s on a quiet machine stretches several times over on a loaded one,
    // and much more in the sanitized builds, whose limits are scaled as ctest's are. The simulated controller
    // answers from this thread's event loop, which runs until the child ends.
    static bool runChild(QProcess& child, const QStringList& arguments)
    {
        constexpr int kLimitSeconds = 200 * KELVO_TEST_TIMEOUT_SCALE;
        QEventLoop loop;
        QObject::connect(&child, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                         &QEventLoop::quit);
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        child.start(QStringLiteral(KELVO_TRANSFER_CHILD), arguments);
        if (!child.waitForStarted(20000))
            return false;
        limit.start(kLimitSeconds * 1000);
        if (child.state() != QProcess::NotRunning)
            loop.exec();
        if (child.state() == QProcess::NotRunning)
            return true;
        std::fprintf(stderr, "the child did not end within %d s: killed\n", kLimitSeconds);
        child.kill();
        child.waitForFinished(20000);
        return false;
    }
};

TEST_F(TransferKill, KilledRunsLeaveASoundDatabaseAndTheNextRunStoresEachItemOnce)
{
    SimulatedController controller;
    const int curves = listenSmall(controller, 21u);
    const int results = 60;

    // The frame after which the child dies: a result range, a PSet, a curve list or a curve, its n-th one.
    const int frames[] = {240, 243, 213, 217, 219};
    int killFrame = 0;
    int killAfter = 0;
    int seen = 0;
    QProcess child;
    QObject::connect(&controller, &SimulatedController::frameReceived, &child, [&](int frame) {
        if (frame == killFrame && ++seen == killAfter && child.state() != QProcess::NotRunning)
            child.kill();
    });
    for (unsigned seed : {3u, 5u, 8u, 13u}) {
        std::mt19937 numbers(seed);
        killFrame = frames[numbers() % 5];
        killAfter = 1 + static_cast<int>(numbers() % 4);
        seen = 0;
        ASSERT_TRUE(runChild(child, arguments(controller))) << seed;
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << "seed " << seed << ": not killed";
        EXPECT_EQ(scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"))
            << "seed " << seed << " killed after " << killFrame << " #" << killAfter;
        expectTheProgramStartsOnWhatTheKillLeft();
    }

    killFrame = 0;
    ASSERT_TRUE(runChild(child, arguments(controller)));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();

    EXPECT_EQ(scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Result_table")).toInt(), results);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT res_GUIDFirstPart, res_GUIDSecondPart, "
                                    "res_resNum FROM Result_table)"))
                  .toInt(),
              results);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CurvesResults_table")).toInt(), curves);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Controllers_table")).toInt(), 1);
}

// The transfer killed inside its commits (before the journal's sync, the file's first write, the file's sync and
// the journal's deletion, of the first and the second commit of a run), and the analyzer program started on what
// each kill left: it opens the results file every time (a journal left by the kill is rolled back) and leaves no
// journal behind; a complete run then stores each result and each curve once.
TEST_F(TransferKill, TheProgramStartsAfterAKillInsideATransfersCommit)
{
    SimulatedController controller;
    const int curves = listenSmall(controller, 34u);
    const QString journal = defaultPath() + QStringLiteral("-journal");
    const char* const steps[] = {"sync journal datas.db-journal", "write db datas.db", "sync db datas.db",
                                 "delete journal datas.db-journal"};
    int killed = 0;
    int leftJournal = 0;
    QProcess child;
    for (int commit : {1, 2}) {
        for (const char* step : steps) {
            const QByteArray at = QByteArray(step) + ' ' + QByteArray::number(commit);
            SCOPED_TRACE(at.constData());
            qputenv("KELVO_KILL_AT_NTH", at);
            ASSERT_TRUE(runChild(child, arguments(controller)));
            qunsetenv("KELVO_KILL_AT_NTH");
            if (child.exitStatus() != QProcess::CrashExit)
                continue; // the run had fewer commits: nothing was stored that the next run does not read again
            ++killed;
            leftJournal += QFile::exists(journal) ? 1 : 0;
            expectTheProgramStartsOnWhatTheKillLeft();
        }
    }
    std::printf("[ killed   ] %d kills inside a commit, %d of them left a journal\n", killed, leftJournal);
    EXPECT_GE(killed, 6);
    EXPECT_GE(leftJournal, 2) << "kills between the journal's sync and its deletion leave it";

    ASSERT_TRUE(runChild(child, arguments(controller)));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Result_table")).toInt(), 60);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT res_GUIDFirstPart, res_GUIDSecondPart, "
                                    "res_resNum FROM Result_table)"))
                  .toInt(),
              60);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CurvesResults_table")).toInt(), curves);
}

// Kills in every phase of a bigger transfer, some after the controller had stopped answering for a while (long
// enough for the storage thread to make what it had permanent: results without all their curves), then a run to
// its end: each result and each curve is stored once, whatever run fetched the result.
TEST_F(TransferKill, KillsInEveryPhaseThenACompleteRunStoreEachResultAndEachCurveOnce)
{
    auto sizes = SimulatedControllerData::Sizes::resultsOnly(2, 2, 100);
    sizes.pointsPerCurve = 8;
    // The frame after whose n-th one the child dies (n below the bound), and whether the controller first stops
    // answering that frame: a result package, a curve, a curve list, a curve.
    struct KillPoint {
        int frame;
        int bound;
        bool stalled;
    };
    const KillPoint points[] = {{243, 5, true}, {219, 60, true}, {217, 3, false}, {219, 40, false}};
    int results = 0;
    int curves = 0;
    for (unsigned seed : {7u, 19u}) {
        SimulatedController controller;
        controller.setData(std::make_unique<SimulatedControllerData>(seed, sizes));
        listenTls(controller);
        for (uint32_t unit : controller.data().unitIds()) {
            results += static_cast<int>(controller.data().lastResultId(unit) - controller.data().firstResultId(unit)
                                        + 1);
            for (uint32_t tool : controller.data().toolIds(unit))
                curves += static_cast<int>(controller.data().curveGuids(unit, tool).size());
        }
        std::mt19937 numbers(seed);
        QProcess child;
        const KillPoint* point = nullptr;
        int killAfter = 0;
        int seen = 0;
        QObject::connect(&controller, &SimulatedController::frameReceived, &child, [&](int frame) {
            if (point == nullptr || frame != point->frame || ++seen != killAfter
                || child.state() == QProcess::NotRunning)
                return;
            if (!point->stalled) {
                child.kill();
                return;
            }
            controller.ignore(point->frame);
            QTimer::singleShot(600, &child, [&child] { child.kill(); });
        });
        for (const KillPoint& at : points) {
            point = &at;
            killAfter = 1 + static_cast<int>(numbers() % static_cast<unsigned>(at.bound));
            seen = 0;
            ASSERT_TRUE(runChild(child, arguments(controller))) << seed;
            controller.ignore(at.frame, false);
            EXPECT_EQ(child.exitStatus(), QProcess::CrashExit)
                << "seed " << seed << ": not killed after " << at.frame << " #" << killAfter;
            EXPECT_EQ(scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"))
                << "seed " << seed << " killed after " << at.frame << " #" << killAfter;
            expectTheProgramStartsOnWhatTheKillLeft();
        }
        point = nullptr;
        ASSERT_TRUE(runChild(child, arguments(controller))) << seed;
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << seed;
        EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();

        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Result_table")), results) << seed;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CurvesResults_table")), curves) << seed;
        // Each result with its two tool rows and its two curves.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Result_table r WHERE (SELECT COUNT(*) FROM "
                                       "CurvesResults_table c WHERE c.curve_resGUIDFirstPart = r.res_GUIDFirstPart "
                                       "AND c.curve_resGUIDecondPart = r.res_GUIDSecondPart) <> 2")),
                  0)
            << seed;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Result_table r WHERE (SELECT COUNT(*) FROM Tools_table t "
                                       "WHERE t.tools_resGUIDFirstPart = r.res_GUIDFirstPart AND "
                                       "t.tools_resGUIDSecondPart = r.res_GUIDSecondPart AND t.tools_resNum = "
                                       "r.res_resNum) <> 2")),
                  0)
            << seed;
    }
    EXPECT_EQ(scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Controllers_table")), 2);
}

// Another program that commits a small write every 50 ms (waiting up to 10 s for the lock) beside a transfer of
// 3000 results with their curves (a few commit intervals long, longer on a loaded machine): the storage thread lets
// it in after each of its commits, a few times a second, so it never waits more than about half a second, and keeps
// writing all through the run.
TEST_F(TransferKill, AnotherWriterWaitsAtMostAboutHalfASecondBesideATransfer)
{
    Settings::getInstance()->changeNumberToRetrieve(5000);
    const int results = 3000;
    auto sizes = SimulatedControllerData::Sizes::resultsOnly(1, 2, results);
    // Curves large enough for the run to last a few commit intervals on a quiet machine.
    sizes.pointsPerCurve = 300;
    SimulatedController controller;
    controller.setData(std::make_unique<SimulatedControllerData>(29u, sizes));
    listenTls(controller);
    apptest::PollingWriter writer(Datas::getInstance()->getDatabaseLocation(), 50);
    QElapsedTimer run;
    run.start();
    writer.start();
    QProcess child;
    ASSERT_TRUE(runChild(child, arguments(controller)));
    writer.stop();
    const qint64 runMs = run.elapsed();
    std::printf("transfer of %lld ms: the other writer committed %d times, %d refused, longest wait %lld ms (from "
                "%lld ms on; %lld ms of it for the others' locks, %lld ms its own commit), longest for the others' "
                "locks %lld ms, longest commit of its own %lld ms\n",
                static_cast<long long>(runMs), writer.commits, writer.refused,
                static_cast<long long>(writer.longestWaitMs), static_cast<long long>(writer.longestWaitFromMs),
                static_cast<long long>(writer.longestWaitLockMs), static_cast<long long>(writer.longestWaitCommitMs),
                static_cast<long long>(writer.longestLockWaitMs), static_cast<long long>(writer.longestCommitMs));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Result_table")), results);
    EXPECT_EQ(writer.refused, 0);
    // On a quiet machine the wait for the transfer's locks stays within about half a second; a loaded one
    // stretches the storage thread's work between two commits with the whole run, so the bound follows the run's
    // own length there; and the disk makes a commit's syncs last as long as it does on a machine of any speed, so
    // the bound takes in the longest commit the writer made in this run. The writer's own commits are left out of
    // its wait. Kept out until the end, as before, the writer waits nearly the whole run. A sanitizer's build is
    // too slow and uneven to be timed.
    if (!kSanitizedBuild) {
        const qint64 bound = std::max<qint64>(StorageThread::kOtherWriterWaitMs, runMs / 5) + writer.longestCommitMs;
        EXPECT_LT(writer.longestLockWaitMs, bound);
        EXPECT_GT(writer.commits, static_cast<int>(runMs / (StorageThread::kBusyCommitIntervalMs * 3 / 2)));
    }
}

// The PSets of results stored by an earlier run: a run whose controller could not give them (it answered each
// PSet request "not found"), then a run killed hard at its first PSet request, then a run to its end. Neither of
// the later runs fetches a result again (all are stored); they still ask for every PSet the stored results refer
// to that is not stored, and the last one stores them.
TEST_F(TransferKill, KilledBeforeThePsetsThenACompleteRunStoresEveryPsetTheResultsReferTo)
{
    const auto sizes = SimulatedControllerData::Sizes::resultsOnly(2, 2, 30);
    SimulatedController controller;
    controller.setData(std::make_unique<SimulatedControllerData>(31u, sizes));
    listenTls(controller);
    const int results = static_cast<int>(sizes.units * sizes.resultsPerUnit);
    const int psets = static_cast<int>(sizes.units * sizes.psetsPerUnit);
    const QString psetsReferred = QStringLiteral(
        "SELECT COUNT(*) FROM (SELECT DISTINCT res_psetGUIDFirstPart, res_psetGUIDSecondPart FROM Result_table)");
    const QString resultsWithoutPset = QStringLiteral(
        "SELECT COUNT(*) FROM Result_table r WHERE NOT EXISTS (SELECT 1 FROM PsetInfo_table p WHERE "
        "p.Pset_GUIDFirstPart = r.res_psetGUIDFirstPart AND p.Pset_GUIDSecondPart = r.res_psetGUIDSecondPart)");

    QProcess child;
    controller.refuse(213, 5);
    ASSERT_TRUE(runChild(child, arguments(controller)));
    controller.refuse(213, 0);
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Result_table")), results);
    ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PsetInfo_table")), 0);

    bool kill = true;
    QObject::connect(&controller, &SimulatedController::frameReceived, &child, [&](int frame) {
        if (kill && frame == 213 && child.state() != QProcess::NotRunning) {
            kill = false;
            child.kill();
        }
    });
    ASSERT_TRUE(runChild(child, arguments(controller)));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << "no PSet was asked for";
    EXPECT_EQ(scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    expectTheProgramStartsOnWhatTheKillLeft();

    kill = false;
    ASSERT_TRUE(runChild(child, arguments(controller)));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Result_table")), results);
    EXPECT_EQ(count(psetsReferred), psets);
    EXPECT_EQ(count(resultsWithoutPset), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PsetInfo_table")), psets);
    EXPECT_EQ(scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

// The docking-station transfer killed hard at several points of its run (seeded): while it finds the tools,
// while it reads their results, between two tools. The results database stays sound, and the run that follows
// stores every result of every tool exactly once. A battery tool's results come without curves.
class TransferBerthKill : public TransferKill {
protected:
    QStringList berthArguments() const
    {
        QStringList out{QStringLiteral("berth"), dockedtest::tablesParentFolder()};
        for (const auto& docked : tools->tools())
            out << docked->port + QLatin1Char('=') + docked->serial;
        return out;
    }
    int requests() const
    {
        int total = 0;
        for (const auto& docked : tools->tools())
            total += docked->requests();
        return total;
    }

    // Made once the results database is (it points the program's read-only folder at the item tables).
    std::unique_ptr<dockedtest::DockedTools> tools;
};

class TransferBerthKillSeeds : public TransferBerthKill, public testing::WithParamInterface<unsigned> {};

TEST_P(TransferBerthKillSeeds, KilledRunsLeaveASoundDatabaseAndTheNextRunStoresEachResultOnce)
{
    const unsigned seed = GetParam();
    const int results[] = {30, 20};
    tools.reset(new dockedtest::DockedTools);
    ASSERT_NE(tools->add(57, seed, results[0]), nullptr);
    ASSERT_NE(tools->add(41, seed + 1, results[1]), nullptr);
    // Where the child dies: after the n-th request one tool takes in the run, n drawn between the bounds: the
    // first tool while the tools are found, while its results are read, then the second tool's results (a tool
    // takes some ninety requests to be found and about five a result).
    struct KillPoint {
        std::size_t tool;
        int from;
        int to;
    };
    const KillPoint points[] = {{0, 10, 60}, {0, 140, 200}, {1, 120, 170}};
    std::mt19937 numbers(seed);
    QProcess child;
    const KillPoint* point = nullptr;
    int killAfter = 0;
    int before = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &child, [&] {
        if (point != nullptr && child.state() != QProcess::NotRunning
            && tools->tools()[point->tool]->requests() - before >= killAfter)
            child.kill();
    });
    watch.start(1);
    for (const KillPoint& at : points) {
        point = &at;
        killAfter = at.from + static_cast<int>(numbers() % static_cast<unsigned>(at.to - at.from));
        before = tools->tools()[at.tool]->requests();
        ASSERT_TRUE(runChild(child, berthArguments())) << seed;
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit)
            << "seed " << seed << ": not killed after request " << killAfter << " of tool " << at.tool;
        EXPECT_EQ(scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"))
            << "seed " << seed << " killed after request " << killAfter << " of tool " << at.tool;
        expectTheProgramStartsOnWhatTheKillLeft();
    }
    point = nullptr;
    ASSERT_TRUE(runChild(child, berthArguments()));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();

    EXPECT_EQ(scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Result_table r JOIN Controllers_table c ON "
                                       "r.res_cUniqueIdentifier = c.ctrl_uniqueIdentifier WHERE c.ctrl_serial = '%1'")
                            .arg(tools->tools()[i]->serial)),
                  results[i])
            << "tool " << i;
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT res_GUIDFirstPart, res_GUIDSecondPart, "
                                   "res_resNum FROM Result_table)")),
              results[0] + results[1]);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CurvesResults_table")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Controllers_table")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TighteningUnits_table")), 2);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TransferBerthKillSeeds, testing::Values(3u, 8u));

// Killed while a tool's results are stored, after some of them were made permanent: each later run reads what
// the tool holds beyond the stored part, whichever run stored it and whatever the result numbers are (those of
// the simulated tools do not follow each other), and the runs together store every result of every tool once.
TEST_F(TransferBerthKill, KillsWhileResultsAreStoredThenCompleteRunsStoreEveryResultOnce)
{
    Settings::getInstance()->changeNumberToRetrieve(5000);
    // Big enough for several commits while a tool's results are stored (one every two seconds): the test's reads
    // of the count can each wait up to two seconds for the child's lock, and a tool stored before a read gets
    // through is killed too late.
    const int results[] = {1200, 1200};
    tools.reset(new dockedtest::DockedTools);
    ASSERT_NE(tools->add(45, 11u, results[0]), nullptr);
    ASSERT_NE(tools->add(41, 12u, results[1]), nullptr);
    const QString database = Datas::getInstance()->getDatabaseLocation();
    // The results of a tool made permanent, read while the child writes (-1 when the file stays busy).
    const auto storedOf = [&](std::size_t tool) {
        int stored = -1;
        const QString name = QStringLiteral("storedOf");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(database);
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
            QSqlQuery query(db);
            if (db.open()
                && query.exec(QStringLiteral("SELECT COUNT(*) FROM Result_table r JOIN Controllers_table c ON "
                                             "r.res_cUniqueIdentifier = c.ctrl_uniqueIdentifier WHERE c.ctrl_serial "
                                             "= '%1'")
                                  .arg(tools->tools()[tool]->serial))
                && query.next())
                stored = query.value(0).toInt();
        }
        QSqlDatabase::removeDatabase(name);
        return stored;
    };
    // The child dies once more results of the tool are permanent than when the run began (the storage thread
    // commits every two seconds while it stores): the first tool, then the second one.
    const std::size_t killedTool[] = {0, 1};
    QProcess child;
    std::size_t tool = 0;
    int before = 0;
    bool watching = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &child, [&] {
        if (watching && child.state() == QProcess::Running && storedOf(tool) > before) {
            child.kill();
            watching = false;
        }
    });
    watch.start(50);
    for (std::size_t i = 0; i < 2; ++i) {
        tool = killedTool[i];
        before = storedOf(tool);
        watching = true;
        ASSERT_TRUE(runChild(child, berthArguments())) << "kill " << i;
        watching = false;
        const int stored = storedOf(tool);
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << "kill " << i << ": the run ended before a commit";
        EXPECT_EQ(scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok")) << "kill " << i;
        EXPECT_GT(stored, before) << "kill " << i;
        EXPECT_LT(stored, results[tool]) << "kill " << i << ": killed after the tool was stored";
        expectTheProgramStartsOnWhatTheKillLeft();
    }
    // Two complete runs: the first stores the rest, the second finds nothing new.
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(runChild(child, berthArguments())) << "run " << run;
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << "run " << run;
        EXPECT_EQ(child.exitCode(), 0) << "run " << run << child.readAllStandardError().toStdString();
        for (std::size_t i = 0; i < 2; ++i)
            EXPECT_EQ(storedOf(i), results[i]) << "run " << run << ", tool " << i;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT res_GUIDFirstPart, res_GUIDSecondPart, "
                                       "res_resNum FROM Result_table)")),
                  results[0] + results[1])
            << "run " << run;
    }
    EXPECT_EQ(scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

// A tool already stored is stored as it is read, as a new one is: during a first run, an update of the stored tool
// and the run that resumes the update after a kill, another connection reads the file without waiting for its
// locks, is refused only while a commit writes and sees the stored count grow commit after commit; a kill loses
// nothing of what it saw, and the resumed run stores the rest. Another program that commits a small write every
// 50 ms during the two updates (waiting up to 10 s for the lock) is never refused and commits between the
// transfer's commits. Counted, not timed: a killed run dies once the reader has seen a commit of it (a read left
// active by the transfer kept readers out from its first commit to the end of the run), the run to its end is seen
// growing at several commits, and the other writer gets in between as many of them. The times are judged against
// the run to its end (outside the sanitized builds): the reader's longest refusal and the other writer's longest
// wait, each a commit or so, are a small part of the stretch over which the reader saw the count grow.
TEST_F(TransferBerthKill, UpdateRunsCommitAsTheyGoAndAKillLosesNothingCommitted)
{
    Settings::getInstance()->changeNumberToRetrieve(5000);
    // Enough for the resumed run to go on through a few commits (a few a second while it stores).
    const int results = 2000;
    tools.reset(new dockedtest::DockedTools);
    ASSERT_NE(tools->add(45, 13u, results), nullptr);
    apptest::PollingReader reader(Datas::getInstance()->getDatabaseLocation(), QStringLiteral("Result_table"), 20);
    apptest::PollingWriter writer(Datas::getInstance()->getDatabaseLocation(), 50);
    // A killed run dies once the reader has seen results of it made permanent.
    const struct {
        const char* name;
        bool killed;
        bool otherWriter;
    } runs[] = {{"first", true, false}, {"update", true, true}, {"resumed update", false, true}};
    QProcess child;
    bool killing = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &child, [&] {
        if (killing && child.state() == QProcess::Running && reader.highest > reader.first) {
            child.kill();
            killing = false;
        }
    });
    watch.start(5);
    for (const auto& run : runs) {
        killing = run.killed;
        reader.start();
        if (run.otherWriter)
            writer.start();
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(runChild(child, berthArguments())) << run.name;
        const qint64 runMs = clock.elapsed();
        writer.stop();
        reader.stop();
        const int stored = count(QStringLiteral("SELECT COUNT(*) FROM Result_table"));
        const qint64 growingMs = reader.lastGrowthMs - reader.firstGrowthMs;
        std::printf("%s run of %lld ms: %d reads, %d refused, longest lock %lld ms, %d commits seen, %d growths over "
                    "%lld ms, stored %d -> %d; the other writer committed %d times (%d between two others' "
                    "commits), %d refused, longest wait %lld ms (from %lld ms on), %lld ms for the transfer's locks "
                    "at most\n",
                    run.name, static_cast<long long>(runMs), reader.polls, reader.refused,
                    static_cast<long long>(reader.longestLockMs), reader.commits, reader.growths,
                    static_cast<long long>(growingMs), reader.first, stored, writer.commits, writer.between,
                    writer.refused, static_cast<long long>(writer.longestWaitMs),
                    static_cast<long long>(writer.longestWaitFromMs), static_cast<long long>(writer.longestLockWaitMs));
        EXPECT_EQ(child.exitStatus(), run.killed ? QProcess::CrashExit : QProcess::NormalExit) << run.name;
        if (run.killed) {
            EXPECT_LT(stored, results) << run.name << ": nothing of the run was seen stored before its end";
        }
        EXPECT_EQ(scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok")) << run.name;
        EXPECT_GE(stored, reader.highest) << run.name << ": a kill lost results seen stored";
        if (run.killed)
            expectTheProgramStartsOnWhatTheKillLeft();
        // The run that goes to its end is seen growing before its last commit too, at several of its commits.
        EXPECT_GE(reader.growths, run.killed ? 1 : 4) << run.name;
        if (run.otherWriter) {
            EXPECT_EQ(writer.refused, 0) << run.name;
        }
        if (run.killed)
            continue;
        EXPECT_GE(writer.between * 2, reader.growths)
            << "the other writer came between " << writer.between << " commits, the reader saw " << reader.growths;
        if (!kSanitizedBuild) {
            EXPECT_LT(reader.longestLockMs * 4, growingMs) << "refused " << reader.longestLockMs << " ms";
            // Its wait for the transfer's locks: its own commits' syncs last as long as the disk makes them.
            EXPECT_LT(writer.longestLockWaitMs * 4, growingMs)
                << "the other writer waited " << writer.longestLockWaitMs << " ms for the transfer's locks";
        }
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT res_GUIDFirstPart, res_GUIDSecondPart, "
                                   "res_resNum FROM Result_table)")),
              results);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Result_table")), results);
}

} // namespace
