#include "protocol/KelvonetParametersReadingReplyData.h"

void KelvonetParametersReadingReplyData::declareFields(ReplyFieldTable<KelvonetParametersReadingReplyData>& table)
{
    table.payloadText();
}
