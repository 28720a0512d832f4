// The curve reads and deletes: the access requests of both kinds, the record written as the tool stores it and
// decoded, the size checks, the simulated CRC errors and the delete requests with their texts.
#include "SessionFixture.h"

#include "BTCurveSeedModel.h"
#include "BTCurveWriter.h"
#include "BTSeedModel.h"

#include "results/Curve.h"
#include "toolparams/ToolParameters.h"

#include <cstdint>
#include <vector>

namespace sessioncurvereadtest {

namespace {

constexpr int kVersion = 56;
constexpr int32_t kUnit = 3;
constexpr int32_t kToolId = 7;
// One read or write makes four attempts, so it takes four failing statuses in a row to make it
// fail.
const std::vector<uint8_t> kFourFailures = {1, 1, 1, 1};

} // namespace

// Tool parameters and side come from fixed seeds and serve both directions: the writer encodes a
// model curve with them and the session decodes the record, so each test can compare the result
// with its model.
class SessionCurveReadTest : public SessionFixture {
protected:
    SessionCurveReadTest() : tool(BTSeedModel::batteryTool()), side(BTSeedModel(52, 32).toolSide()) {}

    Session& makeToolSession()
    {
        Session& s = makeSession(kVersion);
        // The session decodes with its own tool parameters, so they must equal the ones
        // preloadCurve encodes with.
        s.getToolParameters() = tool;
        return s;
    }
    // A curve record of the seed with points samples, preloaded in "Curve"; model receives the curve.
    void preloadCurve(uint32_t seed, uint32_t points, Curve& model)
    {
        BTCurveSeedModel(seed, kVersion).makeCurve(model, tool, side, kUnit, kToolId, points);
        BTCurveWriter writer(kVersion);
        BTCurveRecordShape shape;
        // The ring size is in bytes and just holds the samples: 20 points take 20 times the sample
        // size. The record position is then set to the ring's end.
        shape.ring.size = points * writer.getSampleSize();
        shape.ring.recordPos = shape.ring.size;
        const RhpBinary record = writer.write(model, tool, side, shape);
        preloadBytes("Curve", std::vector<uint8_t>(record.getData(), record.getData() + record.getLength()));
    }
    std::vector<std::vector<uint8_t>> accessRequests()
    {
        std::vector<std::vector<uint8_t>> requests;
        for (const FakeTarnSession::Call& call : writesTo("AccessStoredData"))
            requests.push_back(bytesOf(call.words));
        return requests;
    }

    ToolParameters tool;
    BTToolSide side;
};

TEST_F(SessionCurveReadTest, BothKindsAreReadAndDecoded)
{
    for (const bool kindFlag : {true, false}) {
        SCOPED_TRACE(kindFlag);
        Session& s = makeToolSession();
        Curve model;
        // Each kind has its own seed, so a curve left over from the other kind could not pass the
        // comparison.
        preloadCurve(kindFlag ? 21 : 22, 20, model);
        Curve curve;
        EXPECT_EQ(s.readCurve(kindFlag, curve), 0) << logs.find("");
        const uint8_t kind = kindFlag ? 67 : 66;
        // The whole list is compared, so a read must send exactly two requests: one that selects
        // the kind and one of zeros that closes the access.
        EXPECT_EQ(accessRequests(), (std::vector<std::vector<uint8_t>>{{0, kind, 0, 0}, {0, 0, 0, 0}}));
        EXPECT_EQ(curve.getUiCurvePointCount(), 20u);
        EXPECT_EQ(curve.getUiCurveSpindleId(), static_cast<uint32_t>(kToolId));
        EXPECT_EQ(curve.getUiTUId(), static_cast<uint32_t>(kUnit));
        // Covers the whole curve; the three checks before it only make a failure easier to read.
        EXPECT_TRUE(curve == model);
        EXPECT_EQ(managerLog.count("Retrieved  curve decoding error"), 0);
    }
}

TEST_F(SessionCurveReadTest, SizeAndReadFailuresGiveOneAndStillReset)
{
    struct Case {
        const char* name;
        uint16_t sizeWord; // 0xFFFF: the record's own
        bool failSizeRead;
        const char* message;
    };
    const Case cases[] = {
        {"size 0", 0, false, "size error : 0"},
        {"size above 48642", 48643, false, "size error : 48643"},
        {"size read fails", 0xFFFF, true, "readAlpReference (size) returned false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session& s = makeToolSession();
        Curve model;
        preloadCurve(23, 4, model);
        if (c.sizeWord != 0xFFFF) {
            std::vector<uint16_t> words = deviceWords("Curve");
            // Only the size word changes and the rest of the record stays valid, so it is the size
            // check that has to refuse it.
            words[0] = c.sizeWord;
            preloadWords("Curve", words);
        }
        if (c.failSizeRead)
            device.scriptReads(numberOf("Curve"), kFourFailures);
        Curve curve;
        EXPECT_EQ(s.readCurve(true, curve), 1);
        EXPECT_EQ(logs.count(c.message), 1);
        EXPECT_EQ(curve.getUiCurvePointCount(), 0u);
        // The closing request must go out after a failure too.
        EXPECT_EQ(accessRequests().back(), (std::vector<uint8_t>{0, 0, 0, 0}));
    }
}

TEST_F(SessionCurveReadTest, SimulatedCrcErrorReachesTheManagersHistory)
{
    Session& s = makeToolSession();
    Curve model;
    preloadCurve(24, 5, model);
    // The counter is used up by the first read, which returns 9 and leaves 0. The second read of
    // the same stored record then succeeds, so the record itself was not at fault.
    s.setUiSimulatedCurveCrcErrors(1);
    Curve curve;
    EXPECT_EQ(s.readCurve(false, curve), 9);
    EXPECT_EQ(s.getUiSimulatedCurveCrcErrors(), 0u);
    // The two spaces after Retrieved belong to the logged text; with one space the count would be
    // 0.
    EXPECT_EQ(managerLog.count("Retrieved  curve decoding error"), 1);
    EXPECT_EQ(logs.count("extractFrameCurve returned tReturn=9"), 1);
    EXPECT_EQ(s.readCurve(false, curve), 0);
}

TEST_F(SessionCurveReadTest, WithoutAdapterOrCallbackNothingIsSent)
{
    // Version 0 gives a session without an adapter. Each of the two reads logs this and returns
    // before it reaches the device.
    Session& s = makeSession(0);
    Curve curve;
    EXPECT_EQ(s.readCurve(true, curve), 1);
    EXPECT_EQ(s.readCurveCorrupted(true, true), 1);
    EXPECT_EQ(logs.count("itsBatteryToolAPIAdapter is NULL"), 2);
    EXPECT_TRUE(device.allCalls().empty());
    s.instanciateBatteryToolAPIAdapter(kVersion);
    s.setItsIBatteryToolManagerCallBack(nullptr);
    // The adapter exists by now, so the missing callback is what gets reported, and the empty
    // record is not the subject of the check.
    EXPECT_EQ(s.extractCurveAndNotify(RhpBinary(), curve), 1);
    EXPECT_EQ(logs.count("getItsIBatteryToolManagerCallBack() is NULL"), 1);
}

TEST_F(SessionCurveReadTest, DeleteRequests)
{
    struct Case {
        const char* name;
        int (*call)(Session&);
        std::vector<uint8_t> request;
    };
    const Case cases[] = {
        {"flushAllCurve", [](Session& s) { return s.flushAllCurve(0x0203); }, {67, 0, 0x02, 0x03}},
        {"deleteCurves set", [](Session& s) { return s.deleteCurves(5, true, 9); }, {67, 5, 0, 9}},
        {"deleteCurves clear", [](Session& s) { return s.deleteCurves(6, false, 1); }, {66, 6, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session& s = makeToolSession();
        // The manager log keeps its lines from one case to the next, so the checks compare with
        // the counts taken here. The session's log starts afresh with each session, so its count
        // can be absolute.
        const int oks = managerLog.count("Flush curves OK");
        const int noks = managerLog.count("Flush curves NOK");
        EXPECT_EQ(c.call(s), 0);
        EXPECT_EQ(lastWrittenBytes("DeleteStoredData"), c.request);
        EXPECT_EQ(managerLog.count("Flush curves OK"), oks + 1);
        // The same request is repeated with all its attempts failing, which turns the result into
        // 1 and the manager's line into NOK.
        device.scriptWrites(numberOf("DeleteStoredData"), kFourFailures);
        EXPECT_EQ(c.call(s), 1);
        EXPECT_EQ(managerLog.count("Flush curves NOK"), noks + 1);
        EXPECT_EQ(logs.count("sendDeleteStoredData returned status="), 1);
    }
}

} // namespace sessioncurvereadtest
