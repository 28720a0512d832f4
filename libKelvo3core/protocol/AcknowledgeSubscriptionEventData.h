// AcknowledgeSubscriptionEventData: the command the program sends (frame 18) to acknowledge a subscription
// event: the type of the event taken, then the tightening unit (-1 for none in particular).
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/Kelvo3RequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class AcknowledgeSubscriptionEventData : public TabledRequest<AcknowledgeSubscriptionEventData, Kelvo3RequestData> {
public:
    AcknowledgeSubscriptionEventData()
    {
        iTuId = 0;
        tSubscribeEventType = -1;
    }

    static void declareFields(PayloadFieldTable<AcknowledgeSubscriptionEventData>& table);
    int32_t getRequestType() const override { return kCommand; }

    MODEL_ATTRIBUTE(int32_t, iTuId, ITuId)
    MODEL_ATTRIBUTE(int32_t, tSubscribeEventType, TSubscribeEventType)
};
