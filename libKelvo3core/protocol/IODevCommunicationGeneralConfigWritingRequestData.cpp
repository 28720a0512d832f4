#include "protocol/IODevCommunicationGeneralConfigWritingRequestData.h"

void IODevCommunicationGeneralConfigWritingRequestData::declareFields(
    PayloadFieldTable<IODevCommunicationGeneralConfigWritingRequestData>& table)
{
    table.integer(&IODevCommunicationGeneralConfigWritingRequestData::tOrderType)
        .text(&IODevCommunicationGeneralConfigWritingRequestData::sData);
}
