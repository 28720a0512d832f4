#include "protocol/IdentifierTablePsetModeReadingRequestData.h"

IdentifierTablePsetModeReadingRequestData::IdentifierTablePsetModeReadingRequestData()
{
    iTUId = 0;
}

void IdentifierTablePsetModeReadingRequestData::declareFields(
    PayloadFieldTable<IdentifierTablePsetModeReadingRequestData>& table)
{
    table.integer(&IdentifierTablePsetModeReadingRequestData::iTUId);
}
