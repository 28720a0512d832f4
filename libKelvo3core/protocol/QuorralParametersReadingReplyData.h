// QuorralParametersReadingReplyData: read reply carrying the Quorral parameters as its one text field (the payload
// text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/FieldTableReply.h"
#include "protocol/ReadingReplyData.h"

#include <cstdint>

class QuorralParametersReadingReplyData : public FieldTableReply<QuorralParametersReadingReplyData, ReadingReplyData> {
public:
    QuorralParametersReadingReplyData() = default;
    ~QuorralParametersReadingReplyData() override = default;

    static void declareFields(ReplyFieldTable<QuorralParametersReadingReplyData>& table);
};

FIELD_TABLE_REPLY_EXTERN(QuorralParametersReadingReplyData)
