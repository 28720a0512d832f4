#include "protocol/SpindleParamWritingRequestData.h"

void SpindleParamWritingRequestData::declareFields(PayloadFieldTable<SpindleParamWritingRequestData>& table)
{
    table.integer(&SpindleParamWritingRequestData::tOrderType)
        .integer(&SpindleParamWritingRequestData::iUnitId)
        .text(&SpindleParamWritingRequestData::sData);
}
