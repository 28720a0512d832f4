// The battery tool's side of what its manager reads and drives, over a pty pair with the real stack and the real
// session against the simulated station: status words (triggers, battery bands falling and charging, tightening
// bits) and the supervisor status as the session reads them and as the stack notifies them, a remote-control press
// that stores one result, a second tool with another serial number docked and undocked while the first stays, and
// the boot loader entered and left by the stack's boot requests.
#include "BatteryToolStation.h"
#include "BatteryToolStationSession.h"

#include "BTRecordBytes.h"
#include "BTRecordWriter.h"
#include "BTSeedModel.h"

#include "batterytool/BatteryToolManagerTarnSession.h"
#include "batterytool/BatteryToolSessionTimings.h"
#include "results/Result.h"
#include "tarn/OctetData.h"
#include "tarn/TarnSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace berthtest {
namespace batterytoolstationstatustest {

using BatteryToolTarnDeviceManagerImplementationPkg::BatteryToolSessionTimings;
using TarnStackSpecificationPkg::ITarnSession;

const int kVersion = 57;

class BatteryToolStationStatusTest : public BatteryToolStationTestBase {
protected:
    BatteryToolSessionTimings::ScopedFast fast{1};
};

TEST_F(BatteryToolStationStatusTest, StatusWordsAreReadAsSetAndNotifiedByTheStack)
{
    using T = SimulatedBatteryTool;
    BatteryToolStation station(kVersion);
    ASSERT_TRUE(station.connect());
    SessionOnStation session(station);
    ASSERT_TRUE(session.identified());

    // Triggers and the communication error; the battery falling band by band, then charging; a tightening
    // running, then finished and the tool ready again.
    const std::vector<uint16_t> words{
        T::statusMainTrigger | T::statusFrontTrigger,
        T::statusDirectionTrigger | T::statusCommunicationError,
        T::batteryThreeQuarters,
        T::batteryHalf,
        T::batteryEmpty,
        T::batteryHalf,
        T::batteryFull,
        T::statusMainTrigger | T::statusTighteningRunning | T::statusToolRunning,
        T::statusTighteningOk | T::statusTighteningEvent | T::statusReadyToRun,
    };
    for (uint16_t word : words) {
        SCOPED_TRACE(word);
        station.tool().setStatus(word);
        EXPECT_EQ(word, session.deviceStatus());
        const std::size_t before = station.statuses().size();
        ASSERT_TRUE(station.tool().sendStatus(station.station(), 2));
        ASSERT_TRUE(QTest::qWaitFor([&]() { return station.statuses().size() > before; }, kBatteryToolWaitMs));
        EXPECT_EQ(word, station.statuses().back());
    }
    EXPECT_FALSE(station.tool().sendStatus(station.station(), 9));

    // The battery band alone leaves the other bits; the station's attention bit is never the tool's.
    station.tool().setStatus(T::statusMainTrigger | T::batteryEmpty | SimulatedStationDevice::statusAttention);
    station.tool().setBatteryBand(T::batteryThreeQuarters);
    EXPECT_EQ(T::statusMainTrigger | T::batteryThreeQuarters, session.deviceStatus());
    EXPECT_FALSE(session.call([](StationSession& s) { return s.isTighteningRunning(); }));
    station.tool().setStatus(T::statusTighteningRunning | T::statusReadyToRun);
    EXPECT_TRUE(session.call([](StationSession& s) { return s.isTighteningRunning(); }));
    EXPECT_TRUE(session.call([](StationSession& s) { return s.isToolReadyToRun(); }));

    // The supervisor status: calibration running (0x10) and the second value's thirteen bits.
    station.tool().setSupervisorStatus(0x00020010u, 0xF234);
    uint32_t value1 = 0, value2 = 0;
    ASSERT_EQ(0, session.call([&](StationSession& s) { return s.readSupervisorStatus(value1, value2); }));
    EXPECT_EQ(0x00020010u, value1);
    EXPECT_EQ(0x1234u, value2);
    EXPECT_TRUE(session.call([](StationSession& s) { return s.isCalibrationRunning(); }));
    EXPECT_FALSE(session.call([](StationSession& s) { return s.isFormatNANDneeded(); }));
}

TEST_F(BatteryToolStationStatusTest, ARemotePressStoresOneResultAndHoldsTheTriggerUntilItsRelease)
{
    BatteryToolStation station(kVersion);
    Result tightening;
    prepareRemotePress(station.tool(), kVersion, tightening);
    ASSERT_TRUE(station.connect());
    SessionOnStation session(station);
    ASSERT_TRUE(session.identified());
    ASSERT_EQ(0u, session.resultCount());

    // The press stores the result; pressing again while the trigger is held stores none.
    for (int press = 0; press < 2; ++press)
        ASSERT_EQ(0, session.call([](StationSession& s) { return s.remoteControlPressTrigger(); }));
    EXPECT_EQ(1u, session.resultCount());
    EXPECT_EQ(1, station.tool().remotePresses());
    EXPECT_TRUE(station.tool().triggerHeld());
    EXPECT_EQ(SimulatedBatteryTool::statusReadyToRun | SimulatedBatteryTool::statusMainTrigger, session.deviceStatus());
    Result read;
    uint32_t corrupted = 7;
    ASSERT_EQ(0, session.call([&](StationSession& s) { return s.readResult(read, corrupted, 0u); }));
    EXPECT_EQ(0u, corrupted);
    EXPECT_EQ(tightening.getTypeResult(), read.getTypeResult());
    EXPECT_EQ(tightening.getNbTightCodes(), read.getNbTightCodes());

    // The release lets the trigger go; the next press is a new tightening.
    ASSERT_EQ(0, session.call([](StationSession& s) { return s.remoteControlUnpressTrigger(); }));
    EXPECT_FALSE(station.tool().triggerHeld());
    EXPECT_EQ(SimulatedBatteryTool::statusReadyToRun, session.deviceStatus());
    ASSERT_EQ(0, session.call([](StationSession& s) { return s.remoteControlPressTrigger(); }));
    EXPECT_EQ(2u, session.resultCount());
    const std::vector<SimulatedBatteryTool::Write> modes = station.tool().writesOf("Mode");
    ASSERT_EQ(4u, modes.size());
    EXPECT_EQ(SimulatedBatteryTool::remoteControlStart, modes[2].words[0]);
    EXPECT_EQ(0, modes[2].words[1]);
}

TEST_F(BatteryToolStationStatusTest, ASecondToolDocksAndLeavesWhileTheFirstStays)
{
    BatteryToolStation station(kVersion);
    station.tool().setSerialNumber("A0001");
    ASSERT_TRUE(station.connect());
    ITarnSession* first = station.session();
    SessionOnStation firstSession(station, first);
    ASSERT_TRUE(firstSession.identified());
    EXPECT_EQ("A0001", firstSession.serial());

    SimulatedBatteryTool other(kVersion, batteryToolTables());
    other.setSerialNumber("B0002");
    other.dock(station.station(), 2, 0x0203);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return station.sessions().size() == 2; }, kBatteryToolWaitMs));
    ITarnSession* second = station.sessions()[1];
    EXPECT_EQ(0x8001, second->getDeviceType());
    EXPECT_EQ(0x0102, first->getTarnSession()->getDeviceId());
    EXPECT_EQ(0x0203, second->getTarnSession()->getDeviceId());
    // The stack's poll of a docked tool, shortened here, sees it leave.
    second->getTarnSession()->setPollPeriod(300);
    second->startDevicePoll();
    {
        SessionOnStation secondSession(station, second);
        ASSERT_TRUE(secondSession.identified());
        EXPECT_EQ("B0002", secondSession.serial());
    }
    EXPECT_EQ(first, station.session());
    EXPECT_EQ("A0001", firstSession.serial());

    // Lifted off: the stack drops its session only; the first tool answers on.
    const uint8_t address = static_cast<uint8_t>(second->getAddress());
    ASSERT_TRUE(SimulatedBatteryTool::undock(station.station(), address));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !station.droppedSessions().empty(); }, kBatteryToolWaitMs));
    EXPECT_EQ(std::vector<ITarnSession*>{second}, station.droppedSessions());
    EXPECT_FALSE(station.disconnected());
    EXPECT_EQ(first, station.session());
    station.tool().setStatus(SimulatedBatteryTool::batteryHalf);
    EXPECT_EQ(SimulatedBatteryTool::batteryHalf, firstSession.deviceStatus());
    EXPECT_FALSE(SimulatedBatteryTool::undock(station.station(), 9));
}

// A docked tool's session is polled only from startDevicePoll on, which nothing but its user calls: lifted off
// before, it stays until the poll starts, and the first poll then finds it gone.
TEST_F(BatteryToolStationStatusTest, ADockedToolLiftedOffIsSeenGoneOnceItsPollStarts)
{
    BatteryToolStation station(kVersion);
    ASSERT_TRUE(station.connect());
    SimulatedBatteryTool other(kVersion, batteryToolTables());
    other.dock(station.station(), 2, 0x0203);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return station.sessions().size() == 2; }, kBatteryToolWaitMs));
    ITarnSession* second = station.sessions()[1];
    second->getTarnSession()->setPollPeriod(100);
    ASSERT_TRUE(SimulatedBatteryTool::undock(station.station(), static_cast<uint8_t>(second->getAddress())));

    const uint8_t address = static_cast<uint8_t>(second->getAddress());
    auto requestsTo = [&]() {
        const std::vector<SimulatedStation::Request> requests = station.station().requests();
        return std::count_if(requests.begin(), requests.end(),
                             [address](const SimulatedStation::Request& r) { return r.destination == address; });
    };
    const auto before = requestsTo();
    QTest::qWait(500);
    EXPECT_TRUE(station.droppedSessions().empty());
    EXPECT_EQ(before, requestsTo());
    second->startDevicePoll();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !station.droppedSessions().empty(); }, kBatteryToolWaitMs));
    EXPECT_EQ(std::vector<ITarnSession*>{second}, station.droppedSessions());
    EXPECT_FALSE(station.disconnected());
}

TEST_F(BatteryToolStationStatusTest, TheToolGoesToItsBootLoaderAndBackByTheStacksBootRequests)
{
    BatteryToolStation station(kVersion);
    ASSERT_TRUE(station.connect());
    ITarnSession* stack = station.session();
    SessionOnStation session(station, stack);
    ASSERT_TRUE(session.identified());
    static_cast<TarnStackImplementationPkg::TarnSession*>(stack)->setBootTimeouts(200, 1000, 1000);

    // With the boot option set, the go-to-boot request is followed by the loader's sync.
    station.managerCall([&]() {
        stack->setBootOptions(1, 0);
        return 0;
    });
    ASSERT_EQ(0, batteryToolCall([&]() { return stack->prepareLoad(2); }));
    EXPECT_TRUE(station.station().device(2).inBoot);
    EXPECT_FALSE(station.station().bootRequests().empty());

    // Back in its application, the tool is given its reset timer and status subscription again.
    const int resetTimers = station.station().countTask(5);
    ASSERT_EQ(0, batteryToolCall([&]() { return stack->completeLoad(2); }));
    EXPECT_FALSE(station.station().device(2).inBoot);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return station.station().countTask(5) > resetTimers; }, kBatteryToolWaitMs));
    station.tool().setStatus(SimulatedBatteryTool::statusReadyToRun);
    EXPECT_EQ(SimulatedBatteryTool::statusReadyToRun, session.deviceStatus());
}

} // namespace batterytoolstationstatustest
} // namespace berthtest
