// The analyzer quit as a user quits it (main window closed, application quit) while a transfer from a simulated
// controller over loopback TLS, or the import of a controller export, is still storing: the application object,
// in a child program, ends every time with code 0, and the results database it leaves is sound and coherent;
// the run that follows the quits stores every result exactly once. Either quit while the summary of
// a finished run is open ends the process and frees the data folder for the next start. The same for a
// transfer from a battery tool on a simulated docking station, also ended by a termination request; such a request
// with a station's link up, idle or reading, ends the program without waiting out the tool's reset time.
#include "ShellTestSupport.h"

#include "../transfer/DockedTools.h"
#include "../transfer/ExportTestSupport.h"

#include "LoopbackTls.h"
#include "SanitizedBuild.h"
#include "SimulatedControllerData.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <sys/types.h>

namespace {

using Statements = QList<QPair<QString, QList<QByteArray>>>;

// How long a child is given to reach a step it always reaches: a bound for a hung child only, much longer under a
// sanitizer, whose instrumented import of ten thousand results took over a minute on a loaded machine.
constexpr int kChildStepMs = kSanitizedBuild ? 600000 : 60000;

class QuitDuringRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() { loopbacktls::certificates(); }

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(loopbacktls::certificates() != nullptr);
        QDir().mkpath(m_dir.path() + QStringLiteral("/work"));
        // The analyzer reads its client certificate from its configuration folder.
        QDir().mkpath(m_dir.path() + QStringLiteral("/config/Kelvo"));
        loopbacktls::tlsSettings().save(m_dir.path() + QStringLiteral("/config/Kelvo/KelvoAnalyzer.ini"));
    }
    void TearDown() override
    {
        if (m_child.state() != QProcess::NotRunning) {
            m_child.kill();
            m_child.waitForFinished(30000);
        }
    }

    QString database() const { return m_dir.path() + QStringLiteral("/data/DataBases/datas.db"); }

    // The analyzer's folders: the test's data and configuration folders.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("KELVO_DATA_DIR"), m_dir.path() + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path() + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        return env;
    }
    // Starts the child on the run and waits until it says the run is going.
    bool startChild(const QString& mode, const QString& value, const QStringList& more = QStringList())
    {
        m_child.setProcessEnvironment(environment());
        m_child.setWorkingDirectory(m_dir.path() + QStringLiteral("/work"));
        m_output.clear();
        m_child.start(QStringLiteral(KELVO_APP_CHILD), QStringList{mode, value} + more);
        if (!m_child.waitForStarted(30000))
            return false;
        return QTest::qWaitFor([&] { return said("running") || m_child.state() == QProcess::NotRunning; }, kChildStepMs)
               && said("running");
    }
    bool said(const char* line)
    {
        m_output += m_child.readAllStandardOutput();
        return m_output.split('\n').contains(QByteArray(line));
    }
    void tellChild(const char* line)
    {
        if (m_child.state() != QProcess::Running)
            return;
        if (QByteArray(line) == "term")
            ::kill(static_cast<pid_t>(m_child.processId()), SIGTERM);
        else
            m_child.write(QByteArray(line) + '\n');
    }
    // Waits for the child's end: it must end by itself, with code 0.
    void expectCleanEnd(const std::string& round)
    {
        if (!QTest::qWaitFor([&] { return m_child.state() == QProcess::NotRunning; }, 30000)) {
            m_child.kill();
            m_child.waitForFinished(30000);
            said("");
            FAIL() << round << ": the analyzer did not end; it said " << m_output.toStdString()
                   << m_child.readAllStandardError().right(2000).toStdString();
        }
        EXPECT_EQ(m_child.exitStatus(), QProcess::NormalExit) << round << ": the analyzer crashed";
        EXPECT_EQ(m_child.exitCode(), 0) << round << ": " << m_child.readAllStandardError().toStdString();
    }

    // The data folder's lock is free, and the next start of the program on it runs.
    void expectNextStartRuns(const std::string& round)
    {
        QLockFile lock(m_dir.path() + QStringLiteral("/data/KelvoAnalyzer.lock"));
        EXPECT_TRUE(lock.tryLock(0)) << round << ": the single-instance lock is still held";
        lock.unlock();
        QProcess next;
        next.setProcessEnvironment(environment());
        next.setWorkingDirectory(m_dir.path() + QStringLiteral("/work"));
        next.start(QStringLiteral(KELVO_ANALYZER_PROGRAM), {QStringLiteral("--quit-after-start")});
        ASSERT_TRUE(next.waitForFinished(kChildStepMs)) << round;
        const QString errors = QString::fromLocal8Bit(next.readAllStandardError());
        EXPECT_EQ(next.exitStatus(), QProcess::NormalExit) << round;
        EXPECT_EQ(next.exitCode(), 0) << round << ": " << errors.toStdString();
        EXPECT_FALSE(errors.contains(QStringLiteral("already running"))) << round << ": " << errors.toStdString();
    }

    QVariant scalar(const QString& statement) const { return apptest::selectColumn(database(), statement).value(0); }
    int count(const QString& statement) const { return scalar(statement).toInt(); }

    // The file is sound, every result is stored once and under a stored controller, every tool row and every curve
    // hangs on a stored result.
    void expectCoherentDatabase(const std::string& round) const
    {
        EXPECT_EQ(scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok")) << round;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Result_table")),
                  count(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT res_GUIDFirstPart, res_GUIDSecondPart "
                                       "FROM Result_table)")))
            << round;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE res_cUniqueIdentifier NOT IN "
                                       "(SELECT ctrl_uniqueIdentifier FROM Controllers_table)")),
                  0)
            << round;
        EXPECT_EQ(
            count(QStringLiteral("SELECT COUNT(*) FROM Tools_table t WHERE NOT EXISTS (SELECT 1 FROM Result_table r "
                                 "WHERE r.res_GUIDFirstPart = t.tools_resGUIDFirstPart AND r.res_GUIDSecondPart = "
                                 "t.tools_resGUIDSecondPart AND r.res_resNum = t.tools_resNum)")),
            0)
            << round;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CurvesResults_table c WHERE NOT EXISTS (SELECT 1 FROM "
                                       "Result_table r WHERE r.res_GUIDFirstPart = c.curve_resGUIDFirstPart AND "
                                       "r.res_GUIDSecondPart = c.curve_resGUIDecondPart)")),
                  0)
            << round;
    }

    QTemporaryDir m_dir;
    QProcess m_child;
    QByteArray m_output;
};

TEST_F(QuitDuringRun, QuitWhileATransferStoresEndsCleanlyAndTheNextRunStoresEveryResultOnce)
{
    const auto sizes = SimulatedControllerData::Sizes::resultsOnly(2, 2, 40);
    SimulatedController controller;
    controller.setData(std::make_unique<SimulatedControllerData>(17u, sizes));
    loopbacktls::listenTls(controller);
    const QString port = QString::number(controller.port());

    // The quit comes after the n-th frame of a kind: a result range, a PSet, a curve list or a curve; the main
    // window closed or the application quit.
    struct Round {
        int frame;
        int nth;
        const char* how;
    };
    const Round rounds[] = {{240, 1, "quit"}, {243, 1, "close"}, {213, 1, "quit"}, {217, 1, "close"}, {219, 2, "quit"}};
    int quitFrame = 0;
    int quitAfter = 0;
    int seen = 0;
    const char* how = "";
    QObject::connect(&controller, &SimulatedController::frameReceived, &m_child, [&](int frame) {
        if (frame == quitFrame && ++seen == quitAfter)
            tellChild(how);
    });
    for (const Round& round : rounds) {
        const std::string name = std::to_string(round.frame) + " #" + std::to_string(round.nth) + " " + round.how;
        quitFrame = round.frame;
        quitAfter = round.nth;
        seen = 0;
        how = round.how;
        ASSERT_TRUE(startChild(QStringLiteral("transfer"), port))
            << name << m_child.readAllStandardError().toStdString();
        expectCleanEnd(name);
        EXPECT_TRUE(said("quit while running")) << name << ": the transfer had ended before the quit";
        expectCoherentDatabase(name);
    }

    // A run left to its end.
    quitFrame = 0;
    ASSERT_TRUE(startChild(QStringLiteral("transfer"), port));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return said("finished") || m_child.state() == QProcess::NotRunning; }, kChildStepMs)
        && said("finished"))
        << m_child.readAllStandardError().toStdString();
    tellChild("close");
    expectCleanEnd("complete run");
    expectCoherentDatabase("complete run");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Result_table")), 80);
}

TEST_F(QuitDuringRun, QuitWhileADockingStationIsReadEndsCleanlyAndTheNextRunStoresEveryResultOnce)
{
    const int results = 100;
    dockedtest::DockedTools tools;
    dockedtest::DockedTool* docked = tools.add(57, 31u, results);
    ASSERT_NE(docked, nullptr);
    const QStringList station{docked->port + QLatin1Char('=') + docked->serial};
    const QString serial = docked->serial;
    const auto storedOfTool = [&] {
        return count(QStringLiteral("SELECT COUNT(*) FROM Result_table r JOIN Controllers_table c ON "
                                    "r.res_cUniqueIdentifier = c.ctrl_uniqueIdentifier WHERE c.ctrl_serial = '%1'")
                         .arg(serial));
    };

    // The quit comes once the station has taken that many requests in the run (the tool takes some ninety to be
    // found, about five a result): the main window closed, the application quit, a termination request.
    struct Round {
        int requests;
        const char* how;
    };
    const Round rounds[] = {{200, "close"}, {300, "quit"}, {250, "term"}};
    for (const Round& round : rounds) {
        const std::string name = std::to_string(round.requests) + " requests, " + round.how;
        const int before = docked->requests();
        ASSERT_TRUE(startChild(QStringLiteral("berth"), dockedtest::tablesParentFolder(), station))
            << name << m_child.readAllStandardError().toStdString();
        // A run that ended before (the tool taken for lost, say) sends no more requests: no use waiting for them.
        const bool reached = QTest::qWaitFor(
            [&] {
                return docked->requests() - before >= round.requests || said("finished")
                       || m_child.state() == QProcess::NotRunning;
            },
            kChildStepMs);
        ASSERT_TRUE(reached && docked->requests() - before >= round.requests)
            << name << ": the station took " << docked->requests() - before << " requests; the analyzer said "
            << m_output.toStdString();
        tellChild(round.how);
        expectCleanEnd(name);
        EXPECT_TRUE(said("quit while running")) << name << ": the transfer had ended before the quit";
        expectCoherentDatabase(name);
        EXPECT_LT(storedOfTool(), results) << name;
    }

    // A run left to its end, then one that finds nothing new.
    for (const char* run : {"complete run", "run with nothing new"}) {
        ASSERT_TRUE(startChild(QStringLiteral("berth"), dockedtest::tablesParentFolder(), station)) << run;
        ASSERT_TRUE(QTest::qWaitFor([&] { return said("finished") || m_child.state() == QProcess::NotRunning; }, 90000)
                    && said("finished"))
            << run << m_child.readAllStandardError().toStdString();
        tellChild("close");
        expectCleanEnd(run);
        expectCoherentDatabase(run);
        EXPECT_EQ(storedOfTool(), results) << run;
    }
}

TEST_F(QuitDuringRun, ATerminationRequestWithADockingStationLinkedEndsWithoutWaitingOutTheToolsResetTime)
{
    const int results = 100;
    dockedtest::DockedTools tools;
    dockedtest::DockedTool* docked = tools.add(57, 37u, results);
    ASSERT_NE(docked, nullptr);
    const QString station = docked->port + QLatin1Char('=') + docked->serial;
    const auto storedOfTool = [&] {
        return count(QStringLiteral("SELECT COUNT(*) FROM Result_table r JOIN Controllers_table c ON "
                                    "r.res_cUniqueIdentifier = c.ctrl_uniqueIdentifier WHERE c.ctrl_serial = '%1'")
                         .arg(docked->serial));
    };
    // The link's disconnect delay (the tool's reset time, which a link that goes waits out before a new one may
    // come) made long in the run, below the bound of the library's wait for its connections' end: an end that
    // waited it out takes at least that long.
    const int disconnectDelayMs = 8000;

    // The request comes with the link idle, and while the tool's results are read (the tool takes some ninety
    // requests to be found, about five a result).
    struct Round {
        const char* mode;
        int requests;
    };
    const Round rounds[] = {{"link", 0}, {"berth", 250}, {"link", 0}};
    for (const Round& round : rounds) {
        const std::string name = std::string(round.mode) + " after " + std::to_string(round.requests) + " requests";
        const int before = docked->requests();
        ASSERT_TRUE(startChild(QString::fromLatin1(round.mode), dockedtest::tablesParentFolder(),
                               {station, QString::number(disconnectDelayMs)}))
            << name << m_child.readAllStandardError().toStdString();
        ASSERT_TRUE(QTest::qWaitFor(
                        [&] {
                            return docked->requests() - before >= round.requests
                                   || m_child.state() == QProcess::NotRunning;
                        },
                        kChildStepMs)
                    && m_child.state() == QProcess::Running)
            << name << ": " << m_output.toStdString();
        QElapsedTimer ending;
        ending.start();
        tellChild("term");
        expectCleanEnd(name);
        const qint64 endedMs = ending.elapsed();
        if (!kSanitizedBuild) {
            EXPECT_LT(endedMs, disconnectDelayMs / 2) << name << ": the end waited out the tool's reset time";
        }
        if (round.requests > 0) {
            EXPECT_TRUE(said("quit while running")) << name << ": the transfer had ended before the request";
        }
        // Every write of the link went out whole: none timed out on the way out, and the station holds no frame
        // begun and not ended.
        EXPECT_FALSE(m_output.contains("did not write in time")) << name;
        EXPECT_EQ(docked->station->unframedBytes(), 0u) << name;
        expectCoherentDatabase(name);
        EXPECT_LT(storedOfTool(), results) << name;
        expectNextStartRuns(name);
    }

    // What was read and not stored stayed on the tool: a run to its end stores every result once.
    ASSERT_TRUE(startChild(QStringLiteral("berth"), dockedtest::tablesParentFolder(), {station}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return said("finished") || m_child.state() == QProcess::NotRunning; }, 90000)
                && said("finished"))
        << m_child.readAllStandardError().toStdString();
    tellChild("close");
    expectCleanEnd("complete run");
    expectCoherentDatabase("complete run");
    EXPECT_EQ(storedOfTool(), results);
}

TEST_F(QuitDuringRun, QuittingWithTheSummaryOpenEndsTheProcessAndTheNextStartRuns)
{
    const auto sizes = SimulatedControllerData::Sizes::resultsOnly(1, 1, 10);
    SimulatedController controller;
    controller.setData(std::make_unique<SimulatedControllerData>(23u, sizes));
    loopbacktls::listenTls(controller);

    // The main window closed as a user closes it, or the application quit.
    for (const char* how : {"close", "quit"}) {
        ASSERT_TRUE(startChild(QStringLiteral("transfer"), QString::number(controller.port())))
            << how << m_child.readAllStandardError().toStdString();
        const qint64 pid = m_child.processId();
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return said("summary shown") || m_child.state() == QProcess::NotRunning; },
                                    kChildStepMs)
                    && said("summary shown"))
            << how << ": the summary did not open: " << m_output.toStdString()
            << m_child.readAllStandardError().toStdString();

        // The process is gone within seconds, ended by itself.
        tellChild(how);
        const bool gone = QTest::qWaitFor(
            [&] {
                return m_child.state() == QProcess::NotRunning && ::kill(static_cast<pid_t>(pid), 0) == -1
                       && errno == ESRCH;
            },
            5000);
        ASSERT_TRUE(gone) << how << ": process " << pid << " still runs with the summary open";
        EXPECT_EQ(m_child.exitStatus(), QProcess::NormalExit) << how;
        EXPECT_EQ(m_child.exitCode(), 0) << how << ": " << m_child.readAllStandardError().right(2000).toStdString();

        expectNextStartRuns(how);
    }
}

TEST_F(QuitDuringRun, QuitWhileAControllerExportIsImportedEndsCleanlyAndTheNextImportStoresEveryResultOnce)
{
    const int results = 10000;
    QList<QByteArray> rows;
    QList<QByteArray> curves;
    for (int i = 1; i <= results; ++i) {
        rows << exporttest::marked(exporttest::result(static_cast<quint32>(i), 1));
        curves << exporttest::marked(exporttest::curve(static_cast<quint32>(i), static_cast<quint32>(i)));
    }
    // The results file in one transaction: written in a fraction of a second, imported in some hundred ms or less.
    const QString zip = exporttest::packExport(
        m_dir.path(), exporttest::markupTable(QStringLiteral("PSet_TU1"), {qCompress(exporttest::psetMarkup(1), 9)}),
        Statements{exporttest::sql(QStringLiteral("BEGIN"))}
            + exporttest::markupTable(QStringLiteral("TightResults_TU1"), rows)
            + exporttest::markupTable(QStringLiteral("CurvesOK_TU1_TOOL1"), curves)
            + Statements{exporttest::sql(QStringLiteral("COMMIT"))});

    // The quit comes that long after the import started: the main window closed or the application quit. The
    // child holds the storage at half the results still to store until the quit cancels the import, so that a
    // machine that imports them all within those milliseconds still quits while the import runs.
    struct Round {
        int afterMs;
        const char* how;
    };
    const Round rounds[] = {{0, "close"}, {20, "quit"}, {60, "close"}, {150, "quit"}};
    for (const Round& round : rounds) {
        const std::string name = std::to_string(round.afterMs) + " ms " + round.how;
        const int stored = QFileInfo::exists(database()) ? count(QStringLiteral("SELECT COUNT(*) FROM Result_table"))
                                                         : 0;
        ASSERT_LT(stored, results) << name;
        ASSERT_TRUE(startChild(QStringLiteral("import"), zip, {QString::number(std::max(1, (results - stored) / 2))}))
            << name << m_child.readAllStandardError().toStdString();
        QTest::qWait(round.afterMs);
        tellChild(round.how);
        expectCleanEnd(name);
        EXPECT_TRUE(said("quit while running")) << name << ": the import had ended before the quit";
        expectCoherentDatabase(name);
    }

    ASSERT_TRUE(startChild(QStringLiteral("import"), zip));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return said("finished") || m_child.state() == QProcess::NotRunning; }, kChildStepMs)
        && said("finished"))
        << m_child.readAllStandardError().toStdString();
    tellChild("quit");
    expectCleanEnd("complete import");
    expectCoherentDatabase("complete import");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Result_table")), results);
}

} // namespace
