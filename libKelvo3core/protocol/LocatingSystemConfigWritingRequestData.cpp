#include "protocol/LocatingSystemConfigWritingRequestData.h"

void LocatingSystemConfigWritingRequestData::declareFields(
    PayloadFieldTable<LocatingSystemConfigWritingRequestData>& table)
{
    table.integer(&LocatingSystemConfigWritingRequestData::tOrderType)
        .text(&LocatingSystemConfigWritingRequestData::sData);
}
