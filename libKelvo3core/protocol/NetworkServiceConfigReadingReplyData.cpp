#include "protocol/NetworkServiceConfigReadingReplyData.h"

void NetworkServiceConfigReadingReplyData::declareFields(ReplyFieldTable<NetworkServiceConfigReadingReplyData>& table)
{
    table.payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(NetworkServiceConfigReadingReplyData)
