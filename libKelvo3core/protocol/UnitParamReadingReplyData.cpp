#include "protocol/UnitParamReadingReplyData.h"

void UnitParamReadingReplyData::declareFields(ReplyFieldTable<UnitParamReadingReplyData>& table)
{
    table.id().payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(UnitParamReadingReplyData)
