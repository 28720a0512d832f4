#include "protocol/CableParamReadingReplyData.h"

void CableParamReadingReplyData::declareFields(ReplyFieldTable<CableParamReadingReplyData>& table)
{
    table.id().payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(CableParamReadingReplyData)
