// IODeviceConfigWritingRequestData: the request payload of a write of the configuration of one IO device: order
// type, device number (8 bits), physical device kind and configuration text.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class IODeviceConfigWritingRequestData : public TabledRequest<IODeviceConfigWritingRequestData, WritingRequestData> {
public:
    IODeviceConfigWritingRequestData()
    {
        uiDeviceNumber = 0;
        ePhysicalDevice = 0;
    }

    static void declareFields(PayloadFieldTable<IODeviceConfigWritingRequestData>& table);

    MODEL_ATTRIBUTE(uint8_t, uiDeviceNumber, UiDeviceNumber)
    MODEL_ATTRIBUTE(int32_t, ePhysicalDevice, EPhysicalDevice)
};
