// OpenProtocolConfigReply: read reply carrying the Open Protocol configuration as its one text field (the payload
// text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class OpenProtocolConfigReply : public FieldTableReply<OpenProtocolConfigReply, ReadingReplyData> {
public:
    OpenProtocolConfigReply() = default;
    ~OpenProtocolConfigReply() override = default;

    static void declareFields(ReplyFieldTable<OpenProtocolConfigReply>& table);
};

FIELD_TABLE_REPLY_EXTERN(OpenProtocolConfigReply)
