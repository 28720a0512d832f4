#include "protocol/OpenProtocolConfigReply.h"

void OpenProtocolConfigReply::declareFields(ReplyFieldTable<OpenProtocolConfigReply>& table)
{
    table.payloadText();
}
