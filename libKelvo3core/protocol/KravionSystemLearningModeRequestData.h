// KravionSystemLearningModeRequestData: the command payload of a learning-mode command to a Kravion positioning
// system (channel, tool, tightening unit, command); travels as its binary serialised form.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/SerializedRequest.h"

#include <cstdint>

class KravionSystemLearningModeRequestData
    : public SerializedRequest<KravionSystemLearningModeRequestData, CommandRequestData> {
public:
    KravionSystemLearningModeRequestData() { resetToDefault(); }

    static void declareTable(SerializableClassTable<KravionSystemLearningModeRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iChannelID, IChannelID)
    MODEL_ATTRIBUTE(int32_t, iToolID, IToolID)
    MODEL_ATTRIBUTE(int32_t, iTUID, ITUID)
    MODEL_ATTRIBUTE(int32_t, eCommand, ECommand)
};

SERIALIZABLE_TABLE_EXTERN(KravionSystemLearningModeRequestData)
