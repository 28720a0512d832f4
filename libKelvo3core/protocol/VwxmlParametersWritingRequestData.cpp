/*
 * Declares the request's fields in order: the integer order type, then the parameter text.
 */
#include "protocol/VwxmlParametersWritingRequestData.h"

void VwxmlParametersWritingRequestData::declareFields(PayloadFieldTable<VwxmlParametersWritingRequestData>& table)
{
    table.integer(&VwxmlParametersWritingRequestData::tOrderType).text(&VwxmlParametersWritingRequestData::sData);
}
