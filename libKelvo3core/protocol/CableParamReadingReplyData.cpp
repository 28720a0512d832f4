#include "protocol/CableParamReadingReplyData.h"

void CableParamReadingReplyData::declareFields(ReplyFieldTable<CableParamReadingReplyData>& table)
{
    table.id().payloadText();
}
