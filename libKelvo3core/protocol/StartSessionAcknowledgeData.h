// StartSessionAcknowledgeData: reply to the start of a session: a text, an integer and the access rights of
// the session ("rwx" form).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/RequestReplyData.h"

#include <cstdint>

class StartSessionAcknowledgeData : public FieldTableReply<StartSessionAcknowledgeData, RequestReplyData> {
public:
    StartSessionAcknowledgeData()
    {
        iValue = 0;
        bRead = false;
        bWrite = false;
        bExecute = false;
    }
    ~StartSessionAcknowledgeData() override = default;

    static void declareFields(ReplyFieldTable<StartSessionAcknowledgeData>& table);

    MODEL_ATTRIBUTE(RhpString, sText, SText)
    MODEL_ATTRIBUTE(int32_t, iValue, IValue)
    MODEL_ATTRIBUTE(bool, bRead, BRead)
    MODEL_ATTRIBUTE(bool, bWrite, BWrite)
    MODEL_ATTRIBUTE(bool, bExecute, BExecute)
};

FIELD_TABLE_REPLY_EXTERN(StartSessionAcknowledgeData)
