#include "protocol/SubscriptionEventData.h"

#include "protocol/SubscribeEventTypeRow.h"

void SubscriptionEventData::declareTable(SerializableClassTable<SubscriptionEventData>& table)
{
    table.name("SubscriptionEventData")
        .row(new SubscribeEventTypeRow<SubscriptionEventData>(
            1, "tSubscribeEventType", &SubscriptionEventData::tSubscribeEventType, -1, "SubscriptionEventData"))
        .attribute(2, "aBinarySerialized", &SubscriptionEventData::aBinarySerialized, RhpBinary());
}

SERIALIZABLE_TABLE_INSTANCE(SubscriptionEventData)
