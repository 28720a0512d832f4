#include "protocol/DateAndTimeWritingRequestData.h"

void DateAndTimeWritingRequestData::declareFields(PayloadFieldTable<DateAndTimeWritingRequestData>& table)
{
    table.unsignedAutomaticBase(&DateAndTimeWritingRequestData::uiDateAndTime)
        .integer(&DateAndTimeWritingRequestData::iOption);
}
