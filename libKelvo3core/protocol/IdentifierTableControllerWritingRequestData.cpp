#include "protocol/IdentifierTableControllerWritingRequestData.h"

void IdentifierTableControllerWritingRequestData::declareFields(
    PayloadFieldTable<IdentifierTableControllerWritingRequestData>& table)
{
    table.text(&IdentifierTableControllerWritingRequestData::sIdentifierTable);
}
