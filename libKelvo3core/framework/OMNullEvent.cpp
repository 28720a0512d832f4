/*
 * Ties the event to OMNullEventId, the sole id isTypeOf accepts.
 */
#include "framework/OMNullEvent.h"

OMNullEvent::OMNullEvent() : OMEvent(OMNullEventId) {}
OMNullEvent::~OMNullEvent() = default;
bool OMNullEvent::isTypeOf(ID id) const
{
    return id == OMNullEventId;
}
