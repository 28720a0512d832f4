#include "protocol/APInfoListReadingRequestData.h"

void APInfoListReadingRequestData::declareFields(PayloadFieldTable<APInfoListReadingRequestData>& table)
{
    table.integer(&APInfoListReadingRequestData::iUnitId);
}
