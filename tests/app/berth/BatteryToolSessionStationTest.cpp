// The battery tool session over a pty pair with the real stack against the simulated station's battery tool:
// tools of several versions identified as the manager does it (version block, frame adapter, item table), reads of
// numeric and stream items in their orders, stored results and curves read and decoded, a PSet, an assembly
// process and the tool parameters written and read back, and a station that goes silent or a tool that is
// disconnected in the middle of a read ending with the session's failure status and no hang.
#include "../../libKelvo3core/batterytool/SessionFixture.h"
#include "BatteryToolStation.h"
#include "BatteryToolStationSession.h"
#include "SerializationForms.h"

#include "BTCustomProtocolWriter.h"
#include "BTRecordBytes.h"
#include "BTRecordWriter.h"
#include "BTSeedModel.h"

#include "assembly/AOCplxSequential.h"
#include "assembly/AssemblyProcess.h"
#include "base/RhpBinary.h"
#include "batterytool/BatteryToolManagerTarnSession.h"
#include "batterytool/BatteryToolSessionTimings.h"
#include "framework/OXF.h"
#include "pset/Cycle.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/EndMacStep.h"
#include "pset/RotationMacStep.h"
#include "results/Curve.h"
#include "results/Result.h"
#include "tarn/ITarnSubscriptionCallback.h"
#include "tarn/OctetData.h"
#include "toolconfig/RunReverseParam.h"
#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolframes/PSetBTInfos.h"
#include "toolparams/RemovableAccessoryForBT.h"
#include "toolparams/TemperatureSupervision.h"
#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace berthtest {
namespace batterytoolsessionstationtest {

using BatteryToolTarnDeviceManagerImplementationPkg::BatteryToolSessionTimings;
namespace {

std::vector<uint8_t> bytesOf(const OctetData& data)
{
    return std::vector<uint8_t>(data.getData(), data.getData() + data.getLength());
}

class BatteryToolSessionStationTest : public BatteryToolStationTestBase {
protected:
    BatteryToolSessionTimings::ScopedFast fast{1};
};

TEST_F(BatteryToolSessionStationTest, ToolsOfSeveralVersionsAreIdentifiedAndTheirItemsRead)
{
    // Each version's station is ended with the others at the end (each link's end takes the stack's disconnect
    // delay); the sessions go first.
    std::vector<std::unique_ptr<BatteryToolStation>> stations;
    std::vector<std::unique_ptr<SessionOnStation>> sessions;
    for (int version : {32, 36, 41, 46, 57, 62}) {
        SCOPED_TRACE(version);
        stations.push_back(std::make_unique<BatteryToolStation>(version));
        BatteryToolStation& station = *stations.back();
        station.tool().setListGuid(1, {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0, 1, 2, 3, 4, 5, 6, 7});
        ASSERT_TRUE(station.connect());
        sessions.push_back(std::make_unique<SessionOnStation>(station));
        SessionOnStation& session = *sessions.back();
        int found = -1;
        OMString subVersion;
        ASSERT_EQ(0, session.identify(found, subVersion));
        EXPECT_EQ(version, found);
        EXPECT_STREQ("2", subVersion.c_str());
        EXPECT_EQ(SimulatedBatteryTool::versionLevel(version), session->getApplicationVersionLevel());
        ASSERT_NE(nullptr, session->getItsBatteryToolAPIAdapter());

        // A numeric item comes in host order, a stream item in the tool's big-endian order.
        OctetData status;
        ASSERT_TRUE(station.managerCall([&]() { return session->readAlpReference("DeviceStatus", status, 0, 0); }));
        EXPECT_EQ(0x0001, status.toUInt16());
        ASSERT_EQ(0, station.managerCall([&]() { return session->sendAccessStoredData(77, 1); }));
        OctetData guid;
        ASSERT_TRUE(station.managerCall([&]() { return session->readAlpReference("AccessStoredData", guid, 0, 16); }));
        EXPECT_EQ((std::vector<uint8_t>{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0, 1, 2, 3, 4, 5, 6, 7}),
                  bytesOf(guid));
        // A stream item written by name arrives in the tool's order.
        OctetData comment;
        comment.append(reinterpret_cast<const uint8_t*>("Kelvo"), 6);
        ASSERT_EQ(
            0, station.managerCall([&]() { return session->writeAlpReference("UserComment", comment, false, 0, 0); }));
        const std::vector<SimulatedBatteryTool::Write> written = station.tool().writesOf("UserComment");
        ASSERT_FALSE(written.empty());
        EXPECT_EQ(0x4B65, written.back().words[0]);
    }
    sessions.clear();
    for (const auto& station : stations)
        station->pull();
}

TEST_F(BatteryToolSessionStationTest, AnUnsupportedVersionIsNamedZero)
{
    // A tool of version 45 whose block says 0x37: read, and refused by the version the session derives.
    BatteryToolStation station(45);
    ASSERT_TRUE(station.connect());
    station.station().withDevice(2, [](SimulatedStationDevice& device) { device.item(201)[4] = 0x3702; });
    SessionOnStation session(station);
    int found = -1;
    OMString subVersion;
    EXPECT_EQ(0, session.identify(found, subVersion));
    EXPECT_EQ(0, found);
    EXPECT_EQ(nullptr, session->getItsBatteryToolAPIAdapter());
}

void readStoredResultsAndCurves(StationSession& session, BatteryToolStation& station, const Result& first,
                                const Curve& curve)
{
    uint32_t results = 0, curvesOk = 0, curvesNok = 0, total = 0;
    bool byType = false;
    ASSERT_EQ(
        0, station.managerCall([&]() { return session.readResultCount(results, curvesOk, curvesNok, byType, total); }));
    EXPECT_EQ(2u, results);
    EXPECT_EQ(1u, curvesOk);
    EXPECT_EQ(0u, curvesNok);
    EXPECT_TRUE(byType);
    Result read;
    uint32_t corrupted = 7;
    ASSERT_EQ(0, station.managerCall([&]() { return session.readResult(read, corrupted, 0u); }));
    EXPECT_EQ(0u, corrupted);
    EXPECT_EQ(first.getTypeResult(), read.getTypeResult());
    EXPECT_EQ(first.getNbTightCodes(), read.getNbTightCodes());
    Curve readCurve;
    ASSERT_EQ(0, station.managerCall([&]() { return session.readCurve(true, readCurve, 0); }));
    EXPECT_EQ(curve.getUiCurvePointCount(), readCurve.getUiCurvePointCount());
    // Every access ended with the reset request.
    const std::vector<SimulatedBatteryTool::Write> access = station.tool().writesOf("AccessStoredData");
    ASSERT_FALSE(access.empty());
    EXPECT_EQ((std::vector<uint16_t>{0, 0}),
              std::vector<uint16_t>(access.back().words.begin(), access.back().words.begin() + 2));
}

TEST_F(BatteryToolSessionStationTest, StoredResultsAndCurvesAreReadAndDecoded)
{
    const int version = 57;
    BatteryToolStation station(version);
    const ToolParameters tool = BTSeedModel::batteryTool();
    BTSeedModel seed(11, version);
    const BTToolSide side = seed.toolSide();
    Result first;
    seed.makeTightening(first, tool, side, 1, 1, 2);
    station.tool().addResult(BTRecordBytes::bytesOf(BTRecordWriter(version).writeResult(first, tool, side, 1)));
    Result second;
    seed.makeLoosening(second, tool, side, 1, 1);
    station.tool().addResult(BTRecordBytes::bytesOf(BTRecordWriter(version).writeResult(second, tool, side, 1)));
    Curve curve;
    seed.makeCurve(curve, tool, side, 1, 1, 300);
    station.tool().addCurve(
        true, BTRecordBytes::bytesOf(BTRecordWriter(version).writeCurve(curve, tool, side, BTCurveRing())));
    ASSERT_TRUE(station.connect());
    SessionOnStation session(station);
    ASSERT_TRUE(session.identified());
    readStoredResultsAndCurves(*session, station, first, curve);
}

// A record's process information has the size its serialisation gives, so a stored result can have an odd length:
// it is read whole, its last byte included, and decodes as it was stored.
TEST_F(BatteryToolSessionStationTest, AStoredResultOfOddLengthIsReadWhole)
{
    const int version = 57;
    BatteryToolStation station(version);
    const ToolParameters tool = BTSeedModel::batteryTool();
    Result stored;
    RhpBinary record;
    for (uint32_t seedValue = 1; seedValue < 64 && record.getLength() % 2 == 0; ++seedValue) {
        BTSeedModel seed(seedValue, version);
        stored = Result();
        seed.makeTightening(stored, tool, seed.toolSide(), 1, 1, 2);
        BTCustomProtocolWriter::makeProcessInfos(stored, seedValue);
        record = BTRecordWriter(version).writeResult(stored, tool, seed.toolSide(), 1);
    }
    ASSERT_EQ(1u, record.getLength() % 2);
    ASSERT_NE(nullptr, stored.getItsVWXMLProcessInfos());
    station.tool().addResult(BTRecordBytes::bytesOf(record));
    ASSERT_TRUE(station.connect());
    SessionOnStation session(station);
    ASSERT_TRUE(session.identified());

    Result read;
    uint32_t corrupted = 7;
    ASSERT_EQ(0, session.call([&](StationSession& s) { return s.readResult(read, corrupted, 0u); }));
    EXPECT_EQ(0u, corrupted);
    EXPECT_EQ(stored.getTypeResult(), read.getTypeResult());
    ASSERT_NE(nullptr, read.getItsVWXMLProcessInfos());
    EXPECT_EQ(BTCustomProtocolWriter::subFrameOf(stored), BTCustomProtocolWriter::subFrameOf(read));
}

void writeAnAssemblyProcessAndAPSet(StationSession& session, BatteryToolStation& station)
{
    // The assembly process lands in the tool's area of its number and decodes there as it was.
    AssemblyProcess process;
    process.setUiId(7);
    process.setSName("AP7");
    process.setItsAssemblyOperation(new AOCplxSequential());
    ASSERT_EQ(0, station.managerCall([&]() { return session.setAP(&process); }));
    const std::vector<uint8_t> kept = station.tool().assemblyProcess(7);
    ASSERT_FALSE(kept.empty());
    BatteryToolAPIAdapter adapter(static_cast<Enum_BTAPIVersion>(station.tool().apiVersion()));
    AssemblyProcess decoded;
    ASSERT_EQ(0, adapter.extractFrameAP(decoded, RhpBinary(kept.data(), static_cast<uint32_t>(kept.size()))));
    EXPECT_EQ(7u, decoded.getUiId());
    EXPECT_STREQ("AP7", decoded.getSName().c_str());

    // A PSet of one rotation, written and its head read back by number. The conversion takes the spindle
    // blocks of the session's tightening unit and tool.
    Cycle pset;
    pset.setIId(5);
    pset.setSDescription("Five");
    for (uint32_t spindle :
         {static_cast<uint32_t>(session.getMTUNumber()), static_cast<uint32_t>(session.getMToolId())}) {
        auto* block = new CycleParameterPerSpindle();
        block->setUiSpindleNumber(spindle);
        pset.addItsCycleParameterPerSpindle(block);
    }
    // The rotation's action is the tool's: the conversion keeps the actions of the session's tool only.
    const std::string toolSpindle = std::to_string(session.getMToolId());
    auto* rotation = new RotationMacStep();
    rotation->setSEnabledSpindle(toolSpindle.c_str());
    rotation->createSpindleAction(toolSpindle.c_str(), 0, 0);
    rotation->setBStoreResults(true);
    pset.addItsMacStep(rotation);
    pset.addItsMacStep(new EndMacStep());
    RunReverseParam runReverse;
    ToolParameters tool = BTSeedModel::batteryTool();
    RemovableAccessoryForBT accessory;
    ASSERT_EQ(0, station.managerCall([&]() { return session.setPSet(&pset, &runReverse, &tool, &accessory); }));
    const std::vector<uint8_t> stored = station.tool().pset(5);
    ASSERT_FALSE(stored.empty());
    // The head read back by number: the PSet's description, and the 16-bit number at the accessory's place
    // as the stored record holds it.
    PSetBTInfos infos;
    ASSERT_EQ(0, station.managerCall([&]() { return session.getPSetInfos(5u, infos); }));
    PSetBTInfos expected;
    ASSERT_EQ(0,
              adapter.extractFramePsetInfos(RhpBinary(stored.data(), static_cast<uint32_t>(stored.size())), expected));
    EXPECT_STREQ("Five", infos.getDescription().c_str());
    EXPECT_EQ(expected.getNumber(), infos.getNumber());
}

TEST_F(BatteryToolSessionStationTest, AnAssemblyProcessAndAPSetAreWrittenAndReadBack)
{
    BatteryToolStation station(57);
    ASSERT_TRUE(station.connect());
    SessionOnStation session(station);
    ASSERT_TRUE(session.identified());
    writeAnAssemblyProcessAndAPSet(*session, station);
}

TEST_F(BatteryToolSessionStationTest, ParametersReadFromOneToolWrittenToAnotherReadBackTheSame)
{
    // The tool's parameters are stored through the serializer of the model.
    SerializerFactoryScope factory;
    const int version = 46;
    OMString first;
    {
        BatteryToolStation station(version);
        station.station().withDevice(2, [&](SimulatedStationDevice& tool) {
            // The item keeps its size in the table: the text is padded with zeros.
            std::vector<uint16_t> serial = SimulatedBatteryTool::wordsOf({'B', 'T', '-', '0', '0', '4', '2', 0});
            serial.resize(static_cast<std::size_t>(station.tool().words("SerialNumber")), 0);
            tool.item(static_cast<uint8_t>(station.tool().number("SerialNumber"))) = serial;
            tool.item(static_cast<uint8_t>(station.tool().number("ToolMaxTorque"))) = {250, 200, 0, 0};
            tool.item(static_cast<uint8_t>(station.tool().number("GearRatio"))) = {0x0001, 0x86A0, 0, 0, 0, 0, 0, 0};
            // Temperature limits a tool's thermistors can give (codes of 0 stand for no temperature at all).
            tool.item(static_cast<uint8_t>(station.tool().number("TemperatureLimits"))) = {
                static_cast<uint16_t>(TemperatureSupervision::convertTemperatureToRaw12(85)),
                static_cast<uint16_t>(TemperatureSupervision::convertTemperatureToRaw12(75)),
                static_cast<uint16_t>(TemperatureSupervision::convertTemperatureToRaw8(80))};
        });
        ASSERT_TRUE(station.connect());
        SessionOnStation session(station);
        ASSERT_TRUE(session.identified());
        ASSERT_EQ(0, station.managerCall([&]() { return session->readAllParameters(first, false); }));
        EXPECT_NE(std::string::npos, first.str().find("BT-0042"));
    }
    BatteryToolStation station(version);
    ASSERT_TRUE(station.connect());
    SessionOnStation session(station);
    ASSERT_TRUE(session.identified());
    ASSERT_EQ(0, station.managerCall([&]() { return session->writeAllParameters(first); }));
    EXPECT_FALSE(station.tool().writesOf("SerialNumber").empty());
    OMString second;
    ASSERT_EQ(0, station.managerCall([&]() { return session->readAllParameters(second, false); }));
    EXPECT_EQ(first.str(), second.str());
    // Every checksum group was updated after the writes.
    EXPECT_FALSE(station.station().device(2).checksumUpdates.empty());
}

// The stack's subscriber, as the manager is: hands the words to the session under the manager's lock.
class SessionSubscriber : public TarnStackSpecificationPkg::ITarnSubscriptionCallback {
public:
    SessionSubscriber(StationSession& session, BatteryToolStation& station) : itsSession(session), itsStation(station)
    {
    }
    void subscriptionCallback(TarnStackSpecificationPkg::ITarnSession*, uint8_t reference, const uint16_t* words,
                              uint16_t count) override
    {
        std::lock_guard<std::recursive_mutex> lock(itsStation.managerLock());
        std::vector<uint16_t> copy(words, words + count);
        itsSession.subscriptionCallback(reference, copy.data(), count);
    }

private:
    StationSession& itsSession;
    BatteryToolStation& itsStation;
};

void notifyStartAcknowledgeAndCondition(StationSession& session, BatteryToolStation& station,
                                        FakeBatteryToolCallBack& callBack)
{
    SessionSubscriber subscriber(session, station);
    for (uint8_t reference : {82, 83})
        ASSERT_EQ(
            0, station.managerCall([&]() { return station.session()->subscribe(&subscriber, 10, reference, 0, 1); }));
    station.station().withDevice(2, [](SimulatedStationDevice& device) {
        device.item(82) = {0x1234};
        device.item(83) = {0x0203};
    });
    ASSERT_TRUE(station.station().sendSubscription(2, 82));
    ASSERT_TRUE(station.station().sendSubscription(2, 83));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return callBack.count("reportStartCondition") == 1; }, kBatteryToolWaitMs));
    EXPECT_EQ(1, callBack.count("reportStartAcknowledge 4660 0"));
    EXPECT_EQ(1, callBack.count("reportStartCondition 2 3"));
    for (uint8_t reference : {82, 83})
        station.managerCall([&]() { return station.session()->stopSubscription(reference); });
}

TEST_F(BatteryToolSessionStationTest, NotificationsOfTheToolReachTheClientInTheirByteOrder)
{
    BatteryToolStation station(50);
    ASSERT_TRUE(station.connect());
    SessionOnStation session(station);
    ASSERT_TRUE(session.identified());
    notifyStartAcknowledgeAndCondition(*session, station, session.callBack());
}

TEST_F(BatteryToolSessionStationTest, ASilentStationOrADisconnectionInALongReadEndsItWithFailure)
{
    struct Case {
        const char* what;
        bool silence;
    } cases[] = {{"silence", true}, {"disconnection", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BatteryToolStation station(57, 32);
        // A record of 40000 bytes (its length word first).
        std::vector<uint8_t> record(40000, 0xA5);
        record[0] = 0x9C;
        record[1] = 0x40;
        station.tool().addCurve(true, record);
        ASSERT_TRUE(station.connect());
        SessionOnStation session(station);
        ASSERT_TRUE(session.identified());
        ASSERT_EQ(0, station.managerCall([&]() { return session->sendAccessStoredData(67, 0); }));
        // When the record's read is asked, the line goes quiet or the tool goes away: its reply never comes.
        std::atomic<bool> asked{false};
        const uint8_t curveItem = static_cast<uint8_t>(station.tool().number("Curve"));
        SimulatedStation* line = &station.station();
        StationSession* tool = &*session;
        const bool silence = c.silence;
        station.station().withDevice(2, [&](SimulatedStationDevice& device) {
            auto answer = device.itemHook;
            device.itemHook = [=, &asked](SimulatedStationDevice& self, uint8_t reference, bool written,
                                          uint16_t offset, uint16_t count) {
                if (!written && reference == curveItem && count > 1000) {
                    line->setBehaviour(SimulatedStation::silent);
                    if (!silence)
                        tool->setBDisconnecting(true);
                    asked = true;
                }
                answer(self, reference, written, offset, count);
            };
        });
        std::future<bool> read = std::async(std::launch::async, [&]() {
            std::lock_guard<std::recursive_mutex> lock(station.managerLock());
            // The curve read fails with 1.
            Curve curve;
            return session->readCurve(true, curve, 0) == 1;
        });
        ASSERT_TRUE(QTest::qWaitFor([&]() { return asked.load(); }, kBatteryToolWaitMs));
        if (!c.silence)
            station.station().disconnect();
        ASSERT_TRUE(QTest::qWaitFor(
            [&]() { return read.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, kBatteryToolWaitMs));
        // The read ends failed (the waits above only guard against a hang).
        EXPECT_TRUE(read.get());
    }
}

} // namespace
} // namespace batterytoolsessionstationtest
} // namespace berthtest
