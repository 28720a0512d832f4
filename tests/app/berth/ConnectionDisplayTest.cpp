// The connection's display, remote-control, tuning-diagnostic and device-parameter operations: over a scripted
// library object (retries, results, texts kept, the write that drops the stack's connections, no library object,
// log lines) and over the simulated station (remote control only in the maintenance mode that allows it).
#include "BerthConnectionFixture.h"
#include "LogCapture.h"
#include "LogLevelScope.h"
#include "ScriptedBerthLib.h"

#include "berth/BerthTimings.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace connectiondisplaytest {

using berthtest::ConnectionUnderTest;
using berthtest::ScriptedBerthLib;

class ConnectionDisplayTest : public ::testing::Test {
protected:
    // The connection takes over the scripted object and the fixture never deletes it; the raw
    // pointer is kept to script answers and read the calls, and is good only as long as the
    // connection holds the object.
    void SetUp() override { pLib = connection.adoptLibrary(new ScriptedBerthLib); }

    // Calls of one kind made so far.
    int calls(const std::string& sWhat) const
    {
        // Whole entries are compared, so "tuningLogs" does not count a "tuningLogsErased" call.
        return static_cast<int>(std::count(pLib->itsCalls.begin(), pLib->itsCalls.end(), sWhat));
    }

    // The resource folder and the warning presenter are declared before the connection, so they
    // exist when it is built and outlive it when the fixture is torn down.
    berthtest::ResourceFolderScope resources;
    berthtest::RecordingWarningPresenter presenter;
    ConnectionUnderTest connection;
    ScriptedBerthLib* pLib = nullptr;
};

TEST_F(ConnectionDisplayTest, TriggerPressIsTriedSevenTimesWithTheRetryWaitBetween)
{
    // The statuses answer the first presses in order and iStatusAfter answers those that follow.
    // With {4, 1} and then 0, two presses fail and the third succeeds, which makes three presses
    // and result 0.
    struct Case {
        std::deque<int> statuses;
        int iStatusAfter;
        int iDelayMs;
        int iPresses;
        int iResult;
    };
    const int iRetryMs = 40;
    const std::vector<Case> cases = {
        {{4, 1}, 0, 0, 3, 0},
        {{}, 4, 60, 7, 4},
        {{}, 0, 0, 1, 0},
    };
    BerthTimings::ScopedFast fast(1);
    // The retry wait gets its own value after the fast timings are in place, because the elapsed
    // time below can only be checked against a wait long enough to measure.
    BerthTimings::set(BerthTimings::TriggerPressRetryWait, iRetryMs);
    for (const Case& c : cases) {
        pLib->itsCalls.clear();
        pLib->script(c.statuses, c.iStatusAfter);
        QElapsedTimer elapsed;
        elapsed.start();
        EXPECT_EQ(connection.sendRemoteControlPressTrigger(c.iDelayMs), c.iResult);
        EXPECT_EQ(calls("press"), c.iPresses);
        // The delay, and one retry wait after every failed press (the seventh included).
        const int iFailed = c.iResult == 0 ? c.iPresses - 1 : c.iPresses;
        // A lower bound only, so a slow machine cannot fail it. The first case has two failed
        // presses and needs at least 80 ms; the second has a delay of 60 ms and seven failures, so
        // 60 + 7 * 40 = 340 ms.
        EXPECT_GE(elapsed.elapsed(), c.iDelayMs + iFailed * iRetryMs) << c.iPresses;
    }

    // The release is one call, its status as it came.
    pLib->itsCalls.clear();
    // Status 4 makes a press try again, but the release hands it straight back after a single
    // call.
    pLib->script({4});
    EXPECT_EQ(connection.sendRemoteControlUnpressTrigger(-1), 4);
    EXPECT_EQ(pLib->itsCalls, std::vector<std::string>{"unpress"});
}

TEST_F(ConnectionDisplayTest, MotorAlignResultIsTheFirstSupervisorWordOrMinusOne)
{
    struct Case {
        int iStatus;
        uint32_t uiWord;
        int iResult;
    };
    // A word of 0 after a good read is a result of its own and differs from -1. The case with
    // status 4 and word 77 shows that the word is ignored when the read failed.
    for (const Case& c : {Case{0, 0, 0}, Case{0, 77, 77}, Case{4, 77, -1}, Case{1, 0, -1}}) {
        pLib->script({c.iStatus});
        pLib->itsSupervisorStatus1 = c.uiWord;
        EXPECT_EQ(connection.GetMotorAlignResult(), c.iResult) << c.iStatus << " " << c.uiWord;
    }
    uint32_t uiStatus1 = 0;
    uint32_t uiStatus2 = 0;
    // Unlike the motor align result, this read passes the status on unchanged, and the second word
    // reaches the caller even with status 4.
    pLib->script({4});
    EXPECT_EQ(connection.readSupervisorStatus(uiStatus1, uiStatus2), 4);
    EXPECT_EQ(uiStatus2, 2u);
}

TEST_F(ConnectionDisplayTest, TuningTextsReplaceTheCallersOnlyWhenRead)
{
    // The two escaped bytes are one accented letter in UTF-8. A byte-by-byte conversion would turn
    // them into two characters and fail the comparison.
    pLib->itsTuningText = OMString("r\xC3\xA9glage ok");
    QString sStatus = QStringLiteral("before");
    pLib->script({4});
    EXPECT_FALSE(connection.getStatusAfterMotorTuning(sStatus));
    EXPECT_EQ(sStatus, QStringLiteral("before"));
    pLib->script({0});
    EXPECT_TRUE(connection.getStatusAfterMotorTuning(sStatus));
    EXPECT_EQ(sStatus, QString::fromUtf8("r\xC3\xA9glage ok"));

    QString sLogs = QStringLiteral("before");
    // One status is scripted for two reads: the first, which asks for erasing, fails with 1 and
    // leaves the text alone, and the second succeeds.
    pLib->script({1});
    EXPECT_FALSE(connection.getLogsAfterMotorTuning(true, sLogs));
    EXPECT_EQ(sLogs, QStringLiteral("before"));
    EXPECT_TRUE(connection.getLogsAfterMotorTuning(false, sLogs));
    EXPECT_EQ(sLogs, QString::fromUtf8("r\xC3\xA9glage ok"));
    // The erase flag reaches the manager.
    EXPECT_EQ(calls("tuningLogsErased"), 1);
    EXPECT_EQ(calls("tuningLogs"), 1);
}

TEST_F(ConnectionDisplayTest, OnlyTheWriteOfAllParametersDropsTheStacksConnections)
{
    const auto eType = static_cast<Enum_DeviceType>(0x8005);
    // The answers are used up in call order: 4 goes to the write of all parameters and 0 to the
    // single write, and each comes back as it was given.
    pLib->script({4, 0});
    EXPECT_EQ(connection.writeAllDeviceParameters(eType, OMString("a=1")), 4);
    EXPECT_EQ(connection.writeDeviceParameter(eType, static_cast<Enum_DeviceParameterId>(29), OMString("7")), 0);
    // The write of all parameters uses the library call that also drops the connections, here even
    // with status 4, while the single write uses the plain one.
    EXPECT_EQ(pLib->itsCalls, (std::vector<std::string>{"writeAllThenDrop", "writeOne"}));
    EXPECT_EQ(pLib->itsWritten, "7");
}

TEST_F(ConnectionDisplayTest, LogLinesBeginWithTheShortFunctionName)
{
    // The log level and the capture have to be in place before the first operation, since the
    // checks at the end read what the three calls logged.
    LogLevelScope level(Loggable::DEBUG1);
    BerthTimings::ScopedFast fast(1);
    LogCapture log;
    // With no statuses listed, 4 answers every press, so the operation ends in its error line.
    pLib->script({}, 4);
    connection.sendRemoteControlPressTrigger(0);
    pLib->script({1});
    RhpBoolean bWireless = false;
    connection.sendGetWirelessMode(bWireless);
    QString sStatus;
    connection.getStatusAfterMotorTuning(sStatus);
    EXPECT_TRUE(log.contains("|CBerthConnection::sendRemoteControlPressTrigger()| error: 4")) << log.text();
    EXPECT_TRUE(log.contains("|CBerthConnection::sendGetWirelessMode()|: error: ")) << log.text();
    EXPECT_TRUE(log.contains("|CBerthConnection::getStatusAfterMotorTuning()|begin")) << log.text();
}

TEST(ConnectionDisplayWithoutLibrary, EveryOperationAnswersItsFailureAndCallsNothing)
{
    berthtest::ResourceFolderScope resources;
    berthtest::RecordingWarningPresenter presenter;
    // No library object is adopted here, which is the state every operation below has to survive.
    ConnectionUnderTest connection;
    BerthTimings::ScopedFast fast(1);
    // These variables serve as output arguments for several operations at once. Their values do
    // not matter, apart from sQText, which must come out unchanged.
    RhpBoolean b = false;
    RhpPositive uiValue = 0;
    RhpInteger iValue = 0;
    uint32_t uiWord = 0;
    OMString sText;
    QString sQText = QStringLiteral("kept");
    Enum_BTRemoteControlMode eMode = Enum_BT_REMOTE_CONTROL_TIGHTENING;
    const auto eType = static_cast<Enum_DeviceType>(0x8005);
    const auto eId = static_cast<Enum_DeviceParameterId>(29);
    // The operations are held as functions returning int, so their results can be compared in one
    // loop; nothing runs until that loop calls them. The name beside each one tells which
    // operation failed.
    const std::vector<std::pair<const char*, std::function<int()>>> statusOperations = {
        {"buttons", [&] { return connection.readDisplayButtonsStatus(b, b, b, b, b, b, b); }},
        {"screen", [&] { return connection.selectScreenTestImage(3); }},
        {"mode", [&] { return connection.sendRemoteControlSelectMode(eMode); }},
        {"press", [&] { return connection.sendRemoteControlPressTrigger(0); }},
        {"unpress", [&] { return connection.sendRemoteControlUnpressTrigger(0); }},
        {"gyro", [&] { return connection.sendStartGyroCalibration(); }},
        {"adc", [&] { return connection.sendReadADCDriver3(iValue, iValue); }},
        {"supervisor", [&] { return connection.readSupervisorStatus(uiWord, uiWord); }},
        {"setWireless", [&] { return connection.sendSetWirelessMode(true); }},
        {"getWireless", [&] { return connection.sendGetWirelessMode(b); }},
        {"readAll", [&] { return connection.readAllDeviceParameters(eType, sText, false); }},
        {"readOne", [&] { return connection.readDeviceParameter(eType, eId, sText); }},
        {"writeAll", [&] { return connection.writeAllDeviceParameters(eType, sText); }},
        {"writeOne", [&] { return connection.writeDeviceParameter(eType, eId, sText); }},
        {"speed", [&] { return connection.sendSetCommunicationSpeed(Enum_BT_COMM_INFO_BOOT_LOADER_VERSION); }},
        {"sync", [&] { return connection.sendInitSynchronisation(); }},
        {"checkTask", [&] { return connection.sendCheckTask(static_cast<Enum_FixAddressType>(2), 1); }},
    };
    for (const auto& [sWhat, operation] : statusOperations)
        EXPECT_EQ(operation(), DEVICE_RW_FAILED) << sWhat;
    // Operations that answer with a number or a flag have failure values of their own: -1 and
    // false in place of DEVICE_RW_FAILED.
    EXPECT_EQ(connection.GetMotorAlignResult(), -1);
    EXPECT_EQ(connection.GetIdentifier(sText), -1);
    EXPECT_FALSE(connection.getStatusAfterMotorTuning(sQText));
    EXPECT_FALSE(connection.getLogsAfterMotorTuning(true, sQText));
    EXPECT_EQ(sQText, QStringLiteral("kept"));
    EXPECT_FALSE(connection.readTransducerTorque(uiValue, uiValue));
    EXPECT_FALSE(connection.CheckDisplayBoard());
    // Starts at false so that the true expected afterwards must come from the call: without a
    // library object the boot-loader version counts as unread, not merely as unfit.
    bool bUnread = false;
    EXPECT_FALSE(connection.CheckBootLoader(bUnread));
    EXPECT_TRUE(bUnread);
}

// Over the simulated station: the tool takes remote control only in the maintenance mode that allows it.
class ConnectionRemoteControlTest : public berthtest::BatteryToolStationTestBase {};

TEST_F(ConnectionRemoteControlTest, TheTriggerIsPressedOnlyInTheMaintenanceModeThatAllowsIt)
{
    berthtest::BerthConnectionStation station(62);
    ASSERT_TRUE(station.ready());
    // The simulated tool gets its status before the connection starts, so it is ready to run from
    // the first exchange on.
    station.tool().setStatus(SimulatedBatteryTool::statusReadyToRun);
    ConnectionUnderTest& connection = station.start();
    ASSERT_TRUE(station.waitForToolIdentified());
    // Keeps the retries of the refused press below short.
    BerthTimings::set(BerthTimings::TriggerPressRetryWait, 1);

    // Outside the maintenance mode the press fails, and the count shows that the tool never acted
    // on it.
    EXPECT_EQ(connection.sendRemoteControlPressTrigger(0), DEVICE_RW_FAILED);
    EXPECT_EQ(station.tool().remotePresses(), 0);

    const OMList<Enum_BTMaintenanceService> services = berthtest::remoteControlServices();
    // The mode is entered through the library object directly, with the services that remote
    // control needs; the same press then succeeds.
    ASSERT_EQ(connection.berthLib()->library().enterMaintenanceMode(services, false), 0);

    EXPECT_EQ(connection.sendRemoteControlPressTrigger(0), DEVICE_RW_OK);
    // qWaitFor() keeps the event loop running while it polls the tool's count, so the check does
    // not rely on the tool having acted by the time the call returns.
    EXPECT_TRUE(QTest::qWaitFor([&]() { return station.tool().remotePresses() == 1; }, berthtest::kBatteryToolWaitMs));
    EXPECT_EQ(connection.sendRemoteControlUnpressTrigger(0), DEVICE_RW_OK);
    EXPECT_TRUE(QTest::qWaitFor([&]() { return !station.tool().triggerHeld(); }, berthtest::kBatteryToolWaitMs));
    // The result watch's checks press again while the trigger is held; none comes after the release.
    EXPECT_EQ(connection.berthLib()->library().exitMaintenanceMode(), 0);
    EXPECT_FALSE(station.tool().triggerHeld());
    EXPECT_EQ(station.tool().remotePresses(), 1);
}

} // namespace connectiondisplaytest
