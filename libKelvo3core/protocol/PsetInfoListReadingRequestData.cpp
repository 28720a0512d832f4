#include "protocol/PsetInfoListReadingRequestData.h"

void PsetInfoListReadingRequestData::declareFields(PayloadFieldTable<PsetInfoListReadingRequestData>& table)
{
    table.integer(&PsetInfoListReadingRequestData::iUnitId);
}
