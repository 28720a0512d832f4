// AccessManagerAckData: reply to an access-level identification: an integer, an error id and the
// user access text.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/RequestReplyData.h"

#include <cstdint>

class AccessManagerAckData : public FieldTableReply<AccessManagerAckData, RequestReplyData> {
public:
    AccessManagerAckData()
    {
        iValue = 0;
        iErrorId = 0;
    }
    ~AccessManagerAckData() override = default;

    static void declareFields(ReplyFieldTable<AccessManagerAckData>& table);

    MODEL_ATTRIBUTE(int32_t, iValue, IValue)
    MODEL_ATTRIBUTE(int32_t, iErrorId, IErrorId)
    MODEL_ATTRIBUTE(RhpString, sUserAccess, SUserAccess)
};

FIELD_TABLE_REPLY_EXTERN(AccessManagerAckData)
