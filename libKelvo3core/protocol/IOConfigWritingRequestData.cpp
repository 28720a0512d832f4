#include "protocol/IOConfigWritingRequestData.h"

void IOConfigWritingRequestData::declareFields(PayloadFieldTable<IOConfigWritingRequestData>& table)
{
    table.integer(&IOConfigWritingRequestData::tOrderType).text(&IOConfigWritingRequestData::sData);
}
