/*
 * Declares the integer id, then the address text; the inherited tOrderType gets no row in this
 * table.
 */
#include "protocol/WorkingAreaForceInputMacAddressWritingRequestData.h"

void WorkingAreaForceInputMacAddressWritingRequestData::declareFields(
    PayloadFieldTable<WorkingAreaForceInputMacAddressWritingRequestData>& table)
{
    table.integer(&WorkingAreaForceInputMacAddressWritingRequestData::iUnitId)
        .text(&WorkingAreaForceInputMacAddressWritingRequestData::sData);
}
