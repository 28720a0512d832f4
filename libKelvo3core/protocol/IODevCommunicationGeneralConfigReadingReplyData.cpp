#include "protocol/IODevCommunicationGeneralConfigReadingReplyData.h"

void IODevCommunicationGeneralConfigReadingReplyData::declareFields(
    ReplyFieldTable<IODevCommunicationGeneralConfigReadingReplyData>& table)
{
    table.payloadText();
}
