// The reads of a transfer against the simulated controller over loopback TLS with the real client: the
// identification reply, each read compared with the model objects the controller generated from its seed,
// result packages by range, curve lists and curves, assembly-process reads, refusals, results added at run
// time and empty packages; the same seed gives the same bytes.
#include "ClientLoopback.h"

#include "SimulatedControllerAnswers.h"
#include "SimulatedControllerData.h"

#include "protocol/APResultInfoReadingReplyData.h"
#include "protocol/APResultListByIDReadingReplyData.h"
#include "protocol/CtrlGenParamReadingReplyData.h"
#include "protocol/CurveListsReadingReplyData.h"
#include "protocol/CurveReadingReplyData.h"
#include "protocol/FrameFromKelvo3.h"
#include "protocol/NetworkConfigReadingReplyData.h"
#include "protocol/PSetReadingReplyData.h"
#include "protocol/RequestFrameTable.h"
#include "protocol/ResultInfoReadingReplyData.h"
#include "protocol/ResultListByIDReadingReplyData.h"
#include "protocol/TuConfigReadingReplyData.h"
#include "protocol/TuManagerConfigReadingReplyData.h"
#include "protocol/UnitParamReadingReplyData.h"
#include "protocol/WorkGroupConfigReadingReplyData.h"
#include "results/TighteningResult.h"
#include "results/TighteningStepResultBySpindle.h"
#include "serialization/markup/MarkUpPSBuffer.h"

#include <malloc.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {
// Seeds the data sets of these tests. The expected description text "Simulated controller 11" ends
// in this number, so a change here has to be made there too; kSeed + 1 serves as the seed that
// must give other data.
constexpr uint32_t kSeed = 11;

// The expected numbers of the tests follow from these sizes: 20 results per unit make 20 the last
// result id and 20 the length of each curve list read, and 2 units x 20 results x 2 tools make 80
// curves. Sizes not set here keep their defaults.
SimulatedControllerData::Sizes smallSizes()
{
    SimulatedControllerData::Sizes sizes;
    sizes.units = 2;
    sizes.toolsPerUnit = 2;
    sizes.resultsPerUnit = 20;
    sizes.psetsPerUnit = 3;
    sizes.assemblyProcessResultsPerUnit = 4;
    sizes.pointsPerCurve = 8;
    return sizes;
}

// Copies by length and not up to the first zero byte, so a reply text that holds a zero byte is
// compared whole.
std::string textOf(const RhpString& text)
{
    return std::string(text.c_str(), text.size());
}

// Fills the object from its markup; a Load result of 0 counts as success. Callers assert on the
// return value before they compare the object, since after a failed load it may be filled in part.
template <typename T>
bool loadMarkup(const std::string& text, T& object)
{
    MarkUpPSBuffer buffer;
    buffer.setBuffer(OMString(text.c_str(), text.size()));
    return object.Load(&buffer, 0) == 0;
}

// The package cut as the result retriever cuts it: at each opening, which is put back before each part.
std::vector<std::string> resultParts(const std::string& package)
{
    // The opening is matched together with the line after it, so a "<Result>" line followed by
    // anything else is no cut.
    static const std::string opening = "<Result>\n__Ident : 0";
    std::vector<std::string> parts;
    // Text before the first opening is left out, and a package without an opening gives no parts,
    // which is how an empty package is recognised.
    std::size_t at = package.find(opening);
    while (at != std::string::npos) {
        // The search goes on behind the opening just found; from its own start it would find the
        // same opening again and the loop would not end.
        const std::size_t next = package.find(opening, at + opening.size());
        // Each part runs up to the next opening and the last one to the end of the package:
        // openings at 0 and 500 in 900 bytes give the parts 0..499 and 500..899.
        parts.push_back(package.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    return parts;
}

// Each process's markup ends with the closing line of its file root.
std::vector<std::string> processParts(const std::string& package)
{
    static const std::string closing = "</AssemblyProcessFile>\n";
    std::vector<std::string> parts;
    std::size_t from = 0;
    // A part ends with its closing line, which is 23 bytes long: with the first closing at 100,
    // the part is the bytes 0..122 and the next one starts at 123. Text after the last closing
    // belongs to no part.
    for (std::size_t at = package.find(closing); at != std::string::npos; at = package.find(closing, from)) {
        parts.push_back(package.substr(from, at + closing.size() - from));
        from = at + closing.size();
    }
    return parts;
}

// Takes the length from the byte array, so that frames are compared up to their last byte even
// when they hold zero bytes.
std::string bytesOf(const QByteArray& bytes)
{
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The reply frame the controller's answers give to a request of that frame id and payload (its fields, each
// followed by the separator), or the error code of the refusal.
std::string answerOf(SimulatedController& controller, int32_t requestFrameId, const std::string& payload,
                     int32_t& error)
{
    // The answer is made without a session: the row found for the request frame id supplies the
    // reply frame id and the function that fills the reply, the same rows that the test of equal
    // seeds walks through.
    const SimulatedControllerAnswers::Row* row = SimulatedControllerAnswers::find(requestFrameId);
    std::unique_ptr<Kelvo3RequestData> request(RequestFrameTable::create(requestFrameId, RequestFrameTable::kDecoding));
    // -1 stays when no row is found or the payload does not decode, which keeps both apart from 0
    // (answered) and from the refusal codes, such as 16 or 23, that the tests expect.
    error = -1;
    if (row == nullptr)
        return std::string();
    // If the table creates no request object for the frame id, decoding is skipped and the row's
    // fill function gets a null request.
    if (request) {
        std::vector<char> bytes(payload.begin(), payload.end());
        // The zero byte is not counted in the size given to decode. It also keeps the buffer from
        // being empty when the request has no fields.
        bytes.push_back('\0');
        if (request->decode(bytes.data(), static_cast<int32_t>(payload.size())) != 0)
            return std::string();
    }
    // The callback sets error while frameBytes builds the frame, so error may be read only after
    // this call has returned.
    const QByteArray frame = controller.frameBytes(row->replyFrameId, [&](Kelvo3FrameData* reply) {
        error = row->fill(controller.data(), request.get(), *reply);
    });
    // A refused request has a frame built as well, but its bytes are dropped: the caller sees an
    // empty string and the code.
    return error == 0 ? bytesOf(frame) : std::string();
}

// Joins the fields in the form that decode expects: {"1", "20"} becomes "1", 0x10, "20", 0x10. The
// last field has its separator too, and no fields give an empty payload.
std::string requestPayload(std::initializer_list<std::string> values)
{
    std::string text;
    for (const std::string& value : values)
        text += value + "\x10";
    return text;
}

// What a simulated controller holds grows with what it serves, not with the sample buffers of its curves (a curve
// object is some 72 kB whatever its samples): 400 results with a curve on each of 2 tools and their texts take
// some 15 kB a result (two curve objects held would take 144 kB).
TEST(SimulatedControllerData, HoldsItsCurvesInFewBytes)
{
    // Comes before the memory reading below, so that whatever it allocates is not counted as held
    // by the data.
    SimulatedControllerAnswers::ensureSerializers();
    const SimulatedControllerData::Sizes sizes = SimulatedControllerData::Sizes::resultsOnly(2, 2, 200);
    // uordblks is the number of bytes that malloc has handed out and not got back; the difference
    // of two readings is what the data keeps alive between them.
    const size_t before = mallinfo2().uordblks;
    {
        SimulatedControllerData data(kSeed, sizes);
        // The texts are made before the second reading, so that they count as held. Made at first
        // use they would be missing from the sum.
        data.prepareTexts();
        const size_t held = mallinfo2().uordblks - before;
        // The limit is 40 KiB a result, 16,384,000 bytes for 400 results: well above the expected
        // 15 kB, and well below the 144 kB that two held curve objects would take.
        EXPECT_LT(held, 400u * 40u * 1024u) << held / 400 << " bytes a result";
        // The curves are still there to be read.
        const std::string guid = data.curveGuids(2, 1).back();
        ASSERT_TRUE(data.curve(guid) != nullptr);
        // The list of a tool goes from the oldest result to the newest, so its last GUID belongs
        // to result 200 of the unit.
        EXPECT_EQ(data.curve(guid)->getUiTightResultId(), 200u);
        EXPECT_EQ(data.curveText(guid), SimulatedControllerAnswers::curveMarkup(*data.curve(guid)));
    }
}

} // namespace

// Fixture with a simulated controller in the test process and a client with a running session. A
// test sends a request through read or readPackage and compares what it decodes from the reply
// with the object that data() holds under the same id.
class SimulatedControllerReads : public ClientLoopback {
protected:
    void SetUp() override
    {
        ClientLoopback::SetUp();
        // The data is set before the controller listens, so the first request of the session
        // already finds it. A test may replace it later while the session goes on.
        controller.setData(std::make_unique<SimulatedControllerData>(kSeed, smallSizes()));
        listenTls(controller);
        startSession(controller);
    }

    // Asks the controller on each call and keeps no reference, so that it follows a data set put
    // in place of the first one.
    const SimulatedControllerData& data() { return controller.data(); }

    // Sends a request and waits for the reply signal, whose handler checks it.
    template <typename Reply, typename Handler>
    void read(void (CommClient::*signal)(Reply*), const std::function<void()>& send, Handler handler)
    {
        int replies = 0;
        // Connected before the request is sent, so that the reply cannot come before there is a
        // handler for it.
        const QMetaObject::Connection connection = QObject::connect(client.get(), signal, client.get(),
                                                                    [&](Reply* reply) {
                                                                        // Counted before the checks: a null reply or a
                                                                        // failed check still ends the wait. An ASSERT in
                                                                        // here or in a handler leaves only that function,
                                                                        // not the test, which goes on after read.
                                                                        ++replies;
                                                                        ASSERT_NE(reply, nullptr);
                                                                        handler(*reply);
                                                                    });
        send();
        // EXPECT and not ASSERT, because the disconnection below has to run after a timeout as
        // well.
        EXPECT_TRUE(waitFor([&] { return replies > 0; }));
        // The lambda refers to replies and handler, which end with this call; if it stayed
        // connected, the next reply of the same kind would use them after their end.
        QObject::disconnect(connection);
    }

    // The results of a package request for the unit and range, read back from the markup.
    std::vector<uint32_t> readPackage(int unitId, int first, int last)
    {
        // Ids are added in the order of the package, so callers check order, gaps and duplicates
        // by comparing the vector. If a part fails to load, the ids read until then are returned.
        std::vector<uint32_t> ids;
        read(
            &CommClient::resultListByIdReply, [&] { client->resultListByIdRequest(unitId, first, last); },
            [&](ResultListByIDReadingReplyData& reply) {
                for (const std::string& part : resultParts(textOf(reply.getData()))) {
                    Result result;
                    ASSERT_TRUE(loadMarkup(part, result)) << part;
                    // The generated result is looked up by the id read from the markup, so a wrong
                    // id shows as a missing or unequal result.
                    const Result* generated = data().result(static_cast<uint32_t>(unitId), result.getUiIdRes());
                    ASSERT_NE(generated, nullptr);
                    EXPECT_TRUE(result == *generated) << "result " << result.getUiIdRes();
                    ids.push_back(result.getUiIdRes());
                }
            });
        return ids;
    }

    SimulatedController controller;
};

TEST_F(SimulatedControllerReads, IdentificationReplyDecodesAndIsIgnored)
{
    // Set up before the request, since a spy records only the signals emitted after its
    // construction.
    QSignalSpy broken(client.get(), &CommClient::deserialisationError);
    client->IdentificationRequest(RhpBinary(reinterpret_cast<const uint8_t*>("id"), 2));
    // The reply after it shows that the identification reply has been received.
    read(
        &CommClient::resultInfoReadingReply, [&] { client->resultInfoReading(1); }, [](ResultInfoReadingReplyData&) {});
    // The request reached the controller exactly once; without this check the test would also pass
    // if nothing had been sent.
    EXPECT_EQ(controller.countReceived(1005), 1);
    EXPECT_EQ(broken.count(), 0);
}

TEST_F(SimulatedControllerReads, ConfigurationAndUnitReadsGiveTheGeneratedObjects)
{
    // Each block reads one object and compares it as a whole with the generated one through its
    // own operator==; single fields are checked only where they must have a certain value or agree
    // with another object.
    read(
        &CommClient::ctrlGenParamReply, [&] { client->ctrlGenParamReading(); },
        [&](CtrlGenParamReadingReplyData& reply) {
            Kelvo3ParamForDll description;
            ASSERT_TRUE(loadMarkup(textOf(reply.getSControllerDescription()), description));
            EXPECT_TRUE(description == data().description());
            EXPECT_EQ(description.getSTighteningSystemDescription(), "Simulated controller 11");
        });
    read(
        &CommClient::networkConfigReply, [&] { client->networkConfigReading(); },
        [&](NetworkConfigReadingReplyData& reply) {
            Kelvo3EthernetConfig network;
            ASSERT_TRUE(loadMarkup(textOf(reply.getData()), network));
            EXPECT_TRUE(network == data().network());
            ASSERT_NE(network.getItsSpecificEthParam(0), nullptr);
            // The network settings and the description are separate objects that both carry the
            // MAC address, and the two have to agree.
            EXPECT_EQ(network.getItsSpecificEthParam(0)->getSMacAddress(), data().description().getSMacAddress());
        });
    read(
        &CommClient::workgroupInfoReadingReply, [&] { client->workingGroupInfoRequest(); },
        [&](WorkGroupConfigReadingReplyData& reply) {
            WorkgroupConfiguration workgroup;
            // The workgroup travels in the binary serialised form, unlike the other objects of
            // this test, which are loaded from markup.
            Enum_SerializationType type = SERIALIZATION_BINARY;
            ASSERT_TRUE(workgroup.unserialize(reply.getABinarySerializedConfig(), type));
            EXPECT_TRUE(workgroup == data().workgroup());
        });
    read(
        &CommClient::sgTuManagerConfig, [&] { client->tuManagerConfigReading(); },
        [&](TuManagerConfigReadingReplyData& reply) {
            TUMgrConfig units;
            ASSERT_TRUE(loadMarkup(textOf(reply.getData()), units));
            EXPECT_TRUE(units == data().unitManager());
            // Two units with two tools each, as smallSizes asks for; the unit count is asserted
            // first because the next line uses the first unit.
            ASSERT_EQ(units.getItsTUConfig().getCount(), 2u);
            EXPECT_EQ(units.getItsTUConfig().getFirst()->getItsToolConfig().getCount(), 2u);
        });
    read(
        &CommClient::sgTuConfig, [&] { client->tuConfigReadingRequest(2); },
        [&](TuConfigReadingReplyData& reply) {
            EXPECT_EQ(reply.getUnitId(), 2);
            TUConfig unit;
            ASSERT_TRUE(loadMarkup(textOf(reply.getData()), unit));
            EXPECT_TRUE(unit == *data().unit(2));
        });
    // For the unit parameters it is only checked that the reply names the unit and that its markup
    // loads; there is no comparison with a generated object.
    read(
        &CommClient::unitParamReply, [&] { client->unitParamReading(1); },
        [&](UnitParamReadingReplyData& reply) {
            EXPECT_EQ(reply.getUnitId(), 1);
            MachineParam parameters;
            EXPECT_TRUE(loadMarkup(textOf(reply.getData()), parameters));
        });
}

TEST_F(SimulatedControllerReads, AnOlderControllerHasTheSingleUnitZero)
{
    SimulatedControllerData::Sizes sizes = smallSizes();
    // One unit counted from 0 leaves unit 0 as the only one. The other sizes stay as in
    // smallSizes, so it has 20 results.
    sizes.units = 1;
    sizes.firstUnitId = 0;
    sizes.softwareVersion = "1.3.7";
    sizes.controllerType = 8;
    // Replaces the data set of the fixture while the session is running; the reads below are
    // answered from the new one.
    controller.setData(std::make_unique<SimulatedControllerData>(kSeed, sizes));
    read(
        &CommClient::ctrlGenParamReply, [&] { client->ctrlGenParamReading(); },
        [&](CtrlGenParamReadingReplyData& reply) {
            Kelvo3ParamForDll description;
            ASSERT_TRUE(loadMarkup(textOf(reply.getSControllerDescription()), description));
            EXPECT_EQ(description.getSSoftVersion(), "1.3.7");
            EXPECT_EQ(static_cast<int32_t>(description.getTTypController()), 8);
        });
    read(
        &CommClient::unitParamReply, [&] { client->unitParamReading(0); },
        [](UnitParamReadingReplyData& reply) { EXPECT_EQ(reply.getUnitId(), 0); });
    // Of the range 19..30 only 19 and 20 exist. The reply holds the part that exists and is no
    // refusal.
    EXPECT_EQ(readPackage(0, 19, 30), (std::vector<uint32_t>{19, 20}));
    // The client reports a refusal through this signal: argument 1 is the error code and argument
    // 2 the frame id of the refused request.
    QSignalSpy refused(client.get(), &CommClient::deconnection);
    // Unit 1 existed in the data set of SetUp but not in this one, so the refusal also shows that
    // the old data is no longer used.
    client->resultInfoReading(1);
    ASSERT_TRUE(waitFor([&] { return refused.count() > 0; }));
    EXPECT_EQ(refused.first().at(1).toInt(), 16);
}

TEST_F(SimulatedControllerReads, ResultInformationAndPackagesByRange)
{
    read(
        &CommClient::resultInfoReadingReply, [&] { client->resultInfoReading(2); },
        [](ResultInfoReadingReplyData& reply) {
            EXPECT_EQ(reply.getUiFirstResultId(), 1u);
            EXPECT_EQ(reply.getUiLastResultId(), 20u);
        });
    // Ranges are cut to the results held: 15..25 with 20 results gives 15..20, which is 6. A range
    // behind the last result and a reversed one give an empty package, not a refusal.
    const struct {
        int first;
        int last;
        uint32_t expectedFirst;
        std::size_t count;
    } ranges[] = {{1, 16, 1, 16}, {15, 25, 15, 6}, {7, 7, 7, 1}, {21, 36, 0, 0}, {9, 3, 0, 0}};
    for (const auto& range : ranges) {
        const std::vector<uint32_t> ids = readPackage(2, range.first, range.last);
        // Asserted, so that a wrong number of ids ends the test here; the loop below then checks
        // that they rise by one without a gap.
        ASSERT_EQ(ids.size(), range.count) << range.first << ".." << range.last;
        for (std::size_t i = 0; i < ids.size(); ++i)
            EXPECT_EQ(ids[i], range.expectedFirst + i);
    }
    // What the retrievers collect from a result: the spindle of each last executed step, the curve of that
    // spindle (listed for that tool and held), and the PSet by GUID and number.
    const Result* result = data().result(2, 5);
    ASSERT_NE(result, nullptr);
    // The action result is held through a base class, so the cast also checks that the generator
    // made a tightening result. It gives null for another class and for a null pointer.
    const auto* tightening = dynamic_cast<const TighteningResult*>(result->getItsActionResult());
    ASSERT_NE(tightening, nullptr);
    std::vector<int32_t> spindles;
    for (const auto& entry : tightening->getItsLastExecutedStepResultBySpindle()) {
        const int32_t spindle = entry.second->getISpindleID();
        spindles.push_back(spindle);
        const UniqueIdentifier* curve = result->findItsUid_CrvRes(spindle);
        ASSERT_NE(curve, nullptr);
        const std::string guid = SimulatedControllerData::guidText(*curve);
        const std::vector<std::string> listed = data().curveGuids(2, static_cast<uint32_t>(spindle));
        // Ids start at 1 and each result adds one curve to the list of each tool, so the curve of
        // result 5 is at index 4.
        EXPECT_EQ(listed.at(4), guid);
        ASSERT_TRUE(data().curve(guid) != nullptr);
        EXPECT_EQ(data().curve(guid)->getUiTightResultId(), 5u);
    }
    EXPECT_EQ(spindles, (std::vector<int32_t>{0, 1})) << "a controller counts its spindles from 0";
    // The PSet is found by the GUID that the result carries, and its number must then equal the
    // cycle id of the same result, so that both ways lead to one PSet.
    const Cycle* pset = data().psetByGuid(2, SimulatedControllerData::guidText(*tightening->getItsUid_PsetPar()));
    ASSERT_NE(pset, nullptr);
    EXPECT_EQ(static_cast<uint32_t>(pset->getIId()), tightening->getUiCycleId());
}

TEST_F(SimulatedControllerReads, PsetsCurveListsAndCurves)
{
    const Cycle* pset = data().pset(1, 2);
    ASSERT_NE(pset, nullptr);
    const std::string guid = SimulatedControllerData::guidText(pset->getItsUniqueId());
    ASSERT_EQ(guid.size(), 32u);
    read(
        &CommClient::psetReply, [&] { client->psetInfoReading(1, 2, RhpString(guid.c_str())); },
        [&](PSetReadingReplyData& reply) {
            EXPECT_EQ(reply.getITUId(), 1);
            // In this reply getUnitId gives the PSet number, 2, while the unit is in getITUId.
            EXPECT_EQ(reply.getUnitId(), 2);
            Cycle read;
            // This object hides the fixture's read method inside the handler.
            ASSERT_TRUE(loadMarkup(textOf(reply.getData()), read));
            EXPECT_TRUE(read == *pset);
        });

    // The second tool of the unit: tool 1, its tools counted from 0.
    std::vector<std::string> listed;
    read(
        &CommClient::curveListReadingReply, [&] { client->curveListReadingRequest(1, 1); },
        [&](CurveListsReadingReplyData& reply) {
            for (const RhpString& item : reply.getLCurveListA())
                listed.push_back(textOf(item));
        });
    EXPECT_EQ(listed, data().curveGuids(1, 1));
    // One curve for each of the 20 results of the unit. The assertion also guards front and back
    // below, which need a list that is not empty.
    ASSERT_EQ(listed.size(), 20u);
    // The braces copy both strings into a list that lives as long as the loop. The first and the
    // last GUID stand for the oldest and the newest result.
    for (const std::string& curveGuid : {listed.front(), listed.back()}) {
        read(
            &CommClient::curveReadingReply,
            [&] { client->curveReadingRequest(1, 1, QString::fromStdString(curveGuid)); },
            [&](CurveReadingReplyData& reply) {
                Curve curve;
                // The curve is read through unserialize with the markup type, not through
                // loadMarkup.
                Enum_SerializationType type = SERIALIZATION_MARKUP;
                ASSERT_TRUE(curve.unserialize(reply.getSCurve(), type));
                EXPECT_TRUE(curve == *data().curve(curveGuid));
                // The spindle id of the curve is the tool number of the request, and the 8 points
                // come from pointsPerCurve.
                EXPECT_EQ(curve.getUiCurveSpindleId(), 1u);
                EXPECT_EQ(curve.getUiCurvePointCount(), 8u);
            });
    }
}

TEST_F(SimulatedControllerReads, AssemblyProcessInformationAndPackages)
{
    read(
        &CommClient::apResultsInfoReply, [&] { client->apResultsInfoRequest(2); },
        [](APResultInfoReadingReplyData& reply) {
            EXPECT_EQ(reply.getUnitId(), 2);
            EXPECT_EQ(reply.getUiFirstAPResultId(), 1u);
            EXPECT_EQ(reply.getUiLastAPResultId(), 4u);
        });
    std::vector<uint32_t> ids;
    // The range 2..9 goes past the 4 results of the unit and is cut to 2, 3 and 4, as for
    // tightening results.
    read(
        &CommClient::apResultsByIDReply, [&] { client->apResultsByIDRequest(2, 2, 9); },
        [&](APResultListByIDReadingReplyData& reply) {
            for (const std::string& part : processParts(textOf(reply.getData()))) {
                AssemblyProcess process;
                ASSERT_TRUE(loadMarkup(part, process)) << part;
                // The lookup takes a range, so the same id is given as first and last; exactly one
                // process may come back.
                const std::vector<const AssemblyProcess*> generated = data().assemblyProcessResults(
                    2, process.getUiId(), process.getUiId());
                ASSERT_EQ(generated.size(), 1u);
                EXPECT_TRUE(process == *generated.front());
                ids.push_back(process.getUiId());
            }
        });
    EXPECT_EQ(ids, (std::vector<uint32_t>{2, 3, 4}));
}

TEST_F(SimulatedControllerReads, MissingUnitsPsetsAndCurvesAreRefused)
{
    // Each case gives the code of the refusal and the frame id of the refused request. A missing
    // unit gives 16 whatever is read from it, a PSet that is not held 5 and a curve that is not
    // held 23.
    const struct {
        const char* name;
        std::function<void(CommClient&)> send;
        int error;
        int frame;
    } cases[] = {
        {"result information of no unit", [](CommClient& c) { c.resultInfoReading(9); }, 16, 240},
        {"package of no unit", [](CommClient& c) { c.resultListByIdRequest(9, 1, 16); }, 16, 243},
        {"curve list of no unit", [](CommClient& c) { c.curveListReadingRequest(9, 1); }, 16, 217},
        {"PSet not held", [](CommClient& c) { c.psetInfoReading(1, 7, "00000000000000000000000000000007"); }, 5, 213},
        {"curve not held",
         [](CommClient& c) { c.curveReadingRequest(1, 1, QStringLiteral("0000000000000000000000000000000F")); }, 23,
         219},
        {"assembly processes of no unit", [](CommClient& c) { c.apResultsInfoRequest(9); }, 16, 271},
    };
    for (const auto& c : cases) {
        // A new spy for each case makes first() the refusal of this case. All cases use one
        // client, so a refused request must leave it able to send the next one.
        QSignalSpy refused(client.get(), &CommClient::deconnection);
        c.send(*client);
        ASSERT_TRUE(waitFor([&] { return refused.count() > 0; })) << c.name;
        EXPECT_EQ(refused.first().at(1).toInt(), c.error) << c.name;
        EXPECT_EQ(refused.first().at(2).toInt(), c.frame) << c.name;
    }
}

TEST_F(SimulatedControllerReads, ResultsAddedLaterAndEmptyPackages)
{
    // Adding to an existing unit returns true and moves its last id from 20 to 23; for unit 9,
    // which does not exist, nothing is added and the call returns false.
    ASSERT_TRUE(controller.data().addResults(1, 3));
    EXPECT_FALSE(controller.data().addResults(9, 3));
    read(
        &CommClient::resultInfoReadingReply, [&] { client->resultInfoReading(1); },
        [](ResultInfoReadingReplyData& reply) { EXPECT_EQ(reply.getUiLastResultId(), 23u); });
    EXPECT_EQ(readPackage(1, 21, 36), (std::vector<uint32_t>{21, 22, 23}));
    // The other unit does not change, and the added results depend only on the seed.
    EXPECT_EQ(data().lastResultId(2), 20u);
    // A second data set made with 23 results from the start: its result 22 must equal the one
    // added at run time. The lambda is called at once and only builds the sizes.
    SimulatedControllerData larger(kSeed, [] {
        SimulatedControllerData::Sizes sizes = smallSizes();
        sizes.resultsPerUnit = 23;
        return sizes;
    }());
    EXPECT_TRUE(*larger.result(1, 22) == *data().result(1, 22));

    // While this is on, unit 1 answers with empty packages although its results exist, and unit 2
    // answers as before. After it is switched off all 16 results are back, so nothing was dropped.
    controller.data().setEmptyHole(1, true);
    EXPECT_TRUE(readPackage(1, 1, 16).empty());
    EXPECT_EQ(readPackage(2, 1, 2).size(), 2u);
    controller.data().setEmptyHole(1, false);
    EXPECT_EQ(readPackage(1, 1, 16).size(), 16u);
}

TEST(SimulatedControllerAnswers, SameSeedGivesTheSameBytes)
{
    SimulatedControllerAnswers::ensureSerializers();
    // None of the three controllers listens: answerOf builds the frames in memory, so no session
    // is needed.
    SimulatedController a;
    SimulatedController b;
    SimulatedController other;
    a.setData(std::make_unique<SimulatedControllerData>(kSeed, smallSizes()));
    b.setData(std::make_unique<SimulatedControllerData>(kSeed, smallSizes()));
    other.setData(std::make_unique<SimulatedControllerData>(kSeed + 1, smallSizes()));
    // The GUIDs are taken from the first controller and sent to the second as well, which works
    // only because equal seeds give equal GUIDs.
    const std::string pset = SimulatedControllerData::guidText(a.data().pset(1, 1)->getItsUniqueId());
    const std::string curve = a.data().curveGuids(1, 1).front();
    // One request payload per answered frame id: unit 1 and what it holds.
    const std::map<int32_t, std::string> requests = {{201, ""},
                                                     {203, ""},
                                                     {205, "1\x10"},
                                                     {209, ""},
                                                     {213, "1\x10"
                                                           "1\x10"
                                                               + pset + "\x10"},
                                                     {217, "1\x10"
                                                           "1\x10"},
                                                     {219, "1\x10" + curve
                                                               + "\x10"
                                                                 "1\x10"},
                                                     {240, "1\x10"},
                                                     {243, "1\x10"
                                                           "1\x10"
                                                           "16\x10"},
                                                     {271, "1\x10"},
                                                     {275, "1\x10"
                                                           "1\x10"
                                                           "4\x10"},
                                                     {320, ""},
                                                     {322, "1\x10"}};
    std::size_t count = 0;
    const SimulatedControllerAnswers::Row* rows = SimulatedControllerAnswers::rows(count);
    // An answer row added without a payload here fails the test, so a new answered request has to
    // get its entry in the map.
    ASSERT_EQ(count, requests.size());
    for (std::size_t i = 0; i < count; ++i) {
        const SimulatedControllerAnswers::Row& row = rows[i];
        ASSERT_EQ(requests.count(row.requestFrameId), 1u) << row.requestFrameId;
        const auto answer = [&](SimulatedController& controller) {
            int32_t error = -1;
            const std::string frame = answerOf(controller, row.requestFrameId, requests.at(row.requestFrameId), error);
            EXPECT_EQ(error, 0) << row.requestFrameId;
            return frame;
        };
        const std::string first = answer(a);
        // A failed answer is an empty string, and two empty strings would pass the comparison
        // below; the size check rules that out.
        EXPECT_GT(first.size(), 30u) << row.requestFrameId;
        EXPECT_EQ(first, answer(b)) << row.requestFrameId;
        // Another seed gives other identities, GUIDs, values and curves (the numbering, the units and the
        // workgroup are the same; a GUID of one seed is not held under the other).
        static const std::set<int32_t> sameForEverySeed = {201, 205, 213, 219, 240, 271, 320, 322};
        // This leaves 203, 209, 217, 243 and 275 to differ between the seeds. The third controller
        // is not asked for the others, as a refusal there would fail the error check inside
        // answer.
        if (sameForEverySeed.count(row.requestFrameId) == 0) {
            EXPECT_NE(first, answer(other)) << row.requestFrameId;
        }
    }
}

// Curve replies and result packages carry the texts the data keeps of its curves and results: the same bytes as
// a reply filled with texts built afresh, whether made before serving or at first use, after results are added,
// and while a ring buffer drops the oldest results (and their curves) and makes new ones in their place.
TEST(SimulatedControllerAnswers, KeptTextsGiveTheBytesOfFreshlyBuiltOnes)
{
    SimulatedControllerAnswers::ensureSerializers();
    SimulatedController controller;
    controller.setData(std::make_unique<SimulatedControllerData>(kSeed, smallSizes()));
    SimulatedControllerData& data = controller.data();
    data.prepareTexts();
    // 2 units of 20 results, each with a curve on each of its 2 tools.
    EXPECT_EQ(data.texts().count(), 40u + 80u);

    // Builds the expected curve reply field by field, with the markup made from the curve object
    // at this moment and not taken from the kept texts. The GUID must be held, because the curve
    // is dereferenced.
    const auto freshCurve = [&](uint32_t unit, uint32_t tool, const std::string& guid) {
        return bytesOf(controller.frameBytes(220, [&](Kelvo3FrameData* payload) {
            // The cast is not checked at run time: it relies on frame id 220 having this payload
            // class, as 244 has the package class below.
            auto& reply = static_cast<CurveReadingReplyData&>(*payload);
            reply.setIFirstValue(static_cast<int32_t>(unit));
            reply.setSIdentifier(RhpString(guid.c_str()));
            const std::string text = SimulatedControllerAnswers::curveMarkup(*data.curve(guid));
            reply.setSCurve(RhpString(text.c_str(), text.size()));
            // The unit travels as the first value and the tool as the last one.
            reply.setILastValue(static_cast<int32_t>(tool));
        }));
    };
    // The expected package carries the same text twice, as data and as binary result, together
    // with its size and the number of results. A range without results goes through the same steps
    // with a count of 0.
    const auto freshPackage = [&](uint32_t unit, uint32_t first, uint32_t last) {
        return bytesOf(controller.frameBytes(244, [&](Kelvo3FrameData* payload) {
            auto& reply = static_cast<ResultListByIDReadingReplyData&>(*payload);
            const std::vector<const Result*> results = data.results(unit, first, last);
            const std::string text = SimulatedControllerAnswers::resultPackage(results);
            reply.setITUId(static_cast<int32_t>(unit));
            reply.setIResultCount(static_cast<int32_t>(results.size()));
            reply.setUiDataSize(static_cast<uint32_t>(text.size()));
            reply.setData(RhpString(text.c_str(), text.size()));
            reply.setBinaryResult(
                RhpBinary(reinterpret_cast<const uint8_t*>(text.data()), static_cast<uint32_t>(text.size())));
        }));
    };
    // Goes through the curves held at the time of the call, so it also covers those added since
    // the last one; the label tells in the output which stage failed.
    const auto everyCurveAnswersAsBuiltAfresh = [&](const char* when) {
        for (const uint32_t unit : data.unitIds()) {
            for (const uint32_t tool : data.toolIds(unit)) {
                for (const std::string& guid : data.curveGuids(unit, tool)) {
                    int32_t error = -1;
                    // The fields of a curve request are unit, GUID and tool, in this order.
                    const std::string kept = answerOf(
                        controller, 219, requestPayload({std::to_string(unit), guid, std::to_string(tool)}), error);
                    ASSERT_EQ(error, 0) << when << ": curve " << guid;
                    EXPECT_EQ(kept, freshCurve(unit, tool, guid)) << when << ": curve " << guid;
                }
            }
        }
    };
    const auto packageAnswersAsBuiltAfresh = [&](uint32_t unit, uint32_t first, uint32_t last, const char* when) {
        int32_t error = -1;
        const std::string kept = answerOf(
            controller, 243, requestPayload({std::to_string(unit), std::to_string(first), std::to_string(last)}),
            error);
        ASSERT_EQ(error, 0) << when;
        // A package is long: what differs is not printed.
        const std::string fresh = freshPackage(unit, first, last);
        EXPECT_TRUE(kept == fresh) << when << ": unit " << unit << ", " << first << ".." << last << ": " << kept.size()
                                   << " bytes, built afresh " << fresh.size();
    };

    everyCurveAnswersAsBuiltAfresh("made before serving");
    for (const uint32_t unit : data.unitIds()) {
        // The ranges are the whole unit, an inner part, a single result, one past the end and a
        // reversed one. The first element fixes the pair type for the braces that follow.
        for (const auto& range : {std::make_pair(1u, 20u), {5u, 9u}, {7u, 7u}, {15u, 25u}, {9u, 3u}})
            packageAnswersAsBuiltAfresh(unit, range.first, range.second, "made before serving");
    }

    // prepareTexts is not called again, so the results 21..23 and their curves have no text until
    // the reads below ask for them. The package 18..30 crosses from prepared texts to new ones.
    ASSERT_TRUE(data.addResults(1, 3));
    packageAnswersAsBuiltAfresh(1, 18, 30, "made at first use");
    everyCurveAnswersAsBuiltAfresh("made at first use");

    // Each package read of unit 2 first makes 6 results and drops the 6 oldest beyond 20.
    data.setRingBuffer(2, 20, 6);
    for (int read = 0; read < 4; ++read) {
        // Called here because answerOf does not move the ring buffer on. Four rounds make 24
        // results: the last id goes from 20 to 44 and the first from 1 to 25.
        data.beforeResultRead(2);
        packageAnswersAsBuiltAfresh(2, data.firstResultId(2), data.lastResultId(2), "in a ring buffer");
    }
    // Has to come before the count of texts below: the curves made by the ring buffer get their
    // texts only when they are read.
    everyCurveAnswersAsBuiltAfresh("in a ring buffer");
    EXPECT_EQ(data.firstResultId(2), 25u);
    // What the data dropped, its texts went with it: 43 results and 86 curves held.
    EXPECT_EQ(data.texts().count(), 43u + 86u);

    data.setEmptyHole(1, true);
    // Only the equality of the bytes is checked here; that the package is empty is checked in
    // ResultsAddedLaterAndEmptyPackages.
    packageAnswersAsBuiltAfresh(1, 1, 20, "an empty package");
    data.setEmptyHole(1, false);

    const std::string held = data.curveGuids(1, 1).front();
    // Result 1 of unit 2 has been dropped, so its GUID is taken from a new data set with the same
    // seed. That set is a temporary and lives until the end of this statement, by which time the
    // GUID has been copied as text.
    const std::string dropped = SimulatedControllerData::guidText(
        *SimulatedControllerData(kSeed, smallSizes()).result(2, 1)->findItsUid_CrvRes(0));
    // Makes sure that the ring buffer has dropped this curve; otherwise the refusal expected below
    // would have no ground.
    ASSERT_TRUE(data.curve(dropped) == nullptr);
    // The unit is decided before the curve: a curve held by unit 1 gives 16 when asked of unit 9,
    // which does not exist, and 23 when asked of unit 2. The dropped curve is asked for with its
    // own tool 0, so that the tool is not what is wrong.
    const struct {
        const char* name;
        int32_t frameId;
        std::string payload;
        int32_t error;
    } refusals[] = {
        {"curve not held", 219, requestPayload({"1", "0000000000000000000000000000000F", "1"}), 23},
        {"curve dropped by the ring buffer", 219, requestPayload({"2", dropped, "0"}), 23},
        {"curve of another unit", 219, requestPayload({"2", held, "1"}), 23},
        {"curve of no unit", 219, requestPayload({"9", held, "1"}), 16},
        {"package of no unit", 243, requestPayload({"9", "1", "20"}), 16},
    };
    for (const auto& refusal : refusals) {
        int32_t error = -1;
        EXPECT_EQ(answerOf(controller, refusal.frameId, refusal.payload, error), std::string()) << refusal.name;
        // The exact code also shows that the request was decoded and then refused, since an
        // undecodable one would leave -1.
        EXPECT_EQ(error, refusal.error) << refusal.name;
    }
}
