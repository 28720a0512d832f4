// DeviceSingleParameterWritingRequestData: the request payload of a write of one parameter of a device of a tool:
// order type, tool number (the integer id), device type, parameter id and parameter text. Its decode records an
// extra field and a short payload.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/LoggedTabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class DeviceSingleParameterWritingRequestData
    : public LoggedTabledRequest<DeviceSingleParameterWritingRequestData, WritingRequestData> {
public:
    static constexpr const char* kSourceFile = "DeviceSingleParameterWritingRequestData.cpp";
    static constexpr const char* kDecodeMethod = "DeviceSingleParameterWritingRequestData::decode";

    DeviceSingleParameterWritingRequestData()
    {
        iDeviceType = -1;
        iParameterId = 0;
    }

    static void declareFields(PayloadFieldTable<DeviceSingleParameterWritingRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iDeviceType, IDeviceType)
    MODEL_ATTRIBUTE(int32_t, iParameterId, IParameterId)
    MODEL_ATTRIBUTE(RhpString, sParameterText, SParameterText)
};
