// VirtualCableLearningModeAccessRequestData: the command payload that enters or leaves the virtual-cable learning
// mode: the access command, an integer and a text argument.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class VirtualCableLearningModeAccessRequestData
    : public TabledRequest<VirtualCableLearningModeAccessRequestData, CommandRequestData> {
public:
    VirtualCableLearningModeAccessRequestData();

    static void declareFields(PayloadFieldTable<VirtualCableLearningModeAccessRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iAccessCommand, IAccessCommand)
    MODEL_ATTRIBUTE(int32_t, iIntegerArgument, IIntegerArgument)
    MODEL_ATTRIBUTE(RhpString, sTextArgument, STextArgument)
};
