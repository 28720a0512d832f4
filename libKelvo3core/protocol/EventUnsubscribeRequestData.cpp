#include "protocol/EventUnsubscribeRequestData.h"

EventUnsubscribeRequestData::EventUnsubscribeRequestData()
{
    iEventFrameId = 0;
}

void EventUnsubscribeRequestData::declareFields(PayloadFieldTable<EventUnsubscribeRequestData>& table)
{
    table.integer(&EventUnsubscribeRequestData::iEventFrameId);
}
