// RequestFrameTable: which request payload class belongs to a request frame id, for a frame about to be sent
// and for a received request frame being decoded. The rows are data, one line each.
// thread-safe: immutable tables.
#pragma once

#include "protocol/Kelvo3RequestData.h"

#include <cstddef>
#include <cstdint>

class RequestFrameTable {
public:
    enum Purpose : int32_t { kSending, kDecoding };

    struct Row {
        int32_t frameId;
        // Null: a frame of that id is sent as a bare header.
        Kelvo3RequestData* (*makeForSending)();
        Kelvo3RequestData* (*makeForDecoding)();
    };

    // The former tag-list read: no payload in either direction, an INFO record instead.
    static constexpr int32_t kWithdrawnFrameId = 285;
    static constexpr const char* kWithdrawnMessage
        = "Enum_VIRTUAL_CABLE_SYSTEM_TAG_LIST_READING_REQUEST no longer used";

    // A new payload of the frame id's class for that purpose, or null.
    static Kelvo3RequestData* create(int32_t frameId, Purpose purpose);
    static const Row* rows(std::size_t& count);
};
