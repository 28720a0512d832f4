#include "protocol/FieldbusParametersReadingReplyData.h"

void FieldbusParametersReadingReplyData::declareFields(ReplyFieldTable<FieldbusParametersReadingReplyData>& table)
{
    table.payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(FieldbusParametersReadingReplyData)
