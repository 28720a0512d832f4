#include "protocol/NetworkServiceConfigReadingReplyData.h"

void NetworkServiceConfigReadingReplyData::declareFields(ReplyFieldTable<NetworkServiceConfigReadingReplyData>& table)
{
    table.payloadText();
}
