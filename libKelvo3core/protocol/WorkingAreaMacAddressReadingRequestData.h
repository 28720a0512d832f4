// WorkingAreaMacAddressReadingRequestData: the request payload of the read of a working area's MAC address;
// the selector travels in the integer id.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/ReadingRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class WorkingAreaMacAddressReadingRequestData
    : public TabledRequest<WorkingAreaMacAddressReadingRequestData, ReadingRequestData> {
public:
    WorkingAreaMacAddressReadingRequestData() = default;

    static void declareFields(PayloadFieldTable<WorkingAreaMacAddressReadingRequestData>& table);
};
