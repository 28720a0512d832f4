#include "protocol/IdentifierTablePsetModeWritingRequestData.h"

void IdentifierTablePsetModeWritingRequestData::declareFields(
    PayloadFieldTable<IdentifierTablePsetModeWritingRequestData>& table)
{
    table.integer(&IdentifierTablePsetModeWritingRequestData::iTUId)
        .text(&IdentifierTablePsetModeWritingRequestData::sIdentifierTable);
}
