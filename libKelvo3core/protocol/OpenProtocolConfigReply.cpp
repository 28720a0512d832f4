#include "protocol/OpenProtocolConfigReply.h"

void OpenProtocolConfigReply::declareFields(ReplyFieldTable<OpenProtocolConfigReply>& table)
{
    table.payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(OpenProtocolConfigReply)
