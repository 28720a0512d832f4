#include "protocol/IODeviceConfigWritingRequestData.h"

void IODeviceConfigWritingRequestData::declareFields(PayloadFieldTable<IODeviceConfigWritingRequestData>& table)
{
    table.integer(&IODeviceConfigWritingRequestData::tOrderType)
        .byteValue(&IODeviceConfigWritingRequestData::uiDeviceNumber)
        .integer(&IODeviceConfigWritingRequestData::ePhysicalDevice)
        .text(&IODeviceConfigWritingRequestData::sData);
}
