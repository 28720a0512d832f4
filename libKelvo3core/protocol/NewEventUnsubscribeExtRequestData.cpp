#include "protocol/NewEventUnsubscribeExtRequestData.h"

void NewEventUnsubscribeExtRequestData::declareTable(SerializableClassTable<NewEventUnsubscribeExtRequestData>& table)
{
    table.name("NewEventUnsubscribeExtRequestData")
        .attribute(1, "tSubscribeEventType", &NewEventUnsubscribeExtRequestData::tSubscribeEventType, -1)
        .attribute(2, "iTUId", &NewEventUnsubscribeExtRequestData::iTUId, -1);
}

SERIALIZABLE_TABLE_INSTANCE(NewEventUnsubscribeExtRequestData)
