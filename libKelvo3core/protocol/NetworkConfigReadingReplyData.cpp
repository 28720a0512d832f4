#include "protocol/NetworkConfigReadingReplyData.h"

void NetworkConfigReadingReplyData::declareFields(ReplyFieldTable<NetworkConfigReadingReplyData>& table)
{
    table.payloadText();
}
