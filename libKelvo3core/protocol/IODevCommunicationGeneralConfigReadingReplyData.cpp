#include "protocol/IODevCommunicationGeneralConfigReadingReplyData.h"

void IODevCommunicationGeneralConfigReadingReplyData::declareFields(
    ReplyFieldTable<IODevCommunicationGeneralConfigReadingReplyData>& table)
{
    table.payloadText();
}

FIELD_TABLE_REPLY_INSTANCE(IODevCommunicationGeneralConfigReadingReplyData)
