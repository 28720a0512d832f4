#include "BTCodecTable.h"

#include "framework/OMList.h"
#include "framework/OMString.h"
#include "results/Curve.h"
#include "results/Result.h"
#include "serialization/UniqueIdentifier.h"
#include "toolframes/BTFrameAckCurveV32.h"
#include "toolframes/BTFrameAckGUIDV32.h"
#include "toolframes/BTFrameAckResultV32.h"
#include "toolframes/BTFrameCurveV32.h"
#include "toolframes/BTFrameDataMarkerV36.h"
#include "toolframes/BTFrameLiveResultV42.h"
#include "toolframes/BTFrameResultCountV32.h"
#include "toolframes/BTFrameResultCountV33.h"
#include "toolframes/BTFrameResultCountV46.h"
#include "toolframes/BTFrameResultV32.h"
#include "toolframes/BTFrameToolEventV42.h"
#include "toolframes/BTFrameToolEventV46.h"
#include "toolframes/BTPartialFrameDateTimeV32.h"
#include "toolframes/BTPartialFrameDescriptionV32.h"
#include "toolframes/BTPartialFrameGUIDV32.h"
#include "toolframes/BTPartialFrameRemovableAcccessoryParamNumDataV32.h"
#include "toolparams/RemovableAccessory.h"
#include "utilities/TimeValue.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

using T = BTCodecTable;
using K = BTCodecKind;

// Kinds in BTCodecKind order, versions rising within a kind.
const BTCodecRow kRows[] = {
    {K::Result, 32, "BTFrameResultV32", &T::decodeResult<BTFrameResultV32>},
    {K::Curve, 32, "BTFrameCurveV32", &T::decodeCurve<BTFrameCurveV32>},
    {K::AckGUID, 32, "BTFrameAckGUIDV32", &T::decodeAckGUID<BTFrameAckGUIDV32>},
    {K::AckResult, 32, "BTFrameAckResultV32", &T::decodeAckResult<BTFrameAckResultV32>},
    {K::AckCurve, 32, "BTFrameAckCurveV32", &T::decodeAckCurve<BTFrameAckCurveV32>},
    {K::ResultCount, 32, "BTFrameResultCountV32", &T::decodeResultCount<BTFrameResultCountV32>},
    {K::ResultCount, 33, "BTFrameResultCountV33", &T::decodeResultCount<BTFrameResultCountV33>},
    {K::ResultCount, 46, "BTFrameResultCountV46", &T::decodeResultCount<BTFrameResultCountV46>},
    {K::LiveResult, 42, "BTFrameLiveResultV42", &T::decodeLiveResult<BTFrameLiveResultV42>},
    {K::DataMarker, 36, "BTFrameDataMarkerV36", &T::decodeDataMarker<BTFrameDataMarkerV36>},
    {K::ToolEvent, 42, "BTFrameToolEventV42", &T::decodeToolEvent<BTFrameToolEventV42>},
    {K::ToolEvent, 46, "BTFrameToolEventV46", &T::decodeToolEvent<BTFrameToolEventV46>},
    {K::PartialGUID, 32, "BTPartialFrameGUIDV32", &T::decodePartialGUID},
    {K::PartialDateTime, 32, "BTPartialFrameDateTimeV32", &T::decodePartialDateTime},
    {K::PartialDescription, 32, "BTPartialFrameDescriptionV32", &T::decodePartialDescription},
    {K::PartialAccessory, 32, "BTPartialFrameRemovableAcccessoryParamNumDataV32", &T::decodePartialAccessory},
};

const char* const kKindNames[] = {"Result",     "Curve",      "AckGUID",   "AckResult",   "AckCurve",
                                  "ResultCount", "LiveResult", "DataMarker", "ToolEvent", "PartialGUID",
                                  "PartialDateTime", "PartialDescription", "PartialAccessory"};
static_assert(sizeof(kKindNames) / sizeof(kKindNames[0]) == static_cast<size_t>(BTCodecKind::Count),
              "one name per kind");

// The record's first size bytes, zero-filled when it is shorter.
template <size_t N> void firstBytes(const RhpBinary& record, uint8_t (&out)[N])
{
    std::memset(out, 0, N);
    if (record.getData() != nullptr)
        std::memcpy(out, record.getData(), std::min<size_t>(N, record.getLength()));
}

UniqueIdentifier identifierOf(const RhpBinary& record)
{
    uint8_t bytes[BTPartialFrameGUIDV32::kFieldSize];
    firstBytes(record, bytes);
    UniqueIdentifier identifier;
    BTPartialFrameGUIDV32().extractGUID(&identifier, bytes);
    return identifier;
}

int32_t numberOf(const RhpBinary& record)
{
    uint8_t bytes[4];
    firstBytes(record, bytes);
    return static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
                                static_cast<uint32_t>(bytes[2]) << 8 | bytes[3]);
}

// The largest size up to 65535 that the size check accepts (the check accepts 1 up to a maximum), 0 for none.
template <typename Check> uint32_t largestAccepted(const Check& accepts)
{
    uint32_t low = 0;
    uint32_t high = 0xFFFF;
    while (low < high) {
        const uint32_t middle = (low + high + 1) / 2;
        if (accepts(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

} // namespace

const BTCodecRow* BTCodecTable::rows()
{
    return kRows;
}

size_t BTCodecTable::rowCount()
{
    return sizeof(kRows) / sizeof(kRows[0]);
}

const BTCodecRow* BTCodecTable::find(BTCodecKind kind, int32_t apiVersion)
{
    const BTCodecRow* found = nullptr;
    for (const BTCodecRow& row : kRows) {
        if (row.kind == kind && row.firstApiVersion <= apiVersion &&
            (found == nullptr || row.firstApiVersion > found->firstApiVersion))
            found = &row;
    }
    return found;
}

const char* BTCodecTable::kindName(BTCodecKind kind)
{
    const auto index = static_cast<size_t>(kind);
    return index < static_cast<size_t>(BTCodecKind::Count) ? kKindNames[index] : "?";
}

int32_t BTCodecTable::runResult(BTFrameResult& codec, const RhpBinary& record, BTCodecCall& call)
{
    std::unique_ptr<Result> fresh;
    Result* result = call.result;
    if (result == nullptr) {
        fresh = std::make_unique<Result>();
        result = fresh.get();
    }
    int32_t corrupted = 0;
    call.largestRecord = largestAccepted([&codec](uint32_t size) { return codec.checkSize(size); });
    return codec.extract(*result, record, *call.tool, call.unitNumber, call.spindleNumber, corrupted);
}

int32_t BTCodecTable::runCurve(BTFrameCurve& codec, const RhpBinary& record, BTCodecCall& call)
{
    std::unique_ptr<Curve> fresh;
    Curve* curve = call.curve;
    if (curve == nullptr) {
        fresh = std::make_unique<Curve>();
        curve = fresh.get();
    }
    call.largestRecord = largestAccepted([&codec](uint32_t size) { return codec.checkSize(size); });
    return codec.extract(*curve, record, *call.tool, call.unitNumber, call.spindleNumber);
}

int32_t BTCodecTable::runAckGUID(BTFrameAckGUID& codec, const RhpBinary& record)
{
    RhpBinary out;
    return codec.build(out, identifierOf(record)) ? 0 : 1;
}

int32_t BTCodecTable::runAckResult(BTFrameAckResult& codec, const RhpBinary& record)
{
    RhpBinary out;
    return codec.build(out, numberOf(record)) ? 0 : 1;
}

int32_t BTCodecTable::runAckCurve(BTFrameAckCurve& codec, const RhpBinary& record)
{
    RhpBinary out;
    return codec.build(out, numberOf(record)) ? 0 : 1;
}

int32_t BTCodecTable::runResultCount(BTFrameResultCount& codec, const RhpBinary& record)
{
    uint32_t results = 0;
    uint32_t okCurves = 0;
    uint32_t nokCurves = 0;
    uint32_t total = 0;
    bool curvesByType = false;
    return codec.extract(results, okCurves, nokCurves, curvesByType, total, record);
}

int32_t BTCodecTable::runLiveResult(BTFrameLiveResult& codec, const RhpBinary& record, BTCodecCall& call)
{
    std::unique_ptr<Result> fresh;
    Result* result = call.result;
    if (result == nullptr) {
        fresh = std::make_unique<Result>();
        result = fresh.get();
    }
    const int32_t status = codec.extract(*result, record, *call.tool, call.unitNumber, call.spindleNumber);
    RhpBinary erase;
    codec.buildEraseLiveResult(erase);
    return status;
}

int32_t BTCodecTable::runDataMarker(BTFrameDataMarker& codec, const RhpBinary& record)
{
    UniqueIdentifier identifier;
    const int32_t status = codec.extract(identifier, record);
    RhpBinary out;
    codec.build(out, identifier);
    return status;
}

int32_t BTCodecTable::runToolEvent(BTFrameToolEvent& codec, const RhpBinary& record)
{
    OMList<Enum_BTToolEvent> first;
    OMList<Enum_BTToolEvent> second;
    uint32_t counter1 = 0;
    uint32_t counter2 = 0;
    uint32_t counter3 = 0;
    bool hasThirdCounter = false;
    const int32_t status = codec.extract(first, second, counter1, counter2, counter3, hasThirdCounter, record);
    codec.extractCounters(counter1, counter2, counter3, hasThirdCounter, record);
    RhpBinary out;
    codec.build(out, first, second);
    return status;
}

int32_t BTCodecTable::decodePartialGUID(const RhpBinary& record, BTCodecCall&)
{
    uint8_t bytes[BTPartialFrameGUIDV32::kFieldSize];
    firstBytes(record, bytes);
    BTPartialFrameGUIDV32 codec;
    UniqueIdentifier identifier;
    const int32_t status = codec.extractGUID(&identifier, bytes);
    uint8_t out[BTPartialFrameGUIDV32::kFieldSize];
    codec.buildGUID(out, identifier);
    return status;
}

int32_t BTCodecTable::decodePartialDateTime(const RhpBinary& record, BTCodecCall&)
{
    uint8_t bytes[BTPartialFrameDateTimeV32::kFieldSize];
    firstBytes(record, bytes);
    BTPartialFrameDateTimeV32 codec;
    TimeValue time;
    const int32_t status = codec.extractDateTime(&time, bytes);
    uint8_t out[BTPartialFrameDateTimeV32::kFieldSize];
    codec.buildDateTime(out, &time);
    return status;
}

int32_t BTCodecTable::decodePartialDescription(const RhpBinary& record, BTCodecCall&)
{
    if (record.getLength() == 0)
        return 0;
    const uint8_t* data = record.getData();
    const OMString text(reinterpret_cast<const char*>(data + 1), record.getLength() - 1);
    uint8_t field[256] = {};
    BTPartialFrameDescriptionV32().buildDescription(field, data[0], text);
    return 0;
}

int32_t BTCodecTable::decodePartialAccessory(const RhpBinary& record, BTCodecCall&)
{
    uint8_t bytes[BTPartialFrameRemovableAcccessoryParamNumDataV32::kBlockSize];
    firstBytes(record, bytes);
    BTPartialFrameRemovableAcccessoryParamNumDataV32 codec;
    RemovableAccessory accessory;
    const int32_t status = codec.extractRemovableAccessoryParamNumData(accessory, bytes);
    uint8_t out[BTPartialFrameRemovableAcccessoryParamNumDataV32::kBlockSize];
    codec.buildRemovableAccessoryParamNumData(out, accessory);
    return status;
}
