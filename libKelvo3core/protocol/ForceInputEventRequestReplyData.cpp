#include "protocol/ForceInputEventRequestReplyData.h"

void ForceInputEventRequestReplyData::declareFields(ReplyFieldTable<ForceInputEventRequestReplyData>& table)
{
    table.integer(&ForceInputEventRequestReplyData::iTUId)
        .integer(&ForceInputEventRequestReplyData::iToolId)
        .integer(&ForceInputEventRequestReplyData::eInputEvent)
        .flag(&ForceInputEventRequestReplyData::bState);
}

COUNTED_FIELD_TABLE_REPLY_INSTANCE(ForceInputEventRequestReplyData)
