// The battery tool through the docking station's library object, over a pty pair against the simulated station:
// the tool's connection reported once and its operations answered through the facade; a second tool with another
// serial number refused (a port conflict reported) while the first stays, and its leaving leaves the first
// connected; the station unplugged in the middle of a long read ends the read with a failure and reports the tool
// gone, and the library object then ends without a hang.
#include "BerthLibStation.h"

#include "results/Curve.h"

#include <QTest>

#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace berthtest {
namespace berthlibstationtest {
namespace {

using TarnDeviceManagerSpecificationPkg::Enum_DEVICE_STATE_TOOL_CONNECT;
using TarnDeviceManagerSpecificationPkg::Enum_DEVICE_STATE_TOOL_DISCONNECT;

const int kVersion = 57;

class BerthLibStationTest : public BatteryToolStationTestBase {};

TEST_F(BerthLibStationTest, AToolConnectsAndIsReportedOnce)
{
    BerthLibStation station(kVersion);
    ASSERT_TRUE(station.connect());
    EXPECT_EQ(std::vector<int>{Enum_DEVICE_STATE_TOOL_CONNECT}, station.recorder().deviceStatuses());
    EXPECT_EQ(std::vector<int>{BerthLibStation::unitIndex}, station.recorder().units());
    uint32_t results = 99;
    EXPECT_EQ(0, station.resultCount(results));
    EXPECT_EQ(0u, results);

    // The link's end reports the tool gone.
    station.close();
    EXPECT_EQ(1, station.recorder().count(Enum_DEVICE_STATE_TOOL_CONNECT));
    EXPECT_EQ(Enum_DEVICE_STATE_TOOL_DISCONNECT, station.recorder().deviceStatuses().back());
}

TEST_F(BerthLibStationTest, ASecondToolIsRefusedAndItsLeavingLeavesTheFirst)
{
    BerthLibStation station(kVersion);
    ASSERT_TRUE(station.connect());
    SimulatedBatteryTool other(kVersion, batteryToolTables());
    ASSERT_TRUE(other.ready());
    other.setSerialNumber("B0002");
    other.dock(station.station(), 2, 0x0203);

    ASSERT_TRUE(QTest::qWaitFor([&]() { return !station.recorder().usrInfos().empty(); }, kBatteryToolWaitMs));
    const std::vector<std::pair<int, std::string>> infos = station.recorder().usrInfos();
    ASSERT_EQ(1u, infos.size());
    EXPECT_EQ(61, infos[0].first);
    EXPECT_NE(std::string::npos, infos[0].second.find("Port conflict with new tool")) << infos[0].second;
    EXPECT_NE(std::string::npos, infos[0].second.find("B0002")) << infos[0].second;
    uint32_t results = 0;
    EXPECT_EQ(0, station.resultCount(results));

    // The refused tool is lifted off (its session ended at the refusal); the first stays connected and answers.
    int lifted = 0;
    for (int address = 3; address < 255; ++address)
        if (station.station().hasDevice(static_cast<uint8_t>(address)))
            lifted += SimulatedBatteryTool::undock(station.station(), static_cast<uint8_t>(address)) ? 1 : 0;
    EXPECT_EQ(1, lifted);
    EXPECT_EQ(0, station.resultCount(results));
    EXPECT_EQ(std::vector<int>{Enum_DEVICE_STATE_TOOL_CONNECT}, station.recorder().deviceStatuses());
}

// The station unplugged while the stack is still setting up the tool just found (after each of the requests of its
// identification and status subscription): the link and the library object end in order
// and the tool is never left reported connected.
TEST_F(BerthLibStationTest, UnpluggingWhileTheToolIsSetUpEndsInOrder)
{
    // Each station is pulled out at its point, and the test goes on with the next while the link ends (each link's
    // end takes the stack's disconnect delay); then each is waited for and checked.
    const std::size_t points[] = {1, 3, 5, 6};
    std::vector<std::unique_ptr<BerthLibStation>> stations;
    for (const std::size_t requests : points) {
        SCOPED_TRACE(requests);
        stations.push_back(std::make_unique<BerthLibStation>(kVersion));
        BerthLibStation& station = *stations.back();
        ASSERT_TRUE(station.start());
        ASSERT_TRUE(
            QTest::qWaitFor([&]() { return station.station().requests().size() >= requests; }, kBatteryToolWaitMs));
        station.pull();
    }
    for (std::size_t i = 0; i < stations.size(); ++i) {
        SCOPED_TRACE(points[i]);
        stations[i]->close();
        const std::vector<int> statuses = stations[i]->recorder().deviceStatuses();
        if (!statuses.empty()) {
            EXPECT_EQ(Enum_DEVICE_STATE_TOOL_DISCONNECT, statuses.back());
        }
    }
}

TEST_F(BerthLibStationTest, UnpluggingDuringALongReadEndsItAndTheToolIsReportedGone)
{
    BerthLibStation station(kVersion, 32);
    std::vector<uint8_t> record(40000, 0xA5);
    record[0] = 0x9C;
    record[1] = 0x40;
    station.tool().addCurve(true, record);
    ASSERT_TRUE(station.connect());
    // When the record's long read is asked, the station is unplugged (its line closes and its port goes): the
    // reply never comes.
    std::atomic<bool> asked{false};
    const uint8_t curveItem = static_cast<uint8_t>(station.tool().number("Curve"));
    station.station().withDevice(2, [&](SimulatedStationDevice& device) {
        auto answer = device.itemHook;
        device.itemHook = [=, &asked](SimulatedStationDevice& self, uint8_t reference, bool written, uint16_t offset,
                                      uint16_t count) {
            if (!written && reference == curveItem && count > 1000)
                asked = true;
            else
                answer(self, reference, written, offset, count);
        };
    });
    RecordingBerthLib& lib = station.lib();
    std::future<int> read = std::async(std::launch::async, [&]() {
        Curve curve;
        return lib.sendReadCurve(true, curve, 0);
    });
    ASSERT_TRUE(QTest::qWaitFor([&]() { return asked.load(); }, kBatteryToolWaitMs));
    station.station().disconnect();
    station.unplug();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return read.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                                kBatteryToolWaitMs));
    EXPECT_NE(0, read.get());
    EXPECT_TRUE(station.waitForStatus(Enum_DEVICE_STATE_TOOL_DISCONNECT, 1));
    // Nothing of the operation is left: the library object goes at once.
    station.close();
}

// The library object closed for a connection that may follow (its connections wait out the tool's reset time, here
// far beyond the bound of that wait), then told during the wait that none follows (the program ends): the
// connections end without the rest of the reset time, within the bound.
TEST_F(BerthLibStationTest, AClosingToldMeanwhileThatNoConnectionFollowsEndsWithoutTheRestOfTheResetTime)
{
    BerthLibStation station(kVersion);
    using berthLib_ImplementationPkg::BerthLibTimings;
    BerthLibTimings::set(BerthLibTimings::DisconnectDelay,
                         10 * berthLib_ImplementationPkg::berthLib::connectionsEndWaitMs);
    ASSERT_TRUE(station.connect());
    RecordingBerthLib& lib = station.lib();
    std::atomic<bool> endsForGood{false};
    std::future<bool> closed = std::async(std::launch::async, [&]() {
        lib.closeConnections(&endsForGood);
        return lib.getItsTarnStack()->areAllConnectionsDeleted();
    });
    // The tool's sessions have closed: the reset time runs.
    ASSERT_TRUE(station.waitForStatus(Enum_DEVICE_STATE_TOOL_DISCONNECT, 1));
    endsForGood = true;
    ASSERT_TRUE(QTest::qWaitFor([&]() { return closed.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                                kBatteryToolWaitMs));
    EXPECT_TRUE(closed.get()) << "the closing gave up its wait for the connections' end";
}

} // namespace
} // namespace berthlibstationtest
} // namespace berthtest
