/*
 * Declares the reply's single field, the parameter text taken as payload text.
 */
#include "protocol/WuiParametersReadingReplyData.h"

void WuiParametersReadingReplyData::declareFields(ReplyFieldTable<WuiParametersReadingReplyData>& table)
{
    table.payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(WuiParametersReadingReplyData)
