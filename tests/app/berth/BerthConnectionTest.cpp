// The docking-station connection: its device description folder, the warning when that is missing, the status
// relay and the firmware-load relay, the port test, the operation pattern's results and log lines, and a
// connection over a pty pair that brings up its library object and serial link and sees the tool connect, and whose
// raw boot frames follow its port across port changes.
#include "BerthConnectionFixture.h"
#include "SerialPtyPair.h"

#include "LogCapture.h"
#include "LogLevelScope.h"

#include "berth/CBerthSerialPortThread.h"
#include "berth/CBerthWorker.h"
#include "utils/FunctionName.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace berthconnectiontest {

using berthtest::BerthConnectionStation;
using berthtest::ConnectionUnderTest;
using berthtest::LauncherKeyStoreScope;
using berthtest::RecordingWarningPresenter;

// Shared state of the tests: an empty key store, a resource folder without a tarn folder, and a
// presenter that collects the warnings. A connection built without further setup therefore finds
// no device description folder. The folder and presenter scopes reset to an empty folder and a
// null presenter when they end, not to the earlier value, so a BerthConnectionStation, which
// brings its own scopes, displaces these two for the rest of its test.
class BerthConnectionTest : public berthtest::BatteryToolStationTestBase {
protected:
    LauncherKeyStoreScope itsKeyStore;
    berthtest::ResourceFolderScope itsResources;
    RecordingWarningPresenter itsPresenter;
    BerthTimings::ScopedFast itsFast{20};
};

TEST_F(BerthConnectionTest, TheFolderComesFromTheProgramElseFromTheMonitorPathOfTheLauncherKeyStore)
{
    // The monitor path is cut at its last separator, slash or backslash, and "/tarn" is appended
    // with a forward slash in either case. In the third path the last separator is the slash, so
    // the earlier backslash stays in the folder. The fourth has no separator to cut at, so the
    // whole name is kept as the folder.
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("C:\\Kelvo\\Monitor\\kelvo3monitor.exe"), QStringLiteral("C:\\Kelvo\\Monitor/tarn")},
        {QStringLiteral("/opt/kelvo/monitor/kelvo3monitor"), QStringLiteral("/opt/kelvo/monitor/tarn")},
        {QStringLiteral("/opt/kelvo\\monitor/kelvo3monitor"), QStringLiteral("/opt/kelvo\\monitor/tarn")},
        {QStringLiteral("kelvo3monitor"), QStringLiteral("kelvo3monitor/tarn")},
    };
    // Nothing has been stored yet: the missing path counts as empty and just the appended part is
    // left.
    EXPECT_EQ(CBerthConnection::getSXmlBTFolder(), QStringLiteral("/tarn"));
    for (const auto& [monitor, folder] : cases) {
        // The path is written and synced before each query, and the answer has to follow it, so
        // the folder must be worked out from the store on each call, not kept from the first.
        itsKeyStore.setMonitorPath(monitor);
        EXPECT_EQ(CBerthConnection::getSXmlBTFolder(), folder) << monitor.toStdString();
    }

    // A tarn folder in the program's read-only folder comes first.
    QTemporaryDir program;
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("tarn")));
    // The key store still holds the last path of the loop, so this shows the order of the two
    // sources and not a mere fallback. The scope is declared after the temporary folder, so the
    // setting is reset before the folder is deleted.
    berthtest::ResourceFolderScope programFolder(program.path());
    EXPECT_EQ(CBerthConnection::getSXmlBTFolder(), program.path() + QStringLiteral("/tarn"));
}

TEST_F(BerthConnectionTest, AMissingFolderWarnsAtConstructionAndLeavesTheThreadIdle)
{
    ConnectionUnderTest connection;
    // The warning is raised by the constructor itself; the thread has not been started yet.
    ASSERT_EQ(itsPresenter.warnings().size(), 1u);
    EXPECT_EQ(itsPresenter.warnings()[0].first, QStringLiteral("DCT_MOT_WARNING"));
    EXPECT_EQ(itsPresenter.warnings()[0].second,
              QStringLiteral("BatteryToolAlpRef.xml DCT_MOT_NOT_FOUND_EXCLAMATIONMARK"));

    // The log line comes from the connection's thread: received in this thread, where a spy would record it there.
    QObject receiver;
    QStringList logs;
    // The queued connection runs the lambda in the receiver's thread, from the event loop that
    // qWaitFor turns, so the list is touched by one thread only and needs no lock.
    QObject::connect(
        &connection, &CBerthConnection::sig_newLog, &receiver, [&logs](const QString& sLog) { logs << sLog; },
        Qt::QueuedConnection);
    // Created before the start, as the signal may come as soon as the thread runs.
    QSignalSpy startedSpy(&connection, &CBerthConnection::sig_startedConnection);
    connection.startConnection();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return logs.size() == 1; }, berthtest::kBatteryToolWaitMs));
    EXPECT_EQ(logs.at(0), QStringLiteral("File BatteryToolAlpRef.xml not found"));
    // (the start may have been told while the log line was awaited)
    ASSERT_TRUE(startedSpy.count() > 0 || startedSpy.wait(berthtest::kBatteryToolWaitMs));
    EXPECT_EQ(startedSpy.count(), 1);
    // The thread stays up without the folder but creates no worker, so there is nothing that could
    // connect.
    EXPECT_TRUE(connection.isRunning());
    EXPECT_EQ(connection.berthWorker(), nullptr);
    EXPECT_FALSE(connection.IsConnected());

    QSignalSpy stoppedSpy(&connection, &CBerthConnection::sig_stoppedConnection);
    connection.stopConnection();
    // Checked without waiting: the stop has told its end by the time it returns.
    EXPECT_EQ(stoppedSpy.count(), 1);
    EXPECT_EQ(connection.berthLib(), nullptr);
}

TEST_F(BerthConnectionTest, StatusRelayHoldsBackTheRestartsDisconnectionAndRegistersAgain)
{
    ConnectionUnderTest connection(QStringLiteral("/dev/ttyUSB7"));
    QSignalSpy relayed(&connection, &CBerthConnection::sig_berthSerialComStatusReported);
    QSignalSpy connectSpy(&connection, &CBerthConnection::sig_connectSerialPort);
    QSignalSpy registerSpy(&connection, &CBerthConnection::sig_registerConnection);

    connection.reportComPortStatus(1);
    ASSERT_EQ(relayed.count(), 1);
    EXPECT_EQ(relayed.at(0).at(0).toInt(), 1);
    EXPECT_EQ(relayed.at(0).at(1).toString(), QStringLiteral("/dev/ttyUSB7"));

    // The pending restart swallows exactly one disconnection (status 5): the relay count stays at
    // 1, the port is asked to connect instead, and the flag is cleared in the same call.
    connection.setRestartPending(true);
    connection.reportComPortStatus(5);
    EXPECT_EQ(relayed.count(), 1);
    EXPECT_EQ(connectSpy.count(), 1);
    EXPECT_FALSE(connection.isRestartPending());
    // The registration may follow after the call has returned, so it is awaited, while the connect
    // signal above is expected at once.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return registerSpy.count() == 1; }, berthtest::kBatteryToolWaitMs));

    // With the flag cleared the same status is an ordinary disconnection again and is relayed,
    // which raises the count to 2.
    connection.reportComPortStatus(5);
    ASSERT_EQ(relayed.count(), 2);
    EXPECT_EQ(relayed.at(1).at(0).toInt(), 5);
}

TEST_F(BerthConnectionTest, FirmwareLoadStatusIsRelayedWithItsEndSignals)
{
    // status, succeeded signals, error signals
    const std::vector<std::tuple<int, int, int>> cases = {{4, 1, 0}, {2, 0, 1}, {3, 0, 0}};
    for (const auto& [status, succeeded, error] : cases) {
        // A new connection for each status, so the spies count from zero.
        ConnectionUnderTest connection;
        QSignalSpy succeededSpy(&connection, &CBerthConnection::sig_berthTmaSucceeded);
        QSignalSpy errorSpy(&connection, &CBerthConnection::sig_berthTmaError);
        QSignalSpy statusSpy(&connection, &CBerthConnection::sig_berthStatusReported);
        // The status and the value 40 are passed on in all three cases; only 4 adds the success
        // signal and only 2 the error signal, while 3 ends nothing.
        connection.handleTmaStatus(status, 40);
        EXPECT_EQ(succeededSpy.count(), succeeded) << status;
        EXPECT_EQ(errorSpy.count(), error) << status;
        ASSERT_EQ(statusSpy.count(), 1);
        EXPECT_EQ(statusSpy.at(0).at(0).toInt(), status);
        EXPECT_EQ(statusSpy.at(0).at(1).toInt(), 40);
    }
}

TEST_F(BerthConnectionTest, APortThatDoesNotOpenIsReported)
{
    ConnectionUnderTest connection;
    QSignalSpy failed(&connection, &CBerthConnection::sig_berthSerialComFailed);
    // Without a port object the test fails silently, even though a name is given; the failure
    // signal is kept for a port that was tried and did not open.
    EXPECT_FALSE(connection.initSerialConnection(nullptr, QStringLiteral("/dev/none")));
    EXPECT_EQ(failed.count(), 0);

    SerialPort missing(QStringLiteral("/dev/kelvo-no-such-port"));
    EXPECT_FALSE(connection.initSerialConnection(&missing, QStringLiteral("/dev/kelvo-no-such-port")));
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.at(0).at(0).toString(), QStringLiteral("/dev/kelvo-no-such-port"));
    EXPECT_FALSE(missing.isOpen());
}

// One operation of the pattern with the facade's status given by the test.
template <typename Result>
Result patternOperation(CBerthConnection& connection, int iStatus, const CBerthConnection::OperationTexts& texts)
{
    // The pretty function text carries this helper's own name and signature, which the log test
    // below spells out again, so a rename has to be followed there. The lambda ignores the library
    // object, but it runs only if the connection has one.
    return connection.runOperation<Result>(__PRETTY_FUNCTION__, texts, [iStatus](CBerthLib&) { return iStatus; });
}

TEST_F(BerthConnectionTest, OperationPatternMapsTheStatusByResultKind)
{
    const CBerthConnection::OperationTexts texts;
    // No library object: the operation is not run, so the status 0 given here never turns into a
    // success, and each result kind reports its own failure value.
    ConnectionUnderTest bare;
    EXPECT_EQ(patternOperation<int>(bare, 0, texts), -1);
    EXPECT_EQ(patternOperation<Enum_DeviceRwResult>(bare, 0, texts), DEVICE_RW_FAILED);
    EXPECT_FALSE(patternOperation<bool>(bare, 0, texts));

    ConnectionUnderTest connection;
    // A default library object is enough, because the operation never touches it.
    connection.adoptBerthLib(new CBerthLib());
    // facade status, int result, bool result (the enumeration carries the status unchanged)
    const std::vector<std::tuple<int, int, bool>> cases = {{0, 0, true},   {1, -1, false},  {2, -1, false},
                                                           {4, -1, false}, {12, -1, false}, {-3, -1, false}};
    // Only 0 is a success. A status of 4, for example, becomes -1 as int and false as bool, but
    // stays 4 as the enumeration, so only that kind tells the caller which error it was.
    for (const auto& [status, intResult, boolResult] : cases) {
        EXPECT_EQ(patternOperation<int>(connection, status, texts), intResult) << status;
        EXPECT_EQ(patternOperation<bool>(connection, status, texts), boolResult) << status;
        EXPECT_EQ(static_cast<int>(patternOperation<Enum_DeviceRwResult>(connection, status, texts)), status);
    }
}

TEST_F(BerthConnectionTest, OperationPatternLogsItsOpeningOutcomeAndStatus)
{
    LogLevelScope level(Loggable::DEBUG1);
    const std::string shortName = getShortFunctionName(
        "Result berthconnectiontest::patternOperation(CBerthConnection&, int, const "
        "CBerthConnection::OperationTexts&) [with Result = int]");
    CBerthConnection::OperationTexts texts;
    texts.sOpening = QStringLiteral(": begin");
    texts.sOk = QStringLiteral(": ok");
    texts.sError = QStringLiteral(": error - status:");

    ConnectionUnderTest bare;
    {
        // Each call gets a capture of its own in its own block, so the checks for absent texts are
        // not upset by lines of an earlier call.
        LogCapture log;
        patternOperation<int>(bare, 0, texts);
        EXPECT_TRUE(log.contains(shortName)) << log.text();
        EXPECT_TRUE(log.contains(": begin"));
        // The opening is logged before the library object is looked for, the outcome only after an
        // operation has run.
        EXPECT_FALSE(log.contains(": ok"));
    }

    ConnectionUnderTest connection;
    connection.adoptBerthLib(new CBerthLib());
    {
        LogCapture log;
        patternOperation<int>(connection, 0, texts);
        EXPECT_TRUE(log.contains(": ok"));
        EXPECT_FALSE(log.contains(": error"));
    }
    {
        LogCapture log;
        patternOperation<int>(connection, 4, texts);
        // The status follows the error text after a space, so the text itself ends at the colon.
        EXPECT_TRUE(log.contains(": error - status: 4")) << log.text();
    }
    // With the flag off the status 7 is left out of the error line, and an empty opening text must
    // leave no trace of the earlier one.
    texts.bErrorWithStatus = false;
    texts.sError = QStringLiteral(": error");
    texts.sOpening = QString();
    {
        LogCapture log;
        patternOperation<int>(connection, 7, texts);
        EXPECT_TRUE(log.contains(": error"));
        EXPECT_FALSE(log.contains(": error 7"));
        EXPECT_FALSE(log.contains(": begin"));
    }
}

TEST_F(BerthConnectionTest, ConnectionOverAPtyBringsUpItsLinkAndSeesTheToolConnect)
{
    BerthConnectionStation station(62);
    ASSERT_TRUE(station.ready());
    ConnectionUnderTest& connection = station.start();
    ASSERT_TRUE(station.waitForToolConnected());
    EXPECT_NE(connection.berthLib(), nullptr);
    EXPECT_NE(connection.getSerialPortThread(), nullptr);

    QSignalSpy stopping(&connection, &CBerthConnection::sig_stoppingConnection);
    connection.stopConnection();
    EXPECT_EQ(stopping.count(), 1);
    // The library object and the worker are gone when the stop returns, so no wait is needed here.
    EXPECT_EQ(connection.berthLib(), nullptr);
    EXPECT_EQ(connection.berthWorker(), nullptr);
    EXPECT_FALSE(connection.IsConnected());

    // A stopped connection starts again with a new port, library object and worker.
    QSignalSpy started(&connection, &CBerthConnection::sig_startedConnection);
    // Restarted on the connection itself: the station's start would build a new connection, and
    // this reference and the spy would be left on the deleted one.
    connection.startConnection();
    ASSERT_TRUE(station.waitForToolConnected());
    EXPECT_TRUE(QTest::qWaitFor([&]() { return started.count() == 1; }, berthtest::kBatteryToolWaitMs));
}

// Operations on other threads while the connection stops and starts again: each finds no library object or one
// that stays alive until it returns, and the stop waits for the operations in progress.
TEST_F(BerthConnectionTest, OperationsOnOtherThreadsSurviveStopAndStart)
{
    BerthConnectionStation station(62);
    ASSERT_TRUE(station.ready());
    ConnectionUnderTest& connection = station.start();
    ASSERT_TRUE(station.waitForToolConnected());

    // Shared between the callers and the test's thread, hence atomic.
    std::atomic<bool> bStop{false};
    std::atomic<int> iUnexpected{0};
    std::atomic<int> iCalls{0};
    std::vector<std::thread> callers;
    for (int i = 0; i < 2; ++i)
        callers.emplace_back([&] {
            while (!bStop) {
                // The answer is of no interest here; the call just has to run alongside the stop
                // and the start.
                connection.IsConnected();
                const Enum_DeviceRwResult eResult = connection.ReadAPIVersion();
                // 0 with the tool, 1 without a library object, a device error while the link goes.
                if (static_cast<int>(eResult) < 0)
                    ++iUnexpected;
                ++iCalls;
            }
        });
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(QTest::qWaitFor([&]() { return iCalls.load() > 4; }, berthtest::kBatteryToolWaitMs));
        connection.stopConnection();
        EXPECT_EQ(connection.berthLib(), nullptr);
        // Counted anew after the stop. Each of the two callers can still add one call begun before
        // it, so more than 4 means that at least three calls began without a library object.
        iCalls = 0;
        EXPECT_TRUE(QTest::qWaitFor([&]() { return iCalls.load() > 4; }, berthtest::kBatteryToolWaitMs));
        EXPECT_FALSE(connection.IsConnected());
        connection.startConnection();
        ASSERT_TRUE(station.waitForToolConnected());
        iCalls = 0;
    }
    bStop = true;
    // The callers use the connection by reference and must have ended before the station deletes
    // it.
    for (std::thread& caller : callers)
        caller.join();
    EXPECT_EQ(iUnexpected.load(), 0);
}

// The raw boot frames go to the serial thread's port while the link runs, to the new one after a port change, and
// to none once the change left the link without a port (the old ports are deleted by then).
TEST_F(BerthConnectionTest, RawBootFramesGoToThePortInUseAcrossPortChanges)
{
    BerthConnectionStation station(62);
    ASSERT_TRUE(station.ready());
    berthtest::SerialPtyPair other;
    ASSERT_TRUE(other.ready());
    ConnectionUnderTest& connection = station.start();
    ASSERT_TRUE(station.waitForToolConnected());

    // The change need not be complete when this returns, so the wait below sends the boot frame
    // again on each pass until it arrives at the new port's far end.
    connection.ChangeSerialPort(other.stationPath());
    QByteArray baReceived;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() {
            connection.goFastToBootMode(false, false);
            // Collected over the passes, because a frame may arrive in pieces.
            baReceived += other.readPeer(1, 50);
            return baReceived.contains(QByteArray(3, '\xff'));
        },
        berthtest::kBatteryToolWaitMs));
    EXPECT_TRUE(baReceived.startsWith(QByteArray(2, '\xff'))) << baReceived.toHex().constData();

    // An empty name leaves the link without a port; the serial thread is dropped some time later,
    // which is awaited before the calls below.
    connection.ChangeSerialPort(QString());
    ASSERT_TRUE(
        QTest::qWaitFor([&]() { return connection.getSerialPortThread() == nullptr; }, berthtest::kBatteryToolWaitMs));
    // Reads away what the repeated frames above left in the pty, so that any byte found at the end
    // could only come from the calls after this.
    other.readPeer(1 << 16, 200);
    // With no serial thread these calls have no port to write to: they must return without
    // reaching a deleted one, and the activation is answered with false.
    connection.goFastToBootMode(true, true);
    EXPECT_FALSE(connection.IsBootModeActivated(true));
    connection.OpenSerialPort();
    EXPECT_TRUE(other.readPeer(1, 200).isEmpty());
}

} // namespace berthconnectiontest
