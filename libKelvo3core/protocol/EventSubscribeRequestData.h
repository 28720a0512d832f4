// EventSubscribeRequestData: the command payload that subscribes the connection to the events of one frame id.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class EventSubscribeRequestData : public TabledRequest<EventSubscribeRequestData, CommandRequestData> {
public:
    EventSubscribeRequestData();

    static void declareFields(PayloadFieldTable<EventSubscribeRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iEventFrameId, IEventFrameId)
};
