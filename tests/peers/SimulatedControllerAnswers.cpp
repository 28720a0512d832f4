/*
 * Answers read requests from the held data through a constant table: the row of a request's frame
 * id names the reply's frame id and the function that fills the reply. A fill function first
 * checks the unit where the request names one, then writes the reply's fields and returns 0, or
 * returns an error code for a refusal. The reply passed in must be of the class that belongs to
 * the row's reply frame id, because it is downcast without a check. Configuration objects are
 * stored as markup on each request by the text functions at the end, while results and curves come
 * from the texts the data keeps.
 */
#include "protocol/APResultInfoReadingReplyData.h"
#include "protocol/APResultInfoReadingRequestData.h"
#include "protocol/APResultListByIDReadingReplyData.h"
#include "protocol/APResultListByIDReadingRequestData.h"
#include "protocol/CtrlGenParamReadingReplyData.h"
#include "protocol/CurveListsReadingReplyData.h"
#include "protocol/CurveListsReadingRequestData.h"
#include "protocol/CurveReadingReplyData.h"
#include "protocol/CurveReadingRequestData.h"
#include "protocol/NetworkConfigReadingReplyData.h"
#include "protocol/PSetReadingReplyData.h"
#include "protocol/PSetReadingRequestData.h"
#include "protocol/ResultInfoReadingReplyData.h"
#include "protocol/ResultInfoReadingRequestData.h"
#include "protocol/ResultListByIDReadingReplyData.h"
#include "protocol/ResultListByIDReadingRequestData.h"
#include "protocol/TuConfigReadingReplyData.h"
#include "protocol/TuManagerConfigReadingReplyData.h"
#include "protocol/UnitParamReadingReplyData.h"
#include "protocol/WorkGroupConfigReadingReplyData.h"
#include "serialization/factory/SerializerFactory.h"
#include "serialization/markup/MarkUpPSBuffer.h"

#include "SimulatedControllerAnswers.h"

#include <memory>

namespace {
// Refusals, as a controller gives them.
constexpr int32_t kNoSuchPset = 5;
constexpr int32_t kNoSuchUnit = 16;
constexpr int32_t kNoSuchCurve = 23;

typedef SimulatedControllerData Data;

// Null for a missing request and for a request of another class alike, so one test in the caller
// covers both.
template <typename T>
const T* as(const Kelvo3RequestData* request)
{
    return dynamic_cast<const T*>(request);
}

RhpString rhp(const std::string& text)
{
    return RhpString(text.c_str(), text.size());
}

// Storing only reads the object; a copy would lose what a class does not copy (a network's own MAC address).
template <typename T>
std::string markupOf(const T& object, const char* root = nullptr)
{
    // The cast is needed because both markup overloads take a reference that is not constant; the
    // object's base class picks the overload.
    return SimulatedControllerAnswers::markup(const_cast<T&>(object), root);
}

// The configuration goes out in binary form, not as markup. When it does not serialise, the answer
// is error code 4 and the reply is not filled.
int32_t workgroup(const Data& data, const Kelvo3RequestData*, Kelvo3FrameData& reply)
{
    RhpBinary bytes;
    if (!data.workgroup().serialize(bytes, SERIALIZATION_BINARY))
        return 4;
    static_cast<WorkGroupConfigReadingReplyData&>(reply).setABinarySerializedConfig(bytes);
    return 0;
}

int32_t generalParameters(const Data& data, const Kelvo3RequestData*, Kelvo3FrameData& reply)
{
    static_cast<CtrlGenParamReadingReplyData&>(reply).setSControllerDescription(rhp(markupOf(data.description())));
    return 0;
}

// The unit id is read from the base request class, so no downcast is needed. A missing request
// counts as unit -1, and negative ids are refused before the cast, which would turn -1 into
// 4294967295. The parameters are the same for each unit; the reply differs only in its unit id.
int32_t unitParameters(const Data& data, const Kelvo3RequestData* request, Kelvo3FrameData& reply)
{
    const int32_t unitId = request != nullptr ? request->getUnitId() : -1;
    if (unitId < 0 || data.unit(static_cast<uint32_t>(unitId)) == nullptr)
        return kNoSuchUnit;
    reply.setUnitId(unitId);
    reply.setData(rhp(markupOf(data.machineParameters(), "ConfigFile")));
    return 0;
}

int32_t network(const Data& data, const Kelvo3RequestData*, Kelvo3FrameData& reply)
{
    reply.setData(rhp(markupOf(data.network())));
    return 0;
}

// In this request getITUId is the unit and getUnitId the number of the PSet: 2 and 5 with an empty
// text ask for PSet 5 of unit 2. When a GUID text is given it decides alone and the number is
// ignored.
int32_t pset(const Data& data, const Kelvo3RequestData* request, Kelvo3FrameData& reply)
{
    const auto* read = as<PSetReadingRequestData>(request);
    if (read == nullptr || data.unit(static_cast<uint32_t>(read->getITUId())) == nullptr)
        return kNoSuchUnit;
    const uint32_t unitId = static_cast<uint32_t>(read->getITUId());
    const std::string guid(read->getSPsetText().c_str());
    const Cycle* found = guid.empty() ? data.pset(unitId, read->getUnitId()) : data.psetByGuid(unitId, guid);
    if (found == nullptr)
        return kNoSuchPset;
    auto& answer = static_cast<PSetReadingReplyData&>(reply);
    answer.setITUId(read->getITUId());
    // The id of the PSet found, not the one asked for: the two can differ when the search went by
    // GUID.
    answer.setUnitId(found->getIId());
    answer.setData(rhp(markupOf(*found)));
    return 0;
}

// The GUIDs come in ascending order of result id. A tool without curves gets an empty list and no
// refusal.
int32_t curveList(const Data& data, const Kelvo3RequestData* request, Kelvo3FrameData& reply)
{
    const auto* read = as<CurveListsReadingRequestData>(request);
    if (read == nullptr || data.unit(static_cast<uint32_t>(read->getITUId())) == nullptr)
        return kNoSuchUnit;
    auto& answer = static_cast<CurveListsReadingReplyData&>(reply);
    answer.setIFirstValue(read->getITUId());
    answer.setISecondValue(read->getIToolId());
    OMList<RhpString> guids;
    for (const std::string& guid :
         data.curveGuids(static_cast<uint32_t>(read->getITUId()), static_cast<uint32_t>(read->getIToolId())))
        guids.add(rhp(guid));
    answer.setLCurveListA(guids);
    return 0;
}

int32_t curve(const Data& data, const Kelvo3RequestData* request, Kelvo3FrameData& reply)
{
    const auto* read = as<CurveReadingRequestData>(request);
    if (read == nullptr || data.unit(static_cast<uint32_t>(read->getITUId())) == nullptr)
        return kNoSuchUnit;
    const std::string guid = read->getSCurveGuid().c_str();
    uint32_t unitId = 0;
    // The curve must belong to the unit asked: a GUID of unit 1 requested from unit 2 is refused
    // with 23, like an unknown one.
    if (!data.curveUnit(guid, unitId) || static_cast<int32_t>(unitId) != read->getITUId())
        return kNoSuchCurve;
    auto& answer = static_cast<CurveReadingReplyData&>(reply);
    answer.setIFirstValue(read->getITUId());
    answer.setSIdentifier(read->getSCurveGuid());
    answer.setSCurve(rhp(data.curveText(guid)));
    answer.setILastValue(read->getIToolId());
    return 0;
}

// Both ids are 0 when the unit holds no results. Once the ids have wrapped, the first is greater
// than the last: with only 4294967295 and 0 held, the reply says first 4294967295, last 0.
int32_t resultInformation(const Data& data, const Kelvo3RequestData* request, Kelvo3FrameData& reply)
{
    const auto* read = as<ResultInfoReadingRequestData>(request);
    if (read == nullptr || data.unit(static_cast<uint32_t>(read->getITUId())) == nullptr)
        return kNoSuchUnit;
    const uint32_t unitId = static_cast<uint32_t>(read->getITUId());
    auto& answer = static_cast<ResultInfoReadingReplyData&>(reply);
    answer.setIFirstValue(read->getITUId());
    answer.setUiFirstResultId(data.firstResultId(unitId));
    answer.setUiLastResultId(data.lastResultId(unitId));
    return 0;
}

// Ids in the range that are not held are skipped, so the count tells how many results the text
// really carries. Nothing found is still a success, with count 0 and size 0.
int32_t resultPackage(const Data& data, const Kelvo3RequestData* request, Kelvo3FrameData& reply)
{
    const auto* read = as<ResultListByIDReadingRequestData>(request);
    if (read == nullptr || data.unit(static_cast<uint32_t>(read->getITUId())) == nullptr)
        return kNoSuchUnit;
    const std::vector<const Result*> results = data.results(static_cast<uint32_t>(read->getITUId()),
                                                            read->getUiFirstResultId(), read->getUiLastResultId());
    std::string text;
    for (const Result* result : results)
        text += data.texts().result(*result);
    auto& answer = static_cast<ResultListByIDReadingReplyData&>(reply);
    answer.setITUId(read->getITUId());
    answer.setIResultCount(static_cast<int32_t>(results.size()));
    // The size is that of the text in bytes, counted once although the same bytes go out twice, as
    // text and as binary: results of 1000 and 1200 bytes give count 2 and size 2200.
    answer.setUiDataSize(static_cast<uint32_t>(text.size()));
    answer.setData(rhp(text));
    answer.setBinaryResult(
        RhpBinary(reinterpret_cast<const uint8_t*>(text.data()), static_cast<uint32_t>(text.size())));
    return 0;
}

int32_t assemblyProcessInformation(const Data& data, const Kelvo3RequestData* request, Kelvo3FrameData& reply)
{
    const int32_t unitId = request != nullptr ? request->getUnitId() : -1;
    if (unitId < 0 || data.unit(static_cast<uint32_t>(unitId)) == nullptr)
        return kNoSuchUnit;
    auto& answer = static_cast<APResultInfoReadingReplyData&>(reply);
    answer.setUnitId(unitId);
    answer.setUiFirstAPResultId(data.firstAssemblyProcessResultId(static_cast<uint32_t>(unitId)));
    answer.setUiLastAPResultId(data.lastAssemblyProcessResultId(static_cast<uint32_t>(unitId)));
    return 0;
}

// The package is built afresh on each request, unlike a result package. The number of processes in
// it travels in the field set by setIFirstValue.
int32_t assemblyProcessPackage(const Data& data, const Kelvo3RequestData* request, Kelvo3FrameData& reply)
{
    const auto* read = as<APResultListByIDReadingRequestData>(request);
    if (read == nullptr || read->getUnitId() < 0 || data.unit(static_cast<uint32_t>(read->getUnitId())) == nullptr)
        return kNoSuchUnit;
    const std::vector<const AssemblyProcess*> processes = data.assemblyProcessResults(
        static_cast<uint32_t>(read->getUnitId()), read->getUiFirstResultId(), read->getUiLastResultId());
    const std::string text = SimulatedControllerAnswers::assemblyProcessPackage(processes);
    auto& answer = static_cast<APResultListByIDReadingReplyData&>(reply);
    answer.setUnitId(read->getUnitId());
    answer.setIFirstValue(static_cast<int32_t>(processes.size()));
    answer.setUiDataSize(static_cast<uint32_t>(text.size()));
    answer.setData(rhp(text));
    return 0;
}

int32_t unitManager(const Data& data, const Kelvo3RequestData*, Kelvo3FrameData& reply)
{
    reply.setData(rhp(markupOf(data.unitManager())));
    return 0;
}

int32_t unitConfiguration(const Data& data, const Kelvo3RequestData* request, Kelvo3FrameData& reply)
{
    const int32_t unitId = request != nullptr ? request->getUnitId() : -1;
    // A negative id gives a null unit without a lookup, so the one test below refuses both
    // negative and unknown ids.
    const TUConfig* unit = unitId < 0 ? nullptr : data.unit(static_cast<uint32_t>(unitId));
    if (unit == nullptr)
        return kNoSuchUnit;
    reply.setUnitId(unitId);
    reply.setData(rhp(markupOf(*unit)));
    return 0;
}

// The two ids and the function of a row belong together, since the function casts the reply to its
// own class unchecked. A request id should appear once, because find stops at the first match.
const SimulatedControllerAnswers::Row kRows[] = {
    {201, 202, &workgroup},
    {203, 204, &generalParameters},
    {205, 206, &unitParameters},
    {209, 210, &network},
    {213, 214, &pset},
    {217, 218, &curveList},
    {219, 220, &curve},
    {240, 241, &resultInformation},
    {243, 244, &resultPackage},
    {271, 272, &assemblyProcessInformation},
    {275, 276, &assemblyProcessPackage},
    {320, 321, &unitManager},
    {322, 323, &unitConfiguration},
};
} // namespace

// Null means that the table has no answer for this frame id, which differs from a refusal returned
// by a fill function. The row is static, so the pointer stays valid.
const SimulatedControllerAnswers::Row* SimulatedControllerAnswers::find(int32_t requestFrameId)
{
    for (const Row& row : kRows) {
        if (row.requestFrameId == requestFrameId)
            return &row;
    }
    return nullptr;
}

const SimulatedControllerAnswers::Row* SimulatedControllerAnswers::rows(std::size_t& count)
{
    // Taken from the array itself, so a new row is counted without further change.
    count = sizeof kRows / sizeof kRows[0];
    return kRows;
}

// A factory that already exists is used as it is. Otherwise the local static is constructed once,
// on the first pass through here, and lives until the process ends.
void SimulatedControllerAnswers::ensureSerializers()
{
    if (ISerializerFactory::GetInstance() == nullptr) {
        static SerializerFactory serializers;
    }
}

namespace {
// Shared by both markup overloads, whose parameter classes differ but are stored in the same way.
// The serialisers have to exist before Store runs. A Store result other than 0 gives an empty
// text, so callers cannot tell a failure from an empty object.
template <typename Item>
std::string storedText(Item& item, const char* root)
{
    SimulatedControllerAnswers::ensureSerializers();
    std::unique_ptr<MarkUpPSBuffer> buffer(root != nullptr ? new MarkUpPSBuffer(root) : new MarkUpPSBuffer());
    if (item.Store(buffer.get()) != 0)
        return std::string();
    OMString text;
    buffer->getData(text);
    return std::string(text.GetBuffer(), text.size());
}
} // namespace

std::string SimulatedControllerAnswers::markup(SerializableCompatiblePersistentItem& item, const char* root)
{
    return storedText(item, root);
}

std::string SimulatedControllerAnswers::markup(PersistentItem& item, const char* root)
{
    return storedText(item, root);
}

// Curves go through serialize instead of Store, and success is reported the other way round: true
// here, 0 there. A failure gives an empty text.
std::string SimulatedControllerAnswers::curveMarkup(const Curve& curve)
{
    ensureSerializers();
    RhpString text;
    if (!curve.serialize(text, SERIALIZATION_MARKUP))
        return std::string();
    return std::string(text.c_str(), text.size());
}

std::string SimulatedControllerAnswers::resultMarkup(const Result& result)
{
    return markupOf(result, "Result");
}

// No separator or header is put between the texts, and no results give an empty text.
std::string SimulatedControllerAnswers::resultPackage(const std::vector<const Result*>& results)
{
    std::string text;
    for (const Result* result : results)
        text += resultMarkup(*result);
    return text;
}

std::string SimulatedControllerAnswers::assemblyProcessPackage(const std::vector<const AssemblyProcess*>& processes)
{
    std::string text;
    for (const AssemblyProcess* process : processes)
        text += markupOf(*process, "AssemblyProcessFile");
    return text;
}
