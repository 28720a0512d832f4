// IODevCommunicationGeneralConfigWritingRequestData: the request payload of a write of the general IO communication
// configuration: order type and configuration text.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/TabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class IODevCommunicationGeneralConfigWritingRequestData
    : public TabledRequest<IODevCommunicationGeneralConfigWritingRequestData, WritingRequestData> {
public:
    static void declareFields(PayloadFieldTable<IODevCommunicationGeneralConfigWritingRequestData>& table);
};
