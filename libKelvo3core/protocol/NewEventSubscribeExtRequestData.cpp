#include "protocol/NewEventSubscribeExtRequestData.h"

void NewEventSubscribeExtRequestData::declareTable(SerializableClassTable<NewEventSubscribeExtRequestData>& table)
{
    table.name("NewEventSubscribeExtRequestData")
        .attribute(1, "tSubscribeEventType", &NewEventSubscribeExtRequestData::tSubscribeEventType, -1)
        .attribute(2, "iTUId", &NewEventSubscribeExtRequestData::iTUId, -1);
}

SERIALIZABLE_TABLE_INSTANCE(NewEventSubscribeExtRequestData)
