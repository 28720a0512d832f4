// NewEventSubscribeRequestData: the command payload that subscribes the connection to one event type.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class NewEventSubscribeRequestData : public TabledRequest<NewEventSubscribeRequestData, CommandRequestData> {
public:
    NewEventSubscribeRequestData();

    static void declareFields(PayloadFieldTable<NewEventSubscribeRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iSubscribeEventType, ISubscribeEventType)
};
