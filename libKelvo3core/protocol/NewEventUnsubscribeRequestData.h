// NewEventUnsubscribeRequestData: the command payload that cancels the subscription to one event type.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class NewEventUnsubscribeRequestData : public TabledRequest<NewEventUnsubscribeRequestData, CommandRequestData> {
public:
    NewEventUnsubscribeRequestData();

    static void declareFields(PayloadFieldTable<NewEventUnsubscribeRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iSubscribeEventType, ISubscribeEventType)
};
