#include "protocol/NetworkConfigReadingReplyData.h"

void NetworkConfigReadingReplyData::declareFields(ReplyFieldTable<NetworkConfigReadingReplyData>& table)
{
    table.payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(NetworkConfigReadingReplyData)
