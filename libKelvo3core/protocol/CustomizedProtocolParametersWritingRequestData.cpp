#include "protocol/CustomizedProtocolParametersWritingRequestData.h"

void CustomizedProtocolParametersWritingRequestData::declareFields(
    PayloadFieldTable<CustomizedProtocolParametersWritingRequestData>& table)
{
    table.integer(&CustomizedProtocolParametersWritingRequestData::tOrderType)
        .integer(&CustomizedProtocolParametersWritingRequestData::eProtocol)
        .text(&CustomizedProtocolParametersWritingRequestData::sData);
}
