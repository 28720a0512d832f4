// OPCUAConfigReadingReplyData: read reply carrying the OPC UA configuration as its one text field (the payload text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class OPCUAConfigReadingReplyData : public FieldTableReply<OPCUAConfigReadingReplyData, ReadingReplyData> {
public:
    OPCUAConfigReadingReplyData() = default;
    ~OPCUAConfigReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<OPCUAConfigReadingReplyData>& table);
};

FIELD_TABLE_REPLY_EXTERN(OPCUAConfigReadingReplyData)
