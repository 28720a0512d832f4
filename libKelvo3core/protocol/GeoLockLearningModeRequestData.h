// GeoLockLearningModeRequestData: the command payload that sets the geolocation learning mode of a tool of a
// tightening unit.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class GeoLockLearningModeRequestData : public TabledRequest<GeoLockLearningModeRequestData, CommandRequestData> {
public:
    GeoLockLearningModeRequestData();

    static void declareFields(PayloadFieldTable<GeoLockLearningModeRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iTUId, ITUId)
    MODEL_ATTRIBUTE(int32_t, iToolId, IToolId)
    MODEL_ATTRIBUTE(int32_t, iLearningMode, ILearningMode)
};
