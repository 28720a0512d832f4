// The connection's link restart and the connection check that follows it: the checks through the timing table
// until a tool answers or the check gives up with the tool disconnected, and what a restart does to a link that
// never ran, runs without a tool or runs with one.
#include "BerthConnectionFixture.h"
#include "EarlierTimers.h"
#include "LogLevelScope.h"

#include "../../libKelvo3core/batterytool/FacadeRecordingManager.h"
#include "../../libKelvo3core/batterytool/SessionLogRecords.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace connectionstatustest {

constexpr int kFirstCheckMs = 300;
constexpr int kRepeatCheckMs = 100;
constexpr int kWaitMs = 20000;

// Answers the interface version read and the release reads (items 82 NAND, 81 EEPROM) with scripted statuses.
class ReleaseManager : public FacadeTestSupport::FacadeRecordingManager {
public:
    int apiAnswer = 0;
    std::map<int, int> itemAnswers;

    int readAPIVersion(OMString& main, OMString& optional) override
    {
        record("readAPIVersion");
        main = OMString("62");
        optional = OMString("0");
        return apiAnswer;
    }
    int readDeviceParameter(Enum_DeviceType, const Enum_DeviceParameterId& id, OMString& value) override
    {
        record("readDeviceParameter(" + std::to_string(id) + ")");
        value = OMString(id == 82 ? "N1.2" : "E3.4");
        return itemAnswers[id];
    }
};

// One status report handled by a connection that has not run, over a library object with that manager.
struct ReportCase {
    const char* name;
    int status;
    bool production;
    int deviceType;
    int apiAnswer;
    int nandAnswer;
    int eepromAnswer;
    int emitted;
    std::vector<std::string> calls;
    const char* nand;
    const char* eeprom;
    int unregisters;
};

// The connection checks run so far.
int checksIn(const SessionLogRecords& log)
{
    int n = 0;
    for (const SessionLogRecords::Record& record : log.records())
        if (record.text.find("|CBerthConnection::checkBerthConnection()|") != std::string::npos)
            ++n;
    return n;
}

class ConnectionStatusTest : public berthtest::BatteryToolStationTestBase {
protected:
    void SetUp() override
    {
        BatteryToolStationTestBase::SetUp();
        BerthTimings::set(BerthTimings::ConnectionCheckFirst, kFirstCheckMs);
        BerthTimings::set(BerthTimings::ConnectionCheckRepeat, kRepeatCheckMs);
    }

    int checks() const { return checksIn(log); }
    // Starts the connection's thread, which idles without the device description folder, and waits for its
    // library object.
    void startIdle()
    {
        connection.start();
        ASSERT_TRUE(
            QTest::qWaitFor([&]() { return connection.berthLib() != nullptr && connection.isRunning(); }, kWaitMs));
    }
    void TearDown() override
    {
        connection.quit();
        connection.wait();
        BatteryToolStationTestBase::TearDown();
    }

    // Empty key store and resource folder: no device description folder.
    berthtest::LauncherKeyStoreScope keyStore;
    berthtest::ResourceFolderScope resources;
    berthtest::RecordingWarningPresenter presenter;
    BerthTimings::ScopedFast fast{20};
    LogLevelScope level{Loggable::DEBUG1};
    SessionLogRecords log;
    berthtest::ConnectionUnderTest connection;
};

TEST_F(ConnectionStatusTest, StatusReportPassesAToolConnectionOnlyAfterItsReads)
{
    const std::vector<std::string> all = {"readAPIVersion", "readDeviceParameter(82)", "readDeviceParameter(81)"};
    const std::vector<ReportCase> cases = {
        {"all reads", 1, false, 0x8001, 0, 0, 0, 1, all, "N1.2", "E3.4", 0},
        {"version not handled", 1, false, 0x8001, 12, 0, 0, 0, {"readAPIVersion"}, "", "", 0},
        {"no NAND", 1, false, 0x8001, 0, 2, 0, 0, {"readAPIVersion", "readDeviceParameter(82)"}, "", "", 0},
        {"no EEPROM", 1, false, 0x8001, 0, 0, 1, 0, all, "N1.2", "", 0},
        {"production", 1, true, 0x8001, 1, 1, 1, 1, {}, "", "", 0},
        {"type without reads", 1, false, 0x8003, 1, 1, 1, 1, {}, "", "", 0},
        {"disconnected", 5, false, 0x8001, 0, 0, 0, 5, {}, "", "", 1},
        {"scanner", 3, false, 0x8001, 0, 0, 0, 3, {}, "", "", 0},
        {"reads failed", 0, false, 0x8001, 0, 0, 0, 0, {}, "", "", 0},
    };
    for (const ReportCase& c : cases) {
        ReleaseManager manager;
        manager.apiAnswer = c.apiAnswer;
        manager.itemAnswers = {{82, c.nandAnswer}, {81, c.eepromAnswer}};
        berthtest::ConnectionUnderTest reporting(QStringLiteral("/dev/null"), c.production, nullptr,
                                                 static_cast<Enum_DeviceType>(c.deviceType));
        auto* pLib = new CBerthLib();
        pLib->library().setItsIBatteryToolManager(&manager);
        reporting.adoptBerthLib(pLib);
        reporting.setConnectionInProgress(true);
        QSignalSpy emitted(&reporting, &CBerthConnection::sig_berthTarnDeviceStatusReported);
        QSignalSpy unregistered(&reporting, &CBerthConnection::sig_unregisterConnection);

        reporting.handleTarnDeviceStatus(c.status);
        ASSERT_EQ(emitted.count(), 1) << c.name;
        EXPECT_EQ(emitted.at(0).at(0).toInt(), c.emitted) << c.name;
        EXPECT_EQ(manager.calls, c.calls) << c.name;
        EXPECT_EQ(reporting.nandRelease(), QString::fromLatin1(c.nand)) << c.name;
        EXPECT_EQ(reporting.eepromRelease(), QString::fromLatin1(c.eeprom)) << c.name;
        EXPECT_EQ(unregistered.count(), c.unregisters) << c.name;
        EXPECT_FALSE(reporting.isConnectionInProgress()) << c.name;
    }
}

TEST_F(ConnectionStatusTest, RestartOfALinkThatNeverRanStartsItAndGivesUpAtTheSixthCheck)
{
    QSignalSpy disconnected(&connection, &CBerthConnection::sig_toolDisconnected);
    QSignalSpy reported(&connection, &CBerthConnection::sig_berthTarnDeviceStatusReported);
    QElapsedTimer clock;
    clock.start();
    connection.restartBerthConnection(0);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return disconnected.count() > 0; }, kWaitMs));
    const qint64 elapsed = clock.elapsed();
    EXPECT_GE(elapsed, kFirstCheckMs + 5 * kRepeatCheckMs);
    EXPECT_TRUE(connection.isRunning());
    EXPECT_TRUE(log.contains("() - not running yet"));

    // No check after giving up: a check armed by then has had its turn.
    ASSERT_TRUE(earlierTimersFired(kFirstCheckMs, kWaitMs));
    EXPECT_EQ(checks(), 6);
    EXPECT_EQ(disconnected.count(), 1);
    ASSERT_EQ(reported.count(), 1);
    EXPECT_EQ(reported.at(0).at(0).toInt(), 5);
}

TEST_F(ConnectionStatusTest, RestartOfARunningLinkWithoutToolRegistersItAgainAfterTheDelay)
{
    startIdle();
    connection.setRestartPending(true);
    QSignalSpy reconnect(&connection, &CBerthConnection::sig_connectSerialPort);
    QSignalSpy registered(&connection, &CBerthConnection::sig_registerConnection);
    QSignalSpy disconnected(&connection, &CBerthConnection::sig_toolDisconnected);
    connection.restartBerthConnection(200);
    EXPECT_FALSE(connection.isRestartPending());
    EXPECT_EQ(reconnect.count(), 1);
    EXPECT_EQ(registered.count(), 0);
    EXPECT_TRUE(log.contains("() - already running and not connected"));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return registered.count() == 1; }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return disconnected.count() == 1; }, kWaitMs));
    EXPECT_EQ(checks(), 6);
}

TEST_F(ConnectionStatusTest, RestartOfAConnectedLinkUnregistersItAndOneCheckFindsTheTool)
{
    startIdle();
    connection.berthLib()->reportTarnDeviceStatus(TarnDeviceManagerSpecificationPkg::Enum_DeviceStatusType(1),
                                                  OMString(""));
    ASSERT_TRUE(connection.IsConnected());
    QSignalSpy unregistered(&connection, &CBerthConnection::sig_unregisterConnection);
    QSignalSpy disconnected(&connection, &CBerthConnection::sig_toolDisconnected);
    connection.restartBerthConnection(0);
    EXPECT_TRUE(connection.isRestartPending());
    EXPECT_EQ(unregistered.count(), 1);
    EXPECT_TRUE(connection.nandRelease().isEmpty());
    EXPECT_TRUE(log.contains("() - already running and connected"));

    ASSERT_TRUE(QTest::qWaitFor([&]() { return checks() == 1; }, kWaitMs));
    ASSERT_TRUE(earlierTimersFired(kFirstCheckMs, kWaitMs));
    EXPECT_EQ(checks(), 1);
    EXPECT_EQ(disconnected.count(), 0);
}

class ConnectionStatusStationTest : public berthtest::BatteryToolStationTestBase {
protected:
    LogLevelScope level{Loggable::DEBUG1};
    SessionLogRecords log;
};

// Whether the relay to the discovery carried status.
bool relayedStatus(const QSignalSpy& relayed, int status)
{
    for (const QList<QVariant>& arguments : relayed)
        if (arguments.at(0).toInt() == status)
            return true;
    return false;
}

TEST_F(ConnectionStatusStationTest, RestartOfAConnectedLinkBringsTheToolBackWithItsReads)
{
    berthtest::BerthConnectionStation station(62);
    // The checks at their own pace: the tool has time to come back before they give up.
    BerthTimings::set(BerthTimings::ConnectionCheckFirst, BerthTimings::defaultMs(BerthTimings::ConnectionCheckFirst));
    BerthTimings::set(BerthTimings::ConnectionCheckRepeat,
                      BerthTimings::defaultMs(BerthTimings::ConnectionCheckRepeat));
    ASSERT_TRUE(station.ready());
    CBerthConnection& connection = station.start();
    QSignalSpy relayed(&connection, &CBerthConnection::sig_berthSerialComStatusReported);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return relayedStatus(relayed, 1); }, berthtest::kBatteryToolWaitMs));
    EXPECT_FALSE(connection.nandRelease().isEmpty());
    EXPECT_FALSE(connection.eepromRelease().isEmpty());
    EXPECT_FALSE(connection.isConnectionInProgress());

    relayed.clear();
    QSignalSpy disconnected(&connection, &CBerthConnection::sig_toolDisconnected);
    connection.restartBerthConnection(5000);
    EXPECT_TRUE(connection.isRestartPending());
    EXPECT_TRUE(connection.nandRelease().isEmpty());
    // The tool's disconnection registers the link again; the tool comes back through the reads.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return relayedStatus(relayed, 1); }, berthtest::kBatteryToolWaitMs));
    EXPECT_EQ(relayed.last().at(0).toInt(), 1);
    EXPECT_FALSE(connection.isRestartPending());
    EXPECT_FALSE(connection.nandRelease().isEmpty());
    // The check under way finds the tool and arms no other: once it has had its turn, a check armed after it would
    // have had its turn too, and none came.
    const int first = BerthTimings::ms(BerthTimings::ConnectionCheckFirst);
    const int repeat = BerthTimings::ms(BerthTimings::ConnectionCheckRepeat);
    ASSERT_TRUE(earlierTimersFired(std::max(first, repeat), berthtest::kBatteryToolWaitMs));
    const int checks = checksIn(log);
    ASSERT_TRUE(earlierTimersFired(repeat, berthtest::kBatteryToolWaitMs));
    EXPECT_EQ(checksIn(log), checks) << "the checks go on with the tool back";
    EXPECT_EQ(disconnected.count(), 0);
}

} // namespace connectionstatustest
