// Battery tools of several interface versions behind the simulated docking station, over a pty pair with the real
// device stack: each is found as a battery tool, its application version block names its version, its version's
// item table loads on the real stack session and reaches its items; stored records come through the stored-data
// mailbox whole, programs written under a selection are kept; a station gone silent in the middle of a long read
// ends the read with a failure and no hang.
#include "BatteryToolStation.h"

#include "BTRecordBytes.h"
#include "BTRecordWriter.h"
#include "BTSeedModel.h"

#include "results/Curve.h"
#include "results/Result.h"
#include "tarn/AlpRefHandler.h"
#include "tarn/OctetData.h"
#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

namespace berthtest {
namespace batterytoolstationtest {

using AlpRefHandlerImplementationPkg::AlpRefHandler;
namespace {

// The bytes of a stream item as the tool holds them (big-endian words) from what the stack delivers (host words).
std::vector<uint8_t> streamBytes(const OctetData& value)
{
    std::vector<uint8_t> bytes;
    const uint8_t* data = value.getData();
    for (uint32_t i = 0; i + 1 < value.getLength(); i += 2) {
        uint16_t word = 0;
        std::memcpy(&word, data + i, 2);
        bytes.push_back(static_cast<uint8_t>(word >> 8));
        bytes.push_back(static_cast<uint8_t>(word & 0xFF));
    }
    return bytes;
}

OctetData hostWords(const std::vector<uint16_t>& words)
{
    OctetData value;
    value.append(reinterpret_cast<const uint8_t*>(words.data()), static_cast<uint32_t>(words.size() * 2));
    return value;
}

// The item table of the tool's version, loaded on the tool's stack session. Its reads and writes hold the
// manager's lock, as a manager's do: a station gone silent has the stack drop the tool while a read waits for
// its reply, and the stack session, ended at the drop, must not be ended under the read still inside it.
class ToolItems {
public:
    ToolItems(BatteryToolStation& station) : itsStation(station)
    {
        testing::internal::CaptureStdout();
        itsHandler.doInitHandler(station.session(), (batteryToolTables() + "BatteryToolAlpRef_V"
                                                     + std::to_string(station.tool().apiVersion()) + ".xml")
                                                        .c_str());
        testing::internal::GetCapturedStdout();
    }
    ~ToolItems() { itsHandler.shutdown(true); }
    AlpRefHandler& handler() { return itsHandler; }
    uint8_t write(const char* name, const std::vector<uint16_t>& words)
    {
        return itsStation.managerCall(
            [&]() { return itsHandler.doRawWriteReference(name, hostWords(words), 0, 0, 0); });
    }
    uint8_t read(const char* name, std::vector<uint8_t>& bytes, int byteCount = 0)
    {
        OctetData value;
        const uint8_t status = itsStation.managerCall(
            [&]() { return itsHandler.doRawReadReference(name, value, 0, byteCount, 0); });
        bytes = streamBytes(value);
        return status;
    }

private:
    BatteryToolStation& itsStation;
    AlpRefHandler itsHandler;
};

class BatteryToolStationTest : public BatteryToolStationTestBase {};

TEST_F(BatteryToolStationTest, ToolsOfSeveralVersionsAreFoundAndNameTheirVersion)
{
    struct Case {
        int version;
        uint8_t level;
        int resultCountWords;
    } cases[] = {{32, 0x32, 2}, {41, 0x41, 4}, {46, 0x46, 6}, {57, 0x57, 6}, {62, 0x62, 6}};
    // Each version's link is deleted when its checks are done, and the test goes on with the next version while
    // it ends (each takes the stack's disconnect delay); then each end is checked.
    std::vector<std::unique_ptr<BatteryToolStation>> stations;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        stations.push_back(std::make_unique<BatteryToolStation>(c.version, 64));
        BatteryToolStation& station = *stations.back();
        ASSERT_TRUE(station.connect());
        EXPECT_EQ(SimulatedBatteryTool::deviceType, station.deviceType());
        // The block at 201, read straight through the stack session as the session reads it.
        std::vector<uint16_t> block(8, 0xFFFF);
        ASSERT_EQ(0, station.managerCall([&]() { return station.session()->read(201, 0, 8, block.data(), 0); }));
        EXPECT_EQ((std::vector<uint16_t>{4, 5, 0, 0, static_cast<uint16_t>(c.level << 8 | 2), 0, 0, 0}), block);

        ToolItems items(station);
        int words = 0;
        EXPECT_TRUE(items.handler().getNumberOfWord("ResultCount", words));
        EXPECT_EQ(c.resultCountWords, words);
        EXPECT_EQ(station.tool().words("Curve"), 24321);
        // A stream item written and read back by name lands in the tool's item of that number.
        ASSERT_EQ(0, items.write("UserComment", {0x4B65, 0x6C76, 0x6F00}));
        std::vector<uint8_t> comment;
        ASSERT_EQ(0, items.read("UserComment", comment, 6));
        EXPECT_EQ((std::vector<uint8_t>{'K', 'e', 'l', 'v', 'o', 0}), comment);
        EXPECT_EQ(0x4B65,
                  station.station().device(2).item(static_cast<uint8_t>(station.tool().number("UserComment")))[0]);

        station.pull();
    }
    for (std::size_t i = 0; i < stations.size(); ++i) {
        SCOPED_TRACE(cases[i].version);
        BatteryToolStation& station = *stations[i];
        // The link deleted with the tool linked: its sessions are closed and handed back to the manager before
        // the session layer ends, which then ends from its closing state.
        station.close();
        EXPECT_EQ(station.droppedSessions(), station.sessions());
        const std::vector<std::string> texts = station.logTexts();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "SessionLayerEth Terminate from wrong state!"), 0);
        EXPECT_EQ(
            std::count_if(texts.begin(), texts.end(),
                          [](const std::string& text) { return text.rfind("SessionLayerEth (mChannel", 0) == 0; }),
            1);
    }
}

TEST_F(BatteryToolStationTest, StoredRecordsComeThroughTheMailboxAndProgramsAreKept)
{
    const int version = 45;
    BatteryToolStation station(version);
    const ToolParameters tool = BTSeedModel::batteryTool();
    BTSeedModel seed(7, version);
    const BTToolSide side = seed.toolSide();
    std::vector<std::vector<uint8_t>> results;
    for (uint32_t steps : {1u, 3u}) {
        Result result;
        seed.makeTightening(result, tool, side, 1, 1, steps);
        results.push_back(BTRecordBytes::bytesOf(BTRecordWriter(version).writeResult(result, tool, side, 1)));
        station.tool().addResult(results.back());
    }
    Curve curve;
    seed.makeCurve(curve, tool, side, 1, 1, 400);
    const std::vector<uint8_t> curveRecord = BTRecordBytes::bytesOf(
        BTRecordWriter(version).writeCurve(curve, tool, side, BTCurveRing()));
    station.tool().addCurve(true, curveRecord);
    ASSERT_TRUE(station.connect());
    ToolItems items(station);

    // The counts in the version's layout: results, curves, the total.
    std::vector<uint8_t> count;
    ASSERT_EQ(0, items.read("ResultCount", count));
    EXPECT_EQ((std::vector<uint8_t>{0, 2, 0, 1, 0, 0, 0, 2}), count);
    // Result 1, then the OK curve; a selection of another kind presents nothing.
    std::vector<uint8_t> bytes;
    ASSERT_EQ(0, items.write("AccessStoredData", {82, 1}));
    ASSERT_EQ(0, items.read("Result", bytes, static_cast<int>(results[1].size() + 1) / 2 * 2));
    bytes.resize(results[1].size());
    EXPECT_EQ(results[1], bytes);
    ASSERT_EQ(0, items.write("AccessStoredData", {67, 0}));
    ASSERT_EQ(0, items.read("Curve", bytes, static_cast<int>(curveRecord.size() + 1) / 2 * 2));
    bytes.resize(curveRecord.size());
    EXPECT_EQ(curveRecord, bytes);
    ASSERT_EQ(0, items.write("AccessStoredData", {66, 0}));
    ASSERT_EQ(0, items.read("Curve", bytes, 4));
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 0, 0}), bytes);

    // A PSet written under its selection is kept and presented again; a delete drops it and the results.
    ASSERT_EQ(0, items.write("AccessStoredData", {80, 4}));
    ASSERT_EQ(0, items.write("PSet", {0x0006, 0x1234, 0x5678}));
    ASSERT_EQ(0, items.write("AccessStoredData", {0, 0}));
    std::vector<uint8_t> kept = station.tool().pset(4);
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(station.tool().words("PSet")) * 2);
    kept.resize(6);
    EXPECT_EQ((std::vector<uint8_t>{0, 6, 0x12, 0x34, 0x56, 0x78}), kept);
    ASSERT_EQ(0, items.write("AccessStoredData", {80, 4}));
    ASSERT_EQ(0, items.read("PSet", bytes, 6));
    EXPECT_EQ((std::vector<uint8_t>{0, 6, 0x12, 0x34, 0x56, 0x78}), bytes);
    ASSERT_EQ(0, items.write("DeleteStoredData", {80 << 8 | 1, 4}));
    EXPECT_TRUE(station.tool().pset(4).empty());
    ASSERT_EQ(0, items.write("DeleteStoredData", {82 << 8, 0xFFFF}));
    EXPECT_EQ(0, station.tool().resultCount());
}

TEST_F(BatteryToolStationTest, AStationGoneSilentInALongReadEndsItWithAFailure)
{
    BatteryToolStation station(57, 16);
    std::vector<uint8_t> record(20000, 0x5A);
    station.tool().addCurve(true, record);
    ASSERT_TRUE(station.connect());
    ToolItems items(station);
    ASSERT_EQ(0, items.write("AccessStoredData", {67, 0}));
    const int attempts = station.managerCall([&]() { return station.session()->getMaxAttempts(); });
    ASSERT_GT(attempts, 0);
    // The reply comes in eight-word packets: the station stops answering after the first requests.
    station.station().dropReplies(1000);
    const std::size_t asked = station.station().requests().size();
    std::vector<uint8_t> bytes;
    // The read ends failed once its attempts went unanswered (or the stack dropped the silent tool first), and
    // asks no more than those attempts, each a message of its own (a frame the line sends again is the same
    // message): the call's own wait is only a guard against a hang.
    EXPECT_NE(0, items.read("Curve", bytes, 20000));
    const std::vector<SimulatedStation::Request> requests = station.station().requests();
    std::set<uint8_t> messages;
    for (std::size_t i = asked; i < requests.size(); ++i)
        messages.insert(requests[i].messageId);
    EXPECT_GE(messages.size(), 1u);
    EXPECT_LE(messages.size(), static_cast<std::size_t>(attempts));
}

} // namespace
} // namespace batterytoolstationtest
} // namespace berthtest
