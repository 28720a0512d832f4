// NetworkServiceConfigReadingReplyData: read reply carrying the network-service configuration as its one text field
// (the payload text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class NetworkServiceConfigReadingReplyData
    : public FieldTableReply<NetworkServiceConfigReadingReplyData, ReadingReplyData> {
public:
    NetworkServiceConfigReadingReplyData() = default;
    ~NetworkServiceConfigReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<NetworkServiceConfigReadingReplyData>& table);
};

FIELD_TABLE_REPLY_EXTERN(NetworkServiceConfigReadingReplyData)
