#include "framework/OMStartBehaviorEvent.h"

OMStartBehaviorEvent::OMStartBehaviorEvent() : OMEvent(OMStartBehaviorEventId)
{
    setDeleteAfterConsume(false);
}

OMStartBehaviorEvent::~OMStartBehaviorEvent() = default;
bool OMStartBehaviorEvent::isTypeOf(ID id) const
{
    return getId() == id;
}
