// The battery tool's modes through the docking station's library object, over a pty pair against the simulated
// station: in maintenance mode, a remote-control press ends with one result reported once (the end of the tightening program) and the
// trigger let go at the release; the tool taken to its boot loader and back to its application answers again; a
// firmware load between the two reports its progress up to 100 and its success through the load callbacks and
// leaves exactly the image's bytes in the tool's bank.
#include "BerthLibStation.h"
#include "FirmwareImageFile.h"

#include "batterytool/BatteryToolManagerTarnSession.h"
#include "batterytool/BatteryToolSessionTimings.h"
#include "batterytool/BatteryToolTarnDeviceManager.h"

#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <string>
#include <tuple>
#include <vector>

namespace berthtest {
namespace berthlibstationmodestest {
namespace {

using BatteryToolTarnDeviceManagerImplementationPkg::BatteryToolManagerTarnSession;
using TarnDeviceManagerSpecificationPkg::Enum_FIX_ADDRESS_BATTERY_TOOL;
using TarnDeviceManagerSpecificationPkg::Enum_FixAddressType;

const int kVersion = 57;
// The end of the tightening program, as the session reports a produced result.
const auto kTighteningProgramEnd = static_cast<Enum_TighteningStatus>(12);
// The tool's model and variant as its boot loader gives them, and the bank its image goes to.
const uint16_t kModel = 7;
const uint16_t kVariant = 1;
const uint8_t kBank = 1;

class BerthLibStationModesTest : public BatteryToolStationTestBase {};

int toBoot(BerthLibStation& station)
{
    const Enum_FixAddressType address = Enum_FIX_ADDRESS_BATTERY_TOOL;
    return station.call([&](RecordingBerthLib& lib) { return lib.sendGoToBootMode(address); });
}

int toApplication(BerthLibStation& station)
{
    const Enum_FixAddressType address = Enum_FIX_ADDRESS_BATTERY_TOOL;
    return station.call([&](RecordingBerthLib& lib) { return lib.sendGoToAppMode(address); });
}

TEST_F(BerthLibStationModesTest, ARemotePressEndsWithOneResultReportedOnce)
{
    BerthLibStation station(kVersion);
    Result tightening;
    prepareRemotePress(station.tool(), kVersion, tightening);
    ASSERT_TRUE(station.connect());
    // Remote control is offered in the maintenance mode that holds the tool's own controls (here without live
    // results: the result is a stored one).
    const OMList<Enum_BTMaintenanceService> services = remoteControlServices();
    ASSERT_EQ(0, station.call([&](RecordingBerthLib& lib) { return lib.enterMaintenanceMode(services, false); }));

    ASSERT_EQ(0, station.call([](RecordingBerthLib& lib) { return lib.sendRemoteControlPressTrigger(); }));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return station.recorder().count(kTighteningProgramEnd, true) >= 1; },
                                kBatteryToolWaitMs));
    EXPECT_EQ(1, station.tool().remotePresses());
    ASSERT_EQ(0, station.call([](RecordingBerthLib& lib) { return lib.sendRemoteControlUnpressTrigger(); }));
    EXPECT_FALSE(station.tool().triggerHeld());
    uint32_t results = 0;
    ASSERT_EQ(0, station.resultCount(results));
    EXPECT_EQ(1u, results);
    // The wait ended with the result: later checks (every 700 ms while waiting) would report it again. An idle
    // watch checks no more, and with the station closed whatever was under way has come.
    const BatteryToolManagerTarnSession* session
        = station.lib().getItsBatteryToolTarnDeviceManager()->getItsBatteryToolManagerTarnSession();
    ASSERT_NE(session, nullptr);
    EXPECT_TRUE(
        QTest::qWaitFor([&]() { return session->getResultWatchState() == BatteryToolManagerTarnSession::watchIdle; },
                        kBatteryToolWaitMs))
        << "the watch goes on after the result";
    station.close();
    EXPECT_EQ(1, station.recorder().count(kTighteningProgramEnd, true));
    EXPECT_EQ(1, station.tool().remotePresses());
}

// Interface-version reads while the result watch checks the result count on every poll (and presses again, no
// result coming): each read replaces the frame adapter, and the watch goes on with the one it holds.
TEST_F(BerthLibStationModesTest, VersionReadsWhileTheResultWatchPollsLeaveItAnAdapter)
{
    BatteryToolTarnDeviceManagerImplementationPkg::BatteryToolSessionTimings::ScopedFast fast{2};
    BerthLibStation station(kVersion);
    ASSERT_TRUE(station.connect());
    const OMList<Enum_BTMaintenanceService> services = remoteControlServices();
    ASSERT_EQ(0, station.call([&](RecordingBerthLib& lib) { return lib.enterMaintenanceMode(services, false); }));
    ASSERT_EQ(0, station.call([](RecordingBerthLib& lib) { return lib.sendRemoteControlPressTrigger(); }));

    const std::size_t modesBefore = station.tool().writesOf("Mode").size();
    for (int read = 0; read < 10; ++read) {
        OMString apiVersion;
        OMString versionByte;
        ASSERT_EQ(
            0, station.call([&](RecordingBerthLib& lib) { return lib.sendReadAPIVersion(apiVersion, versionByte); }));
        EXPECT_STREQ("57", apiVersion.c_str());
    }
    // The watch kept polling meanwhile, and stops with the release: a check under way when it comes presses no
    // more, so the tool is let go and was pressed once.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return station.tool().writesOf("Mode").size() > modesBefore + 2; },
                                kBatteryToolWaitMs));
    ASSERT_EQ(0, station.call([](RecordingBerthLib& lib) { return lib.sendRemoteControlUnpressTrigger(); }));
    EXPECT_FALSE(station.tool().triggerHeld());
    EXPECT_EQ(1, station.tool().remotePresses());
}

// Unplugged while the result watch waits for the tool's answer to its result-count read: the watch's read ends
// before the stack session goes, and the tool is reported gone.
TEST_F(BerthLibStationModesTest, UnpluggingWhileTheResultWatchReadsEndsInOrder)
{
    BerthLibStation station(kVersion);
    ASSERT_TRUE(station.connect());
    const OMList<Enum_BTMaintenanceService> services = remoteControlServices();
    ASSERT_EQ(0, station.call([&](RecordingBerthLib& lib) { return lib.enterMaintenanceMode(services, false); }));
    ASSERT_EQ(0, station.call([](RecordingBerthLib& lib) { return lib.sendRemoteControlPressTrigger(); }));

    // From now on the tool leaves the result count unanswered: the watch's next check waits for it.
    const uint8_t resultCountReference = 158;
    std::atomic<bool> asked{false};
    station.station().withDevice(2, [&](SimulatedStationDevice& device) {
        device.requestHook = [&](SimulatedStationDevice&, uint8_t, uint8_t key, const std::vector<uint16_t>&,
                                 SimulatedStationDevice::Answer& answer) {
            if (key != resultCountReference)
                return false;
            asked = true;
            answer.kind = SimulatedStationDevice::Answer::none;
            return true;
        };
    });
    ASSERT_TRUE(QTest::qWaitFor([&]() { return asked.load(); }, kBatteryToolWaitMs));
    station.close();
    EXPECT_EQ(TarnDeviceManagerSpecificationPkg::Enum_DEVICE_STATE_TOOL_DISCONNECT,
              station.recorder().deviceStatuses().back());
}

TEST_F(BerthLibStationModesTest, TheToolGoesToItsBootLoaderAndBack)
{
    BerthLibStation station(kVersion);
    ASSERT_TRUE(station.connect());
    ASSERT_EQ(0, toBoot(station));
    EXPECT_TRUE(station.station().device(2).inBoot);
    ASSERT_EQ(0, toApplication(station));
    EXPECT_FALSE(station.station().device(2).inBoot);
    uint32_t results = 99;
    ASSERT_TRUE(QTest::qWaitFor([&]() { return station.resultCount(results) == 0; }, kBatteryToolWaitMs));
    EXPECT_EQ(0u, results);
}

// Unplugged right after the tool is back in its application, while the stack and the manager set it up again:
// the link and the library object end in order.
TEST_F(BerthLibStationModesTest, UnpluggingWhileTheToolIsSetUpAfterItsBootEndsInOrder)
{
    BerthLibStation station(kVersion);
    ASSERT_TRUE(station.connect());
    ASSERT_EQ(0, toBoot(station));
    ASSERT_EQ(0, toApplication(station));
    station.close();
    EXPECT_EQ(TarnDeviceManagerSpecificationPkg::Enum_DEVICE_STATE_TOOL_DISCONNECT,
              station.recorder().deviceStatuses().back());
}

TEST_F(BerthLibStationModesTest, AFirmwareLoadReportsItsProgressAndSuccess)
{
    BerthLibStation station(kVersion);
    station.station().withDevice(2, [](SimulatedStationDevice& device) {
        device.syncOptions = 0x0020;
        device.modelWord1 = kModel;
        device.modelWord2 = kVariant;
        device.banks[kBank] = {{0x1000, 0xAA}};
    });
    QTemporaryDir dir;
    firmwareload::BankBytes expected;
    const std::string path = firmwareload::writeFile(
        dir,
        {firmwareload::image(9, 3, 2, 4, 0x50), firmwareload::image(kModel, kVariant, kBank, 20, 0x11, &expected)});
    ASSERT_TRUE(station.connect());
    ASSERT_EQ(0, toBoot(station));
    const Enum_FixAddressType address = Enum_FIX_ADDRESS_BATTERY_TOOL;
    ASSERT_EQ(0, station.call([&](RecordingBerthLib& lib) { return lib.sendLoadTMAFile(OMString(path), address); }));
    auto ended = [&]() {
        for (const RecordingBerthLib::TMAReport& report : station.lib().tmaReports())
            if (std::get<0>(report) != TarnDeviceManagerSpecificationPkg::Enum_TMA_STATUS_PROGRESS)
                return true;
        return false;
    };
    ASSERT_TRUE(QTest::qWaitFor(ended, kBatteryToolWaitMs));
    const std::vector<RecordingBerthLib::TMAReport> reports = station.lib().tmaReports();
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(TarnDeviceManagerSpecificationPkg::Enum_TMA_STATUS_SUCCESS, std::get<0>(reports.back()));
    unsigned last = 0;
    for (std::size_t i = 0; i + 1 < reports.size(); ++i) {
        EXPECT_EQ(TarnDeviceManagerSpecificationPkg::Enum_TMA_STATUS_PROGRESS, std::get<0>(reports[i]));
        EXPECT_GE(std::get<1>(reports[i]), last);
        last = std::get<1>(reports[i]);
    }
    EXPECT_EQ(100u, last);
    EXPECT_EQ(expected, station.station().device(2).banks.at(kBank));

    ASSERT_EQ(0, toApplication(station));
    EXPECT_FALSE(station.station().device(2).inBoot);
}

} // namespace
} // namespace berthlibstationmodestest
} // namespace berthtest
