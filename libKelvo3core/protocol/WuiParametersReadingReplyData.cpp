#include "protocol/WuiParametersReadingReplyData.h"

void WuiParametersReadingReplyData::declareFields(ReplyFieldTable<WuiParametersReadingReplyData>& table)
{
    table.payloadText();
}
