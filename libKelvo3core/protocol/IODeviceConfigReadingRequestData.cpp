#include "protocol/IODeviceConfigReadingRequestData.h"

IODeviceConfigReadingRequestData::IODeviceConfigReadingRequestData()
{
    iIODeviceNumber = 0;
}

void IODeviceConfigReadingRequestData::declareFields(PayloadFieldTable<IODeviceConfigReadingRequestData>& table)
{
    table.integer(&IODeviceConfigReadingRequestData::iIODeviceNumber);
}
