// The connection's link restart and the connection check that follows it: the checks through the timing table
// until a tool answers or the check gives up with the tool disconnected, and what a restart does to a link that
// never ran, runs without a tool or runs with one.
#include "BerthConnectionFixture.h"
#include "LogLevelScope.h"

#include "../../libKelvo3core/batterytool/SessionLogRecords.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace connectionstatustest {

constexpr int kFirstCheckMs = 300;
constexpr int kRepeatCheckMs = 100;
constexpr int kWaitMs = 20000;

class ConnectionStatusTest : public berthtest::BatteryToolStationTestBase {
protected:
    void SetUp() override
    {
        BatteryToolStationTestBase::SetUp();
        BerthTimings::setConnectionCheckFirstMs(kFirstCheckMs);
        BerthTimings::setConnectionCheckRepeatMs(kRepeatCheckMs);
    }

    int checks() const
    {
        int n = 0;
        for (const SessionLogRecords::Record& record : log.records())
            if (record.text.find("|CBerthConnection::checkBerthConnection()|") != std::string::npos)
                ++n;
        return n;
    }
    // Starts the connection's thread, which idles without the device description folder, and waits for its
    // library object.
    void startIdle()
    {
        connection.start();
        ASSERT_TRUE(QTest::qWaitFor([&]() { return connection.berthLib() != nullptr && connection.isRunning(); }, kWaitMs));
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

    // No check after giving up.
    QTest::qWait(3 * kRepeatCheckMs);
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
    QTest::qWait(3 * kRepeatCheckMs);
    EXPECT_EQ(checks(), 1);
    EXPECT_EQ(disconnected.count(), 0);
}

} // namespace connectionstatustest
