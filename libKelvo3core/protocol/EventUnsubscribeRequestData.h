// EventUnsubscribeRequestData: the command payload that cancels the subscription to the events of one frame
// id.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class EventUnsubscribeRequestData : public TabledRequest<EventUnsubscribeRequestData, CommandRequestData> {
public:
    EventUnsubscribeRequestData();

    static void declareFields(PayloadFieldTable<EventUnsubscribeRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iEventFrameId, IEventFrameId)
};
