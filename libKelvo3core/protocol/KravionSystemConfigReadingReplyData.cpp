#include "protocol/KravionSystemConfigReadingReplyData.h"

void KravionSystemConfigReadingReplyData::declareFields(ReplyFieldTable<KravionSystemConfigReadingReplyData>& table)
{
    table.payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(KravionSystemConfigReadingReplyData)
