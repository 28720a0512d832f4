// VirtualCableLearningModeRecStopRequestData: the command payload that records or stops in the virtual-cable
// learning mode.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class VirtualCableLearningModeRecStopRequestData
    : public TabledRequest<VirtualCableLearningModeRecStopRequestData, CommandRequestData> {
public:
    VirtualCableLearningModeRecStopRequestData();

    static void declareFields(PayloadFieldTable<VirtualCableLearningModeRecStopRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iRecStopCommand, IRecStopCommand)
};
