// NewEventUnsubscribeExtRequestData: the command payload that cancels the subscription to one event type for one
// tightening unit; travels as its binary serialised form.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/SerializedRequest.h"

#include <cstdint>

class NewEventUnsubscribeExtRequestData
    : public SerializedRequest<NewEventUnsubscribeExtRequestData, CommandRequestData> {
public:
    NewEventUnsubscribeExtRequestData() { resetToDefault(); }

    static void declareTable(SerializableClassTable<NewEventUnsubscribeExtRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, tSubscribeEventType, TSubscribeEventType)
    MODEL_ATTRIBUTE(int32_t, iTUId, ITUId)
};

SERIALIZABLE_TABLE_EXTERN(NewEventUnsubscribeExtRequestData)
