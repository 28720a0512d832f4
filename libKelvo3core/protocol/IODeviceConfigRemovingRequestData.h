// IODeviceConfigRemovingRequestData: the request payload of the removal of the configuration of one IO device:
// order type and device number (8 bits).
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class IODeviceConfigRemovingRequestData : public TabledRequest<IODeviceConfigRemovingRequestData, WritingRequestData> {
public:
    IODeviceConfigRemovingRequestData() { uiDeviceNumber = 0; }

    static void declareFields(PayloadFieldTable<IODeviceConfigRemovingRequestData>& table);

    MODEL_ATTRIBUTE(uint8_t, uiDeviceNumber, UiDeviceNumber)
};
