// EndSessionAcknowledgeData: reply to the end of a session: one flag.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/RequestReplyData.h"

#include <cstdint>

class EndSessionAcknowledgeData : public FieldTableReply<EndSessionAcknowledgeData, RequestReplyData> {
public:
    EndSessionAcknowledgeData() { bEnded = true; }
    ~EndSessionAcknowledgeData() override = default;

    static void declareFields(ReplyFieldTable<EndSessionAcknowledgeData>& table);

    MODEL_ATTRIBUTE(bool, bEnded, BEnded)
};

FIELD_TABLE_REPLY_EXTERN(EndSessionAcknowledgeData)
