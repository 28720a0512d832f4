// IODeviceConfigReadingRequestData: the request payload of the read of one IO device's configuration.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class IODeviceConfigReadingRequestData : public TabledRequest<IODeviceConfigReadingRequestData, ReadingRequestData> {
public:
    IODeviceConfigReadingRequestData();

    static void declareFields(PayloadFieldTable<IODeviceConfigReadingRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iIODeviceNumber, IIODeviceNumber)
};
