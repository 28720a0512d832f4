#include "protocol/NewEventSubscribeRequestData.h"

NewEventSubscribeRequestData::NewEventSubscribeRequestData()
{
    iSubscribeEventType = -1;
}

void NewEventSubscribeRequestData::declareFields(PayloadFieldTable<NewEventSubscribeRequestData>& table)
{
    table.integer(&NewEventSubscribeRequestData::iSubscribeEventType);
}
