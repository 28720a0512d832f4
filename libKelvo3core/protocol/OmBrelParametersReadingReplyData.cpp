#include "protocol/OmBrelParametersReadingReplyData.h"

void OmBrelParametersReadingReplyData::declareFields(ReplyFieldTable<OmBrelParametersReadingReplyData>& table)
{
    table.payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(OmBrelParametersReadingReplyData)
