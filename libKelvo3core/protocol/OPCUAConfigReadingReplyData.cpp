#include "protocol/OPCUAConfigReadingReplyData.h"

void OPCUAConfigReadingReplyData::declareFields(ReplyFieldTable<OPCUAConfigReadingReplyData>& table)
{
    table.payloadText();
}
