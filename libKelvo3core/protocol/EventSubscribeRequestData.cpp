#include "protocol/EventSubscribeRequestData.h"

EventSubscribeRequestData::EventSubscribeRequestData()
{
    iEventFrameId = 0;
}

void EventSubscribeRequestData::declareFields(PayloadFieldTable<EventSubscribeRequestData>& table)
{
    table.integer(&EventSubscribeRequestData::iEventFrameId);
}
