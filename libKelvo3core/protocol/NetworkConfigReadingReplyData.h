// NetworkConfigReadingReplyData: read reply carrying the network configuration of the controller (markup text) as its
// one text field (the payload text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class NetworkConfigReadingReplyData : public FieldTableReply<NetworkConfigReadingReplyData, ReadingReplyData> {
public:
    NetworkConfigReadingReplyData() = default;
    ~NetworkConfigReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<NetworkConfigReadingReplyData>& table);
};

FIELD_TABLE_REPLY_EXTERN(NetworkConfigReadingReplyData)
