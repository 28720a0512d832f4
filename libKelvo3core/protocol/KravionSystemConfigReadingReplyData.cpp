#include "protocol/KravionSystemConfigReadingReplyData.h"

void KravionSystemConfigReadingReplyData::declareFields(ReplyFieldTable<KravionSystemConfigReadingReplyData>& table)
{
    table.payloadText();
}
