#include "protocol/KelvonetParametersReadingReplyData.h"

void KelvonetParametersReadingReplyData::declareFields(ReplyFieldTable<KelvonetParametersReadingReplyData>& table)
{
    table.payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(KelvonetParametersReadingReplyData)
