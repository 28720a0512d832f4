#include "protocol/VwxmlParametersReadingReplyData.h"

void VwxmlParametersReadingReplyData::declareFields(ReplyFieldTable<VwxmlParametersReadingReplyData>& table)
{
    table.payloadText();
}
