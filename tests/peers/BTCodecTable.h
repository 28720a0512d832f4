// BTCodecTable: every battery-tool record codec of the stored-data frames in one table, for the fuzz target, the
// benchmark and the hostile-record test: one row per codec, naming the kind of record it reads, the first API
// version whose tools write that layout (a codec serves its version and the later ones up to the next row of its
// kind) and the function that makes a fresh codec and runs its reading operations on one record.
//
// Adding a codec: one line in the table of BTCodecTable.cpp, in version order within its kind, e.g.
//     {BTCodecKind::Result, 41, "BTFrameResultV41", &BTCodecTable::decode<BTFrameResultV41>},
// (and the codec's header included there). A new kind of record is appended to BTCodecKind (before Count) with a
// run of its own: the fuzz corpus names kinds by their number.
//
// What a row's decode does with the record, by kind (it never throws; the result is the codec's status):
//   Result, Curve, LiveResult: extract into call.result / call.curve (a fresh object when null) with call.tool
//     (the record's accessory is installed into it), call.unitNumber and call.spindleNumber;
//   ResultCount: extract; ToolEvent: extract, extractCounters, then build from the events read;
//   DataMarker: extract, then build from the identifier read; LiveResult also buildEraseLiveResult;
//   AckGUID, AckResult, AckCurve: build from the record's first 16 (GUID) or 4 (number, big-endian) bytes, 0 when
//     built, 1 when not;
//   PartialGUID, PartialDateTime, PartialAccessory: extract from the record's first 16, 8 or 21 bytes (zero-filled
//     when shorter), then build the block again from what was read; PartialDescription: build into a field of
//     the record's first byte's length from the text of the remaining bytes.
// Stateless: the table is constant; a decode uses only its call's objects.
#pragma once

#include "base/RhpBinary.h"

#include <cstddef>
#include <cstdint>

class BTFrameAckCurve;
class BTFrameAckGUID;
class BTFrameAckResult;
class BTFrameCurve;
class BTFrameDataMarker;
class BTFrameLiveResult;
class BTFrameResult;
class BTFrameResultCount;
class BTFrameToolEvent;
class Curve;
class Result;
class ToolParameters;

enum class BTCodecKind : uint8_t {
    Result,
    Curve,
    AckGUID,
    AckResult,
    AckCurve,
    ResultCount,
    LiveResult,
    DataMarker,
    ToolEvent,
    PartialGUID,
    PartialDateTime,
    PartialDescription,
    PartialAccessory,
    Count
};

// The objects a decode reads into. tool must be set for Result, Curve and LiveResult. largestRecord is set by the
// Result and Curve decodes: the largest record size that the codec's checkSize accepts.
struct BTCodecCall {
    ToolParameters* tool = nullptr;
    int32_t unitNumber = 1;
    int32_t spindleNumber = 1;
    Result* result = nullptr;
    Curve* curve = nullptr;
    uint32_t largestRecord = 0;
};

struct BTCodecRow {
    BTCodecKind kind;
    int32_t firstApiVersion;
    const char* className;
    // Makes a fresh codec and runs its reading operations on the record (see above); the codec's status.
    int32_t (*decode)(const RhpBinary& record, BTCodecCall& call);
};

class BTCodecTable {
public:
    BTCodecTable() = delete;

    // The rows, kinds in BTCodecKind order, versions rising within a kind.
    static const BTCodecRow* rows();
    static size_t rowCount();
    // The row whose codec reads the kind's records of the API version: the kind's row of the highest first
    // version not above it; null when the kind has no row for it.
    static const BTCodecRow* find(BTCodecKind kind, int32_t apiVersion);
    // "Result", "Curve", ... ; "?" outside the kinds.
    static const char* kindName(BTCodecKind kind);

    // The decode of a concrete codec of one of the kinds' interfaces: a fresh codec run through the operations
    // of its interface.
    template <typename Codec> static int32_t decode(const RhpBinary& record, BTCodecCall& call)
    {
        Codec codec;
        return run(codec, record, call);
    }

    // The kinds' operations on a codec (what decode calls, chosen by the codec's interface).
    static int32_t run(BTFrameResult& codec, const RhpBinary& record, BTCodecCall& call);
    static int32_t run(BTFrameCurve& codec, const RhpBinary& record, BTCodecCall& call);
    static int32_t run(BTFrameAckGUID& codec, const RhpBinary& record, BTCodecCall& call);
    static int32_t run(BTFrameAckResult& codec, const RhpBinary& record, BTCodecCall& call);
    static int32_t run(BTFrameAckCurve& codec, const RhpBinary& record, BTCodecCall& call);
    static int32_t run(BTFrameResultCount& codec, const RhpBinary& record, BTCodecCall& call);
    static int32_t run(BTFrameLiveResult& codec, const RhpBinary& record, BTCodecCall& call);
    static int32_t run(BTFrameDataMarker& codec, const RhpBinary& record, BTCodecCall& call);
    static int32_t run(BTFrameToolEvent& codec, const RhpBinary& record, BTCodecCall& call);
    // The partial frames (the rows of their kinds).
    static int32_t decodePartialGUID(const RhpBinary& record, BTCodecCall& call);
    static int32_t decodePartialDateTime(const RhpBinary& record, BTCodecCall& call);
    static int32_t decodePartialDescription(const RhpBinary& record, BTCodecCall& call);
    static int32_t decodePartialAccessory(const RhpBinary& record, BTCodecCall& call);
};
