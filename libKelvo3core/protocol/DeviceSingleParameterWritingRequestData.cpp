#include "protocol/DeviceSingleParameterWritingRequestData.h"

void DeviceSingleParameterWritingRequestData::declareFields(
    PayloadFieldTable<DeviceSingleParameterWritingRequestData>& table)
{
    table.integer(&DeviceSingleParameterWritingRequestData::tOrderType)
        .integer(&DeviceSingleParameterWritingRequestData::iUnitId)
        .integer(&DeviceSingleParameterWritingRequestData::iDeviceType)
        .integer(&DeviceSingleParameterWritingRequestData::iParameterId)
        .text(&DeviceSingleParameterWritingRequestData::sParameterText);
}
