#include "protocol/AccessManagerWritingRequestData.h"

void AccessManagerWritingRequestData::declareFields(PayloadFieldTable<AccessManagerWritingRequestData>& table)
{
    table.integer(&AccessManagerWritingRequestData::tOrderType).text(&AccessManagerWritingRequestData::sData);
}
