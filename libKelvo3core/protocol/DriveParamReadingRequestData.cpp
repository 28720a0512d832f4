#include "protocol/DriveParamReadingRequestData.h"

void DriveParamReadingRequestData::declareFields(PayloadFieldTable<DriveParamReadingRequestData>& table)
{
    table.integer(&DriveParamReadingRequestData::iUnitId)
        .boolNonZero(&DriveParamReadingRequestData::bReadCache)
        .atLeast(1);
}

int32_t DriveParamReadingRequestData::decode(char* text, int32_t length)
{
    const int32_t result = TabledRequest::decode(text, length);
    if (result == 0)
        KLOG(INFO, "DriveParamReadingRequestData.cpp", "DriveParamReadingRequestData::decode",
             OMString::format(" Drive Id: \"%i\" read cache: \"%s\".", static_cast<int>(iUnitId),
                              bReadCache ? "true" : "false"));
    return result;
}
