// AccessLevelIdentificationRequestData: the command payload that sends the user's access identification text.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class AccessLevelIdentificationRequestData
    : public TabledRequest<AccessLevelIdentificationRequestData, CommandRequestData> {
public:
    AccessLevelIdentificationRequestData() = default;

    static void declareFields(PayloadFieldTable<AccessLevelIdentificationRequestData>& table);

    MODEL_ATTRIBUTE(RhpString, sAccessIdentification, SAccessIdentification)
};
