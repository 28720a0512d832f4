// ConfigChangeTraceabilityWritingRequestData: the request payload of a write of one configuration-change record:
// order type and the record's markup text. Its decode records an extra field and a short payload.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/LoggedTabledRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

class ConfigChangeTraceabilityWritingRequestData
    : public LoggedTabledRequest<ConfigChangeTraceabilityWritingRequestData, WritingRequestData> {
public:
    static constexpr const char* kSourceFile = "ConfigChangeTraceabilityWritingRequestData.cpp";
    static constexpr const char* kDecodeMethod = "ConfigChangeTraceabilityWritingRequestData::decode";

    static void declareFields(PayloadFieldTable<ConfigChangeTraceabilityWritingRequestData>& table);

    MODEL_ATTRIBUTE(RhpString, sChangeRecord, SChangeRecord)
};
