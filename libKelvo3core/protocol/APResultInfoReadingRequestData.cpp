#include "protocol/APResultInfoReadingRequestData.h"

void APResultInfoReadingRequestData::declareFields(PayloadFieldTable<APResultInfoReadingRequestData>& table)
{
    table.integer(&APResultInfoReadingRequestData::iUnitId);
}
