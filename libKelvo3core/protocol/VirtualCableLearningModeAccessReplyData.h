// VirtualCableLearningModeAccessReplyData: reply to the access to the virtual cable's learning mode: one text
// (the payload text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/FieldTableReply.h"
#include "protocol/RequestReplyData.h"

#include <cstdint>

class VirtualCableLearningModeAccessReplyData
    : public FieldTableReply<VirtualCableLearningModeAccessReplyData, RequestReplyData> {
public:
    static void declareFields(ReplyFieldTable<VirtualCableLearningModeAccessReplyData>& table);
};

FIELD_TABLE_REPLY_EXTERN(VirtualCableLearningModeAccessReplyData)
