// LedState: the states of a tool's LEDs after an operation, for one spindle. The fourth LED's state is kept
// in memory only: it is neither stored, nor compared, nor reset. Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

class LedState : public SerializableTable<LedState, SerializableCompatiblePersistentItem> {
public:
    LedState() : bFourthLedState(false) { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(LedState)

    static void declareTable(SerializableClassTable<LedState>& table)
    {
        table.name("LedState")
            .narrow<uint32_t>(1, "iSpindleID", &LedState::iSpindleID, 0)
            .attribute(2, "bGreenLedState", &LedState::bGreenLedState, false)
            .attribute(3, "bRedLedState", &LedState::bRedLedState, false)
            .attribute(4, "bYellowLedState", &LedState::bYellowLedState, false)
            .field("bFourthLedState", &LedState::bFourthLedState, false)
            .notCompared()
            .notReset();
    }

    MODEL_ATTRIBUTE(bool, bFourthLedState, BFourthLedState)
    MODEL_ATTRIBUTE(bool, bGreenLedState, BGreenLedState)
    MODEL_ATTRIBUTE(bool, bRedLedState, BRedLedState)
    MODEL_ATTRIBUTE(bool, bYellowLedState, BYellowLedState)
    MODEL_ATTRIBUTE(int32_t, iSpindleID, ISpindleID)
};

SERIALIZABLE_TABLE_EXTERN(LedState)
