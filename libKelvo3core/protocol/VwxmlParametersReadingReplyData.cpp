/*
 * Declares the reply's single field, the parameter text taken as payload text.
 */
#include "protocol/VwxmlParametersReadingReplyData.h"

void VwxmlParametersReadingReplyData::declareFields(ReplyFieldTable<VwxmlParametersReadingReplyData>& table)
{
    table.payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(VwxmlParametersReadingReplyData)
