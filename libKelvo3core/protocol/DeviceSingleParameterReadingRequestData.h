// DeviceSingleParameterReadingRequestData: the request payload of the read of one parameter of a device of a
// tool (the tool in the integer id). Its decode logs a wrong number of fields.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class DeviceSingleParameterReadingRequestData
    : public TabledRequest<DeviceSingleParameterReadingRequestData, ReadingRequestData> {
public:
    DeviceSingleParameterReadingRequestData()
    {
        iDeviceType = -1;
        iParameterId = -1;
    }

    static void declareFields(PayloadFieldTable<DeviceSingleParameterReadingRequestData>& table);
    // Exactly tool, device type and parameter id; -1 otherwise ("Unknown parameter 3" for a fourth field,
    // "Error number of parameter is incorrect" for an empty payload or fewer fields).
    int32_t decode(char* text, int32_t length) override;

    MODEL_ATTRIBUTE(int32_t, iDeviceType, IDeviceType)
    MODEL_ATTRIBUTE(int32_t, iParameterId, IParameterId)
};
