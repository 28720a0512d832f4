// IOEvent: one IO event bound to a logical bit: an input code (IO_IN) or an output code (IO_OUT) with a
// tightening unit, a spindle, a group number and a behaviour. Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

class IOEvent : public SerializableTable<IOEvent, SerializableCompatiblePersistentItem> {
public:
    IOEvent() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(IOEvent)

    static void declareTable(SerializableClassTable<IOEvent>& table)
    {
        typedef IOEvent C;
        table.name("IOEvent")
            .attribute(1, "iTighteningUnit", &C::iTighteningUnit, 0)
            .attribute(0, "iSpindle", &C::iSpindle, 0)
            .ranged(2, "tIEvent", &C::tIEvent, 0, 0, 271)
            .ranged(3, "tOEvent", &C::tOEvent, 0, 0, 388)
            .attribute(4, "iVWGroup", &C::iVWGroup, 0)
            .attribute(5, "tBehaviour", &C::tBehaviour, 0);
    }

    // The codes outside their ranges become undefined (0), each with its reading error.
    void unserializeAttributes(UnserializerForAttributes& u) override;

    MODEL_ATTRIBUTE(int32_t, iSpindle, ISpindle)
    MODEL_ATTRIBUTE(int32_t, iTighteningUnit, ITighteningUnit)
    MODEL_ATTRIBUTE(int32_t, iVWGroup, IVWGroup)
    MODEL_ATTRIBUTE(int32_t, tBehaviour, TBehaviour)
    MODEL_ATTRIBUTE(int32_t, tIEvent, TIEvent)
    MODEL_ATTRIBUTE(int32_t, tOEvent, TOEvent)
};

SERIALIZABLE_TABLE_EXTERN(IOEvent)
