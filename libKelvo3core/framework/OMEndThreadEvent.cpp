/*
 * Clears the delete-after-consume flag at construction, so the inherited destroy skips its delete.
 */
#include "framework/OMEndThreadEvent.h"

OMEndThreadEvent::OMEndThreadEvent() : OMEvent(OMEndThreadEventId)
{
    setDeleteAfterConsume(false);
}

OMEndThreadEvent::~OMEndThreadEvent() = default;
bool OMEndThreadEvent::isTypeOf(ID id) const
{
    return id == OMEndThreadEventId;
}
