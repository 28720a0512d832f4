#include "protocol/PSetWritingRequestData.h"

void PSetWritingRequestData::declareFields(PayloadFieldTable<PSetWritingRequestData>& table)
{
    table.integer(&PSetWritingRequestData::tOrderType)
        .integer(&PSetWritingRequestData::iTUId)
        .integer(&PSetWritingRequestData::iUnitId)
        .text(&PSetWritingRequestData::sData);
}
