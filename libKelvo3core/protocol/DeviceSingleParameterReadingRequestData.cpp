#include "protocol/DeviceSingleParameterReadingRequestData.h"

namespace {
const char* const kDeviceSingleParameterReadingRequestDataUnit = "DeviceSingleParameterReadingRequestData.cpp";
const char* const kMethod = "DeviceSingleParameterReadingRequestData::decode";
const char* const kCountError = "Error number of parameter is incorrect";
} // namespace

void DeviceSingleParameterReadingRequestData::declareFields(
    PayloadFieldTable<DeviceSingleParameterReadingRequestData>& table)
{
    table.integer(&DeviceSingleParameterReadingRequestData::iUnitId)
        .integer(&DeviceSingleParameterReadingRequestData::iDeviceType)
        .integer(&DeviceSingleParameterReadingRequestData::iParameterId);
}

int32_t DeviceSingleParameterReadingRequestData::decode(char* text, int32_t length)
{
    PayloadFieldReader reader(text, length);
    if (!reader.hasPayload()) {
        if (length == 0)
            KLOG(ERROR, kDeviceSingleParameterReadingRequestDataUnit, kMethod, kCountError);
        return -1;
    }
    do {
        const char* field = reader.next();
        if (field == nullptr)
            return -1;
        const int32_t index = reader.fieldCount() - 1;
        if (!fieldTable().store(*this, index, field)) {
            KLOG(ERROR, kDeviceSingleParameterReadingRequestDataUnit, kMethod,
                 OMString::format("Unknown parameter %i", static_cast<int>(index)));
            return -1;
        }
    } while (!reader.atEnd());
    if (reader.consumed() != length)
        return -1;
    if (reader.fieldCount() == 3)
        return 0;
    KLOG(ERROR, kDeviceSingleParameterReadingRequestDataUnit, kMethod, kCountError);
    return -1;
}
