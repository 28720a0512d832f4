/*
 * Declares the request's fields in order: the integer order type, then the parameter text.
 */
#include "protocol/WuiParametersWritingRequestData.h"

void WuiParametersWritingRequestData::declareFields(PayloadFieldTable<WuiParametersWritingRequestData>& table)
{
    table.integer(&WuiParametersWritingRequestData::tOrderType).text(&WuiParametersWritingRequestData::sData);
}
