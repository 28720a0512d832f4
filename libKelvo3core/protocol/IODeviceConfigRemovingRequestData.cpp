#include "protocol/IODeviceConfigRemovingRequestData.h"

void IODeviceConfigRemovingRequestData::declareFields(PayloadFieldTable<IODeviceConfigRemovingRequestData>& table)
{
    table.integer(&IODeviceConfigRemovingRequestData::tOrderType)
        .byteValue(&IODeviceConfigRemovingRequestData::uiDeviceNumber);
}
