#include "protocol/EndSessionAcknowledgeData.h"

void EndSessionAcknowledgeData::declareFields(ReplyFieldTable<EndSessionAcknowledgeData>& table)
{
    table.flag(&EndSessionAcknowledgeData::bEnded);
}

FIELD_TABLE_REPLY_INSTANCE(EndSessionAcknowledgeData)
