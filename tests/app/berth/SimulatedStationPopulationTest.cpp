// The simulated docking station's tool population: its options make tools of several interface versions with
// their seeds and misbehaviours, and refuse what they cannot take; the same seed gives the same records (results,
// curves, and PSets and assembly processes that the codecs read back); tools of several versions serve their
// records through the real stack and session; each misbehaviour ends the session's operation with a failure and
// no hang, and the tool answers again after it where it stays on the station.
#include "BatteryToolStation.h"
#include "BatteryToolStationSession.h"
#include "SerializationForms.h"

#include "SimulatedToolFaults.h"
#include "SimulatedToolPopulation.h"

#include "assembly/AssemblyProcess.h"
#include "base/RhpBinary.h"
#include "batterytool/BatteryToolSessionTimings.h"
#include "framework/OMList.h"
#include "results/Curve.h"
#include "results/Result.h"
#include "tarn/TarnSession.h"
#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolframes/PSetBTInfos.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace berthtest {
namespace simulatedstationpopulationtest {

using BatteryToolTarnDeviceManagerImplementationPkg::BatteryToolSessionTimings;
namespace {

using Tool = SimulatedToolPopulation::Tool;

TEST(SimulatedStationPopulationOptionsTest, OptionsMakeToolsAndWhatTheyCannotTakeIsRefused)
{
    SimulatedToolPopulation two;
    std::string error;
    ASSERT_TRUE(two.parse({"--tool",   "57",           "--seed",  "9",           "--results",
                           "12",       "--standalone", "--tool",  "41",          "--curves",
                           "0",        "--psets",      "3",       "--aps",       "0",
                           "--serial", "X-1",          "--model", "Line 3 tool", "--refuse-count"},
                          error))
        << error;
    ASSERT_EQ(2u, two.tools().size());
    const Tool& first = two.tools()[0];
    EXPECT_EQ(57, first.version);
    EXPECT_EQ(9u, first.seed);
    EXPECT_EQ(12, first.results);
    EXPECT_EQ(2, first.curves);
    EXPECT_FALSE(first.faults.any());
    EXPECT_TRUE(first.standalone);
    EXPECT_EQ("0001", two.serialOf(0));
    const Tool& second = two.tools()[1];
    EXPECT_EQ(41, second.version);
    EXPECT_EQ(1u, second.seed);
    EXPECT_EQ(0, second.curves);
    EXPECT_EQ(3, second.psets);
    EXPECT_EQ(0, second.assemblyProcesses);
    EXPECT_EQ(0, second.faults.countRefusedFrom);
    EXPECT_FALSE(second.standalone);
    EXPECT_EQ("X-1", two.serialOf(1));
    EXPECT_EQ("", first.model);
    EXPECT_EQ("Line 3 tool", second.model);

    SimulatedToolPopulation faulty;
    ASSERT_TRUE(faulty.parse({"--tool", "46", "--no-answer-at", "3", "--refuse-read-at", "4", "--corrupt-at", "5",
                              "--lift-off-at", "6", "--refuse-maintenance", "--refuse-maintenance-exit", "--slow",
                              "250", "--refuse-count-from", "2", "--chatter", "300"},
                             error))
        << error;
    const SimulatedToolFaults::Settings& faults = faulty.tools()[0].faults;
    EXPECT_EQ(3, faults.silentAt);
    EXPECT_EQ(std::set<int>{4}, faults.refusedAt);
    EXPECT_EQ(std::set<int>{5}, faults.corruptedAt);
    EXPECT_EQ(6, faults.liftedOffAt);
    EXPECT_TRUE(faults.entryRefused);
    EXPECT_TRUE(faults.exitRefused);
    EXPECT_EQ(2, faults.countRefusedFrom);
    EXPECT_EQ(250, faults.replyDelayMs);
    EXPECT_EQ(300, faults.chatterBytes);
    // Reads refused and records spoilt at several indexes.
    SimulatedToolPopulation several;
    ASSERT_TRUE(
        several.parse({"--tool", "57", "--corrupt-at", "9", "--corrupt-at", "2", "--refuse-read-at", "4"}, error))
        << error;
    EXPECT_EQ((std::set<int>{2, 9}), several.tools()[0].faults.corruptedAt);

    struct Refused {
        std::vector<std::string> arguments;
        const char* reason;
    } refused[] = {
        {{"--seed", "3"}, "--seed needs a --tool before it"},
        {{"--tool", "57", "--results"}, "--results needs a value"},
        {{"--tool", "0"}, "--tool: 0 is not a number from 1 to 99"},
        {{"--tool", "57", "--curves", "-1"}, "--curves: -1 is not a number"},
        {{"--tool", "57", "--lift-off-at", "65536"}, "--lift-off-at: 65536 is not a number from 0 to 65535"},
        {{"--tool", "57", "--quiet"}, "unknown option --quiet"},
        {{"--tool", "57", "--chatter", "5"}, "--chatter: 5 is not a number from 6 to 1600"},
    };
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.reason);
        SimulatedToolPopulation population;
        error.clear();
        EXPECT_FALSE(population.parse(c.arguments, error));
        EXPECT_EQ(0u, error.find(c.reason)) << error;
    }
}

Tool toolOf(int version, uint32_t seed)
{
    Tool tool;
    tool.version = version;
    tool.seed = seed;
    tool.results = 6;
    tool.curves = 3;
    return tool;
}

TEST(SimulatedStationPopulationRecordsTest, TheSameSeedGivesTheSameRecordsOfEveryVersion)
{
    for (int version : {32, 36, 41, 46, 57, 62}) {
        SCOPED_TRACE(version);
        // (the codecs log what they make of the records' values)
        testing::internal::CaptureStdout();
        const SimulatedToolPopulation::Records made = SimulatedToolPopulation::records(toolOf(version, 7));
        const SimulatedToolPopulation::Records again = SimulatedToolPopulation::records(toolOf(version, 7));
        const SimulatedToolPopulation::Records other = SimulatedToolPopulation::records(toolOf(version, 8));
        testing::internal::GetCapturedStdout();
        ASSERT_EQ(6u, made.results.size());
        ASSERT_EQ(3u, made.curves.size());
        EXPECT_EQ(made.results, again.results);
        EXPECT_EQ(made.curves, again.curves);
        EXPECT_EQ(made.psets, again.psets);
        EXPECT_EQ(made.assemblyProcesses, again.assemblyProcesses);
        EXPECT_NE(made.results, other.results);
        EXPECT_NE(made.curves, other.curves);
        // The programs are the codecs' own records: read back, they carry their numbers.
        BatteryToolAPIAdapter adapter(static_cast<Enum_BTAPIVersion>(version));
        ASSERT_EQ(2u, made.psets.size());
        for (const auto& pset : made.psets) {
            PSetBTInfos infos;
            ASSERT_EQ(0, adapter.extractFramePsetInfos(
                             RhpBinary(pset.second.data(), static_cast<uint32_t>(pset.second.size())), infos));
            EXPECT_EQ(0u, std::string(infos.getDescription().c_str()).find("PSet " + std::to_string(pset.first)));
        }
        for (const auto& process : made.assemblyProcesses) {
            AssemblyProcess decoded;
            ASSERT_EQ(0, adapter.extractFrameAP(
                             decoded, RhpBinary(process.second.data(), static_cast<uint32_t>(process.second.size()))));
            EXPECT_EQ(static_cast<uint32_t>(process.first), decoded.getUiId());
        }
    }
}

class SimulatedStationPopulationTest : public BatteryToolStationTestBase {
protected:
    BatteryToolSessionTimings::ScopedFast fast{1};
};

// A station whose tool holds the records of toolSetup and misbehaves as it says.
class StockedStation : public BatteryToolStation {
public:
    explicit StockedStation(const Tool& toolSetup)
        : BatteryToolStation(toolSetup.version), itsFaults(toolSetup.faults, tool())
    {
        testing::internal::CaptureStdout();
        SimulatedToolPopulation::stock(tool(), toolSetup, "0001");
        testing::internal::GetCapturedStdout();
        station().withDevice(2, [this](SimulatedStationDevice& device) { itsFaults.install(device); });
    }
    // The stack's layers call the station until they have ended: they end before its destruction goes on.
    ~StockedStation() override { close(); }
    const SimulatedToolFaults& faults() const { return itsFaults; }

private:
    SimulatedToolFaults itsFaults;
};

// Every stored result read through the session, in the serialised form that holds all of it.
std::vector<std::string> readResults(SessionOnStation& session, BatteryToolStation& station, uint32_t count)
{
    SerializerFactoryScope factory;
    std::vector<std::string> read;
    for (uint32_t index = 0; index < count; ++index) {
        Result result;
        uint32_t corrupted = 7;
        EXPECT_EQ(0, station.managerCall([&]() { return session->readResult(result, corrupted, index); })) << index;
        EXPECT_EQ(0u, corrupted);
        RhpString text;
        EXPECT_TRUE(result.serialize(text, SERIALIZATION_JSON));
        read.emplace_back(text.c_str());
    }
    return read;
}

TEST_F(SimulatedStationPopulationTest, ToolsOfSeveralVersionsServeTheirRecordsThroughTheStack)
{
    struct Case {
        int version;
        uint32_t seed;
    } cases[] = {{36, 5}, {46, 5}, {57, 5}, {57, 5}, {57, 6}};
    std::vector<std::string> byCase[5];
    // Each case's station is ended with the others at the end; the sessions go first.
    std::vector<std::unique_ptr<StockedStation>> stations;
    std::vector<std::unique_ptr<SessionOnStation>> sessions;
    for (std::size_t i = 0; i < 5; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message() << c.version << " seed " << c.seed);
        stations.push_back(std::make_unique<StockedStation>(toolOf(c.version, c.seed)));
        StockedStation& station = *stations.back();
        ASSERT_TRUE(station.connect());
        sessions.push_back(std::make_unique<SessionOnStation>(station));
        SessionOnStation& session = *sessions.back();
        ASSERT_TRUE(session.identified());
        uint32_t results = 0, curvesOk = 0, curvesNok = 0, total = 0;
        bool byType = false;
        ASSERT_EQ(0, station.managerCall(
                         [&]() { return session->readResultCount(results, curvesOk, curvesNok, byType, total); }));
        EXPECT_EQ(6u, results);
        EXPECT_EQ(3u, curvesOk + curvesNok);
        byCase[i] = readResults(session, station, results);
        Curve curve;
        EXPECT_EQ(0, station.managerCall([&]() { return session->readCurve(curvesOk > 0, curve, 0); }));
        EXPECT_GT(curve.getUiCurvePointCount(), 0u);
        PSetBTInfos infos;
        ASSERT_EQ(0, station.managerCall([&]() { return session->getPSetInfos(2u, infos); }));
        EXPECT_EQ(0u, std::string(infos.getDescription().c_str()).find("PSet 2"));
        // Its name, read as the discovery reads it (device parameter 8, the tool's model text).
        OMString name;
        ASSERT_EQ(0, station.managerCall([&]() { return session->readParameter(8, name); }));
        EXPECT_STREQ("Battery tool", name.c_str());
    }
    sessions.clear();
    for (const auto& station : stations)
        station->pull();
    // The same seed gives the same results, another seed others.
    EXPECT_EQ(byCase[2], byCase[3]);
    EXPECT_NE(byCase[2], byCase[4]);
}

// One misbehaviour, what it makes of the session's operations, and whether the stack drops the tool after it.
struct Misbehaviour {
    const char* name;
    std::function<void(SimulatedToolFaults::Settings&)> choose;
    std::function<void(SessionOnStation&, BatteryToolStation&)> operate;
    bool dropped;
};

int readAt(SessionOnStation& session, BatteryToolStation& station, uint32_t index)
{
    Result result;
    uint32_t corrupted = 0;
    return station.managerCall([&]() { return session->readResult(result, corrupted, index); });
}

int countRead(SessionOnStation& session, BatteryToolStation& station)
{
    uint32_t results = 0, curvesOk = 0, curvesNok = 0, total = 0;
    bool byType = false;
    return station.managerCall([&]() { return session->readResultCount(results, curvesOk, curvesNok, byType, total); });
}

int maintenance(SessionOnStation& session, BatteryToolStation& station, bool enter)
{
    OMList<uint32_t> services;
    for (uint32_t service : {2u, 3u, 4u, 5u, 6u, 10u, 11u})
        services.add(service);
    return station.managerCall([&]() { return session->setMaintenanceMode(enter, services); });
}

// The read of result 1 fails, the next one is read.
void secondReadFails(SessionOnStation& session, BatteryToolStation& station)
{
    EXPECT_EQ(0, readAt(session, station, 0));
    EXPECT_NE(0, readAt(session, station, 1));
    EXPECT_EQ(0, readAt(session, station, 2));
}

TEST_F(SimulatedStationPopulationTest, EachMisbehaviourEndsItsOperationWithAFailureAndNoHang)
{
    using Settings = SimulatedToolFaults::Settings;
    const Misbehaviour misbehaviours[] = {
        // The stack gives up on a tool that does not answer, and drops it.
        {"no answer", [](Settings& s) { s.silentAt = 1; },
         [](SessionOnStation& session, BatteryToolStation& station) {
             EXPECT_EQ(0, readAt(session, station, 0));
             EXPECT_NE(0, readAt(session, station, 1));
         },
         true},
        {"refused read", [](Settings& s) { s.refusedAt = {1}; }, secondReadFails, false},
        {"corrupted record", [](Settings& s) { s.corruptedAt = {1}; },
         [](SessionOnStation& session, BatteryToolStation& station) {
             Result result;
             uint32_t corrupted = 0;
             const int status = station.managerCall([&]() { return session->readResult(result, corrupted, 1u); });
             // The record's CRC does not hold.
             EXPECT_EQ(9, status);
             EXPECT_EQ(0, readAt(session, station, 2));
         },
         false},
        {"lifted off", [](Settings& s) { s.liftedOffAt = 1; },
         [](SessionOnStation& session, BatteryToolStation& station) {
             // The stack's poll of the tool (the manager starts it), shortened here, sees it leave.
             station.session()->getTarnSession()->setPollPeriod(300);
             station.session()->startDevicePoll();
             EXPECT_EQ(0, readAt(session, station, 0));
             EXPECT_NE(0, readAt(session, station, 1));
         },
         true},
        {"count refused", [](Settings& s) { s.countRefusedFrom = 0; },
         [](SessionOnStation& session, BatteryToolStation& station) {
             EXPECT_NE(0, countRead(session, station));
             EXPECT_EQ(0, readAt(session, station, 0));
         },
         false},
        {"count refused from its second read", [](Settings& s) { s.countRefusedFrom = 1; },
         [](SessionOnStation& session, BatteryToolStation& station) {
             EXPECT_EQ(0, countRead(session, station));
             EXPECT_NE(0, countRead(session, station));
             EXPECT_NE(0, countRead(session, station));
         },
         false},
        {"maintenance refused", [](Settings& s) { s.entryRefused = true; },
         [](SessionOnStation& session, BatteryToolStation& station) {
             EXPECT_NE(0, maintenance(session, station, true));
             EXPECT_EQ(0, maintenance(session, station, false));
         },
         false},
        {"maintenance exit refused", [](Settings& s) { s.exitRefused = true; },
         [](SessionOnStation& session, BatteryToolStation& station) {
             EXPECT_EQ(0, maintenance(session, station, true));
             EXPECT_NE(0, maintenance(session, station, false));
         },
         false},
        {"slow", [](Settings& s) { s.replyDelayMs = 150; },
         [](SessionOnStation& session, BatteryToolStation& station) {
             const auto started = std::chrono::steady_clock::now();
             EXPECT_EQ(0, readAt(session, station, 0));
             EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(150));
         },
         false},
    };
    // Each case's station stays docked until the end, when all are pulled out together: the stations whose tool
    // the stack dropped long before end beside those still in use.
    std::vector<std::unique_ptr<StockedStation>> stations;
    std::vector<std::unique_ptr<SessionOnStation>> sessions;
    for (const Misbehaviour& m : misbehaviours) {
        SCOPED_TRACE(m.name);
        Tool toolSetup = toolOf(57, 3);
        m.choose(toolSetup.faults);
        stations.push_back(std::make_unique<StockedStation>(toolSetup));
        StockedStation& station = *stations.back();
        ASSERT_TRUE(station.connect());
        sessions.push_back(std::make_unique<SessionOnStation>(station));
        SessionOnStation& session = *sessions.back();
        ASSERT_TRUE(session.identified());
        m.operate(session, station);
        // A slow tool misbehaves in every answer, the others in the requests they are chosen for.
        EXPECT_TRUE(station.faults().triggered() > 0 || toolSetup.faults.replyDelayMs > 0);
        EXPECT_EQ(toolSetup.faults.liftedOffAt >= 0, station.faults().liftedOff());
        if (m.dropped)
            EXPECT_TRUE(QTest::qWaitFor([&]() { return station.disconnected(); }, kBatteryToolWaitMs));
        else
            EXPECT_FALSE(station.disconnected());
    }
    sessions.clear();
    for (const auto& station : stations)
        station->pull();
}

} // namespace
} // namespace simulatedstationpopulationtest
} // namespace berthtest
