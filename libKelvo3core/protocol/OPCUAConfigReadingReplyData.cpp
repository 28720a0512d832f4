#include "protocol/OPCUAConfigReadingReplyData.h"

void OPCUAConfigReadingReplyData::declareFields(ReplyFieldTable<OPCUAConfigReadingReplyData>& table)
{
    table.payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(OPCUAConfigReadingReplyData)
