#include "protocol/CustomizedProtocolParametersReadingRequestData.h"

CustomizedProtocolParametersReadingRequestData::CustomizedProtocolParametersReadingRequestData()
{
    iCustomizedProtocol = 0;
}

void CustomizedProtocolParametersReadingRequestData::declareFields(
    PayloadFieldTable<CustomizedProtocolParametersReadingRequestData>& table)
{
    table.integer(&CustomizedProtocolParametersReadingRequestData::iCustomizedProtocol);
}
