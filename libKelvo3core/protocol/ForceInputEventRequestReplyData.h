// ForceInputEventRequestReplyData: reply to the forcing of an input event, laid out as the request: tightening
// unit, tool, input event and state ("1" or "0", true only for 1). Its decode records an extra field and a
// wrong field count.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CountedFieldTableReply.h"

#include <cstdint>

class ForceInputEventRequestReplyData : public CountedFieldTableReply<ForceInputEventRequestReplyData> {
public:
    static constexpr const char* kSourceFile = "ForceInputEventRequestReplyData.cpp";
    static constexpr const char* kExtraFieldMethod = "ForceInputEventRequestReply::decode";
    static constexpr const char* kExtraFieldText = "Unknown parameter ";
    static constexpr const char* kFieldCountMethod = "ForceInputEventRequestReplyData::decode";

    ForceInputEventRequestReplyData()
    {
        iTUId = 0;
        iToolId = 0;
        eInputEvent = 0;
        bState = false;
    }

    static void declareFields(ReplyFieldTable<ForceInputEventRequestReplyData>& table);
    static RhpString fieldCountMessage(int32_t) { return "Error number of parameter is incorrect"; }

    MODEL_ATTRIBUTE(int32_t, iTUId, ITUId)
    MODEL_ATTRIBUTE(int32_t, iToolId, IToolId)
    MODEL_ATTRIBUTE(int32_t, eInputEvent, EInputEvent)
    MODEL_ATTRIBUTE(bool, bState, BState)
};

COUNTED_FIELD_TABLE_REPLY_EXTERN(ForceInputEventRequestReplyData)
