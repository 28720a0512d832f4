#include "protocol/NewEventUnsubscribeRequestData.h"

NewEventUnsubscribeRequestData::NewEventUnsubscribeRequestData()
{
    iSubscribeEventType = -1;
}

void NewEventUnsubscribeRequestData::declareFields(PayloadFieldTable<NewEventUnsubscribeRequestData>& table)
{
    table.integer(&NewEventUnsubscribeRequestData::iSubscribeEventType);
}
