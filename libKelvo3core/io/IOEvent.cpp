/*
 * Reads an event's attributes and replaces an input or output code outside its own range by 0,
 * logging an error.
 */
#include "io/IOEvent.h"

#include "serialization/UnserializerForAttributes.h"

void IOEvent::unserializeAttributes(UnserializerForAttributes& u)
{
    u.unserializeAttribute(1, "iTighteningUnit", &iTighteningUnit);
    u.unserializeAttribute(0, "iSpindle", &iSpindle);
    u.unserializeAttribute(2, "tIEvent", &tIEvent);
    // The two codes have different upper bounds: 300 becomes 0 here but is accepted as an output
    // code, whose limit is 388.
    if (tIEvent < 0 || tIEvent > 271) {
        tIEvent = 0;
        KLOG(Loggable::ERROR, "IOEvent", "IOEvent::Load",
             " Reading Error param : tIEvent set to default value : IO_IN_UNDEFINED");
    }
    u.unserializeAttribute(3, "tOEvent", &tOEvent);
    if (tOEvent < 0 || tOEvent > 388) {
        tOEvent = 0;
        KLOG(Loggable::ERROR, "IOEvent", "IOEvent::Load",
             " Reading Error param : tOEvent set to default value : IO_OUT_UNDEFINED");
    }
    u.unserializeAttribute(4, "iVWGroup", &iVWGroup);
    u.unserializeAttribute(5, "tBehaviour", &tBehaviour);
}

SERIALIZABLE_TABLE_INSTANCE(IOEvent)
