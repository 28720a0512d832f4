/*
 * Finds the codec for a frame kind and an API version, and feeds codecs with raw records. kRows
 * lists the codecs of each kind with the version from which each applies, and find() picks among
 * them. The run() overloads handle whole frames, one overload per codec family, and the
 * decodePartial functions handle single blocks. Codecs that can write are also made to do so, from
 * values just read or from bytes of the record, and the written bytes are thrown away. BTCodecCall
 * brings in the tool parameters and optional target objects, and takes back the largest accepted
 * record size for results and curves.
 */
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
#include "toolframes/BTFrameCurveV33.h"
#include "toolframes/BTFrameCurveV36.h"
#include "toolframes/BTFrameCurveV42.h"
#include "toolframes/BTFrameCurveV47.h"
#include "toolframes/BTFrameCurveV50.h"
#include "toolframes/BTFrameCurveV56.h"
#include "toolframes/BTFrameDataMarkerV36.h"
#include "toolframes/BTFrameLiveResultV42.h"
#include "toolframes/BTFrameResultCountV32.h"
#include "toolframes/BTFrameResultCountV33.h"
#include "toolframes/BTFrameResultCountV46.h"
#include "toolframes/BTFrameResultV32.h"
#include "toolframes/BTFrameResultV33.h"
#include "toolframes/BTFrameResultV34.h"
#include "toolframes/BTFrameResultV41.h"
#include "toolframes/BTFrameResultV42.h"
#include "toolframes/BTFrameResultV43.h"
#include "toolframes/BTFrameResultV45.h"
#include "toolframes/BTFrameResultV47.h"
#include "toolframes/BTFrameResultV56.h"
#include "toolframes/BTFrameResultV57.h"
#include "toolframes/BTFrameResultV60.h"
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
    {K::Result, 32, "BTFrameResultV32", &T::decode<BTFrameResultV32>},
    {K::Result, 33, "BTFrameResultV33", &T::decode<BTFrameResultV33>},
    {K::Result, 34, "BTFrameResultV34", &T::decode<BTFrameResultV34>},
    {K::Result, 41, "BTFrameResultV41", &T::decode<BTFrameResultV41>},
    {K::Result, 42, "BTFrameResultV42", &T::decode<BTFrameResultV42>},
    {K::Result, 43, "BTFrameResultV43", &T::decode<BTFrameResultV43>},
    {K::Result, 45, "BTFrameResultV45", &T::decode<BTFrameResultV45>},
    {K::Result, 47, "BTFrameResultV47", &T::decode<BTFrameResultV47>},
    {K::Result, 56, "BTFrameResultV56", &T::decode<BTFrameResultV56>},
    {K::Result, 57, "BTFrameResultV57", &T::decode<BTFrameResultV57>},
    {K::Result, 60, "BTFrameResultV60", &T::decode<BTFrameResultV60>},
    {K::Curve, 32, "BTFrameCurveV32", &T::decode<BTFrameCurveV32>},
    {K::Curve, 33, "BTFrameCurveV33", &T::decode<BTFrameCurveV33>},
    {K::Curve, 36, "BTFrameCurveV36", &T::decode<BTFrameCurveV36>},
    {K::Curve, 42, "BTFrameCurveV42", &T::decode<BTFrameCurveV42>},
    {K::Curve, 47, "BTFrameCurveV47", &T::decode<BTFrameCurveV47>},
    {K::Curve, 50, "BTFrameCurveV50", &T::decode<BTFrameCurveV50>},
    {K::Curve, 56, "BTFrameCurveV56", &T::decode<BTFrameCurveV56>},
    {K::AckGUID, 32, "BTFrameAckGUIDV32", &T::decode<BTFrameAckGUIDV32>},
    {K::AckResult, 32, "BTFrameAckResultV32", &T::decode<BTFrameAckResultV32>},
    {K::AckCurve, 32, "BTFrameAckCurveV32", &T::decode<BTFrameAckCurveV32>},
    {K::ResultCount, 32, "BTFrameResultCountV32", &T::decode<BTFrameResultCountV32>},
    {K::ResultCount, 33, "BTFrameResultCountV33", &T::decode<BTFrameResultCountV33>},
    {K::ResultCount, 46, "BTFrameResultCountV46", &T::decode<BTFrameResultCountV46>},
    {K::LiveResult, 42, "BTFrameLiveResultV42", &T::decode<BTFrameLiveResultV42>},
    {K::DataMarker, 36, "BTFrameDataMarkerV36", &T::decode<BTFrameDataMarkerV36>},
    {K::ToolEvent, 42, "BTFrameToolEventV42", &T::decode<BTFrameToolEventV42>},
    {K::ToolEvent, 46, "BTFrameToolEventV46", &T::decode<BTFrameToolEventV46>},
    {K::PartialGUID, 32, "BTPartialFrameGUIDV32", &T::decodePartialGUID},
    {K::PartialDateTime, 32, "BTPartialFrameDateTimeV32", &T::decodePartialDateTime},
    {K::PartialDescription, 32, "BTPartialFrameDescriptionV32", &T::decodePartialDescription},
    {K::PartialAccessory, 32, "BTPartialFrameRemovableAcccessoryParamNumDataV32", &T::decodePartialAccessory},
};

// Indexed by the numeric value of the kind, so the names must follow the order of BTCodecKind.
const char* const kKindNames[] = {"Result",     "Curve",      "AckGUID",   "AckResult",   "AckCurve",
                                  "ResultCount", "LiveResult", "DataMarker", "ToolEvent", "PartialGUID",
                                  "PartialDateTime", "PartialDescription", "PartialAccessory"};
// Catches a missing or extra name, also one lost through a forgotten comma, which would join two
// literals into one. It does not notice names in the wrong order.
static_assert(sizeof(kKindNames) / sizeof(kKindNames[0]) == static_cast<size_t>(BTCodecKind::Count),
              "one name per kind");

// The record's first size bytes, zero-filled when it is shorter.
template <size_t N> void firstBytes(const RhpBinary& record, uint8_t (&out)[N])
{
    // N comes from the array's own type, so neither the fill nor the copy can run past it. Zeroing
    // first gives a short record a defined tail: AB CD read into four bytes becomes AB CD 00 00. A
    // record without data skips the copy, because memcpy must not be given a null pointer.
    std::memset(out, 0, N);
    if (record.getData() != nullptr)
        std::memcpy(out, record.getData(), std::min<size_t>(N, record.getLength()));
}

// Parsing is left to the GUID codec, so the bytes are laid out as in a GUID field of a frame. A
// record shorter than the field still yields an input, padded with zeros.
UniqueIdentifier identifierOf(const RhpBinary& record)
{
    uint8_t bytes[BTPartialFrameGUIDV32::kFieldSize];
    firstBytes(record, bytes);
    UniqueIdentifier identifier;
    BTPartialFrameGUIDV32().extractGUID(&identifier, bytes);
    return identifier;
}

// Takes the first four bytes as a signed number, most significant byte first: 00 00 01 02 gives
// 258 and FF FF FF FF gives -1. A record holding just the byte 01 gives 16777216, because the
// padding zeros come after it.
int32_t numberOf(const RhpBinary& record)
{
    uint8_t bytes[4];
    firstBytes(record, bytes);
    // The bytes are widened to uint32_t before the shift; as a plain int, a first byte of 0x80 or
    // more would be shifted into the sign bit.
    return static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
                                static_cast<uint32_t>(bytes[2]) << 8 | bytes[3]);
}

// The largest size up to 65535 that the size check accepts (the check accepts 1 up to a maximum), 0 for none.
template <typename Check> uint32_t largestAccepted(const Check& accepts)
{
    // Binary search that keeps the answer between low and high. 0 is in the range only to stand
    // for none and is never passed to the check. Each round halves the 65536 candidates, so 16
    // calls settle it.
    uint32_t low = 0;
    uint32_t high = 0xFFFF;
    while (low < high) {
        // Rounded up so that low = middle makes progress: with low 4 and high 5 the middle is 5,
        // while rounding down would give 4 and loop forever once 4 is accepted. For a maximum of
        // 300, the first middle of 32768 is refused and high drops to 32767.
        const uint32_t middle = (low + high + 1) / 2;
        if (accepts(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

// The caller's object, or a fresh one held by fresh.
template <typename Model> Model* givenOrFresh(Model* given, std::unique_ptr<Model>& fresh)
{
    // A given object stays the caller's, and fresh remains empty.
    if (given != nullptr)
        return given;
    // fresh owns the new object, so it must live in the calling function for as long as the
    // returned pointer is used.
    fresh = std::make_unique<Model>();
    return fresh.get();
}

// A partial frame's block read from the record's first N bytes (zero-filled when it is shorter) into a fresh
// value, then written again from it; the read's status.
template <size_t N, typename Value, typename Extract, typename Build>
int32_t readThenWrite(const RhpBinary& record, const Extract& extract, const Build& build)
{
    // extract and build receive bare pointers without a length, so N must be the full size the
    // codec works on; the callers take it from the codec's own constant.
    uint8_t bytes[N];
    firstBytes(record, bytes);
    Value value;
    const int32_t status = extract(value, bytes);
    uint8_t out[N];
    // Runs whatever the status was, so after a failed read the writer works on the value as the
    // reader left it. Only the read decides the status.
    build(out, value);
    return status;
}

} // namespace

// For walking the table together with rowCount(). The array is static, so this pointer and those
// returned by find() stay valid for the whole program.
const BTCodecRow* BTCodecTable::rows()
{
    return kRows;
}

size_t BTCodecTable::rowCount()
{
    return sizeof(kRows) / sizeof(kRows[0]);
}

// Gives the newest codec that is not newer than the version asked for. For Result, version 46
// gives the row of 45 and version 55 the row of 47; a version above 60 gets the row of 60.
// LiveResult at version 41 gives null, since its only row starts at 42, so callers must test the
// result.
const BTCodecRow* BTCodecTable::find(BTCodecKind kind, int32_t apiVersion)
{
    const BTCodecRow* found = nullptr;
    for (const BTCodecRow& row : kRows) {
        // The whole table is scanned and the highest matching version kept, so the result does not
        // depend on the order of the rows. If two rows shared kind and version, the first would
        // win, because the comparison is strict.
        if (row.kind == kind && row.firstApiVersion <= apiVersion &&
            (found == nullptr || row.firstApiVersion > found->firstApiVersion))
            found = &row;
    }
    return found;
}

const char* BTCodecTable::kindName(BTCodecKind kind)
{
    const auto index = static_cast<size_t>(kind);
    // The index is unsigned, so this one comparison covers every value outside the kinds, Count
    // included.
    return index < static_cast<size_t>(BTCodecKind::Count) ? kKindNames[index] : "?";
}

// Decodes into call.result when one is given, so that the caller can look at it afterwards, and
// otherwise into a temporary freed on return. call.tool must be set, as it is dereferenced either
// way.
int32_t BTCodecTable::run(BTFrameResult& codec, const RhpBinary& record, BTCodecCall& call)
{
    std::unique_ptr<Result> fresh;
    Result* result = givenOrFresh(call.result, fresh);
    int32_t corrupted = 0;
    // Done before the extraction, so the caller gets the limit even when the record itself is
    // refused. It is found by probing the codec and does not depend on the record's length.
    call.largestRecord = largestAccepted([&codec](uint32_t size) { return codec.checkSize(size); });
    return codec.extract(*result, record, *call.tool, call.unitNumber, call.spindleNumber, corrupted);
}

// Follows the same course as the result overload, with call.curve as the optional target.
int32_t BTCodecTable::run(BTFrameCurve& codec, const RhpBinary& record, BTCodecCall& call)
{
    std::unique_ptr<Curve> fresh;
    Curve* curve = givenOrFresh(call.curve, fresh);
    call.largestRecord = largestAccepted([&codec](uint32_t size) { return codec.checkSize(size); });
    return codec.extract(*curve, record, *call.tool, call.unitNumber, call.spindleNumber);
}

// This codec is only made to build; the record merely supplies the identifier that goes in. The
// bool from build() is turned into a status, 0 for success and 1 for failure.
int32_t BTCodecTable::run(BTFrameAckGUID& codec, const RhpBinary& record, BTCodecCall&)
{
    RhpBinary out;
    return codec.build(out, identifierOf(record)) ? 0 : 1;
}

// The number comes from the record's first four bytes, so even an empty record is usable input and
// stands for 0.
int32_t BTCodecTable::run(BTFrameAckResult& codec, const RhpBinary& record, BTCodecCall&)
{
    RhpBinary out;
    return codec.build(out, numberOf(record)) ? 0 : 1;
}

int32_t BTCodecTable::run(BTFrameAckCurve& codec, const RhpBinary& record, BTCodecCall&)
{
    RhpBinary out;
    return codec.build(out, numberOf(record)) ? 0 : 1;
}

int32_t BTCodecTable::run(BTFrameResultCount& codec, const RhpBinary& record, BTCodecCall&)
{
    uint32_t results = 0;
    uint32_t okCurves = 0;
    uint32_t nokCurves = 0;
    uint32_t total = 0;
    bool curvesByType = false;
    return codec.extract(results, okCurves, nokCurves, curvesByType, total, record);
}

// Leaves call.largestRecord untouched, unlike the result and curve overloads, so a caller must not
// take it as set by this kind.
int32_t BTCodecTable::run(BTFrameLiveResult& codec, const RhpBinary& record, BTCodecCall& call)
{
    std::unique_ptr<Result> fresh;
    Result* result = givenOrFresh(call.result, fresh);
    const int32_t status = codec.extract(*result, record, *call.tool, call.unitNumber, call.spindleNumber);
    RhpBinary erase;
    // Built after every extraction, successful or not; it takes nothing from the result and has no
    // effect on the status.
    codec.buildEraseLiveResult(erase);
    return status;
}

int32_t BTCodecTable::run(BTFrameDataMarker& codec, const RhpBinary& record, BTCodecCall&)
{
    UniqueIdentifier identifier;
    const int32_t status = codec.extract(identifier, record);
    RhpBinary out;
    // Writes back the identifier just read, or after a failed read whatever the reader left in it.
    codec.build(out, identifier);
    return status;
}

int32_t BTCodecTable::run(BTFrameToolEvent& codec, const RhpBinary& record, BTCodecCall&)
{
    OMList<Enum_BTToolEvent> first;
    OMList<Enum_BTToolEvent> second;
    uint32_t counter1 = 0;
    uint32_t counter2 = 0;
    uint32_t counter3 = 0;
    bool hasThirdCounter = false;
    const int32_t status = codec.extract(first, second, counter1, counter2, counter3, hasThirdCounter, record);
    // Reads the counters again from the same record through the codec's separate counter method,
    // overwriting the first values. The status returned stays that of the full extraction above.
    codec.extractCounters(counter1, counter2, counter3, hasThirdCounter, record);
    RhpBinary out;
    codec.build(out, first, second);
    return status;
}

// The lambdas fit the codec to readThenWrite, which passes the value by reference, while
// extractGUID wants a pointer.
int32_t BTCodecTable::decodePartialGUID(const RhpBinary& record, BTCodecCall&)
{
    BTPartialFrameGUIDV32 codec;
    return readThenWrite<BTPartialFrameGUIDV32::kFieldSize, UniqueIdentifier>(
        record, [&codec](UniqueIdentifier& value, const uint8_t* in) { return codec.extractGUID(&value, in); },
        [&codec](uint8_t* out, const UniqueIdentifier& value) { codec.buildGUID(out, value); });
}

int32_t BTCodecTable::decodePartialDateTime(const RhpBinary& record, BTCodecCall&)
{
    BTPartialFrameDateTimeV32 codec;
    // Unlike the GUID codec, this one takes a pointer to the value for writing as well as for
    // reading.
    return readThenWrite<BTPartialFrameDateTimeV32::kFieldSize, TimeValue>(
        record, [&codec](TimeValue& value, const uint8_t* in) { return codec.extractDateTime(&value, in); },
        [&codec](uint8_t* out, const TimeValue& value) { codec.buildDateTime(out, &value); });
}

int32_t BTCodecTable::decodePartialDescription(const RhpBinary& record, BTCodecCall&)
{
    // Has to come first: an empty record has no first byte to read, and its length less one would
    // be no valid text length.
    if (record.getLength() == 0)
        return 0;
    const uint8_t* data = record.getData();
    // The first byte is kept for buildDescription's second argument and the rest becomes the text:
    // 05 41 42 gives 5 and "AB". A record of one byte gives an empty text.
    const OMString text(reinterpret_cast<const char*>(data + 1), record.getLength() - 1);
    uint8_t field[256] = {};
    BTPartialFrameDescriptionV32().buildDescription(field, data[0], text);
    // Only writing is exercised here, so there is no read status to pass on and each record gives
    // 0.
    return 0;
}

int32_t BTCodecTable::decodePartialAccessory(const RhpBinary& record, BTCodecCall&)
{
    BTPartialFrameRemovableAcccessoryParamNumDataV32 codec;
    // The size constant is kBlockSize here, not kFieldSize as for the other two blocks that are
    // read and written back.
    return readThenWrite<BTPartialFrameRemovableAcccessoryParamNumDataV32::kBlockSize, RemovableAccessory>(
        record,
        [&codec](RemovableAccessory& value, const uint8_t* in) {
            return codec.extractRemovableAccessoryParamNumData(value, in);
        },
        [&codec](uint8_t* out, const RemovableAccessory& value) {
            codec.buildRemovableAccessoryParamNumData(out, value);
        });
}
