// AcknowledgeUserInfoRequestData: the command payload that acknowledges one user-information message of a tightening
// unit, named by its GUID.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class AcknowledgeUserInfoRequestData : public TabledRequest<AcknowledgeUserInfoRequestData, CommandRequestData> {
public:
    AcknowledgeUserInfoRequestData();

    static void declareFields(PayloadFieldTable<AcknowledgeUserInfoRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iTUId, ITUId)
    MODEL_ATTRIBUTE(RhpString, sGuid, SGuid)
};
