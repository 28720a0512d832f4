#include "protocol/AcknowledgeSubscriptionEventData.h"

void AcknowledgeSubscriptionEventData::declareFields(PayloadFieldTable<AcknowledgeSubscriptionEventData>& table)
{
    table.integer(&AcknowledgeSubscriptionEventData::tSubscribeEventType)
        .integer(&AcknowledgeSubscriptionEventData::iTuId);
}
