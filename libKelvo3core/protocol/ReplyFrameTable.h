// ReplyFrameTable: which payload class belongs to a frame id that a controller sends (acknowledgements,
// command replies, read replies and events), for a received frame being decoded and for a frame built to be
// encoded. The rows are data, one line each.
// thread-safe: immutable tables.
#pragma once

#include "protocol/Kelvo3FrameData.h"

#include <cstddef>
#include <cstdint>

class ReplyFrameTable {
public:
    enum Use : int32_t {
        kDecoded, // made on receipt and by the frame's constructor
        kConstructorOnly, // made by the constructor only: a received frame of that id is unknown
        kEchoReply, // the reply to the echo frame: no payload, received successfully
        kWithoutPayload, // no payload in either direction; received, it fails
        kWithdrawn // no payload in either direction, an INFO record instead
    };

    struct Row {
        int32_t frameId;
        Kelvo3FrameData* (*make)();
        Use use;
    };
    // A frame id whose class depends on the protocol version of the frame, in both directions; each choice
    // is recorded at INFO.
    struct VersionedRow {
        int32_t frameId;
        int32_t lastLowVersion;
        Kelvo3FrameData* (*makeUpToLast)();
        const char* upToLastMessage;
        Kelvo3FrameData* (*makeAbove)();
        const char* aboveMessage;
    };

    // The former tag-list reply.
    static constexpr const char* kWithdrawnMessage = "Enum_VIRTUAL_CABLE_SYSTEM_TAG_LIST_READING_REPLY no longer used";

    // The row of the frame id, or null.
    static const Row* find(int32_t frameId);
    static const VersionedRow* findVersioned(int32_t frameId);
    static const Row* rows(std::size_t& count);
    static const VersionedRow* versionedRows(std::size_t& count);
};
