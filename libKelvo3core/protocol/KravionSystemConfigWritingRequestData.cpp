#include "protocol/KravionSystemConfigWritingRequestData.h"

void KravionSystemConfigWritingRequestData::declareFields(
    PayloadFieldTable<KravionSystemConfigWritingRequestData>& table)
{
    table.integer(&KravionSystemConfigWritingRequestData::tOrderType)
        .text(&KravionSystemConfigWritingRequestData::sData);
}
