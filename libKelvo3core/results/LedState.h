// LedState: the states of a tool's LEDs after an operation, for one spindle. The fourth LED's state is kept
// in memory only: it is neither stored, nor compared, nor reset. Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

class LedState : public SerializableTable<LedState, SerializableCompatiblePersistentItem> {
public:
    LedState() : bFourthLedState(false) { resetToDefault(); }
    LedState(const LedState& other)
        : Loggable(), SerializableTable<LedState, SerializableCompatiblePersistentItem>(), bFourthLedState(false)
    {
        *this = other;
    }
    // Every field, the fourth LED's included.
    LedState& operator=(const LedState& other)
    {
        if (this != &other) {
            copyAttributesFrom(other);
            bFourthLedState = other.bFourthLedState;
        }
        return *this;
    }
    ~LedState() override = default;

    static void declareTable(SerializableClassTable<LedState>& table)
    {
        table.name("LedState")
            .narrow<uint32_t>(1, "iSpindleID", &LedState::iSpindleID, 0)
            .attribute(2, "bGreenLedState", &LedState::bGreenLedState, false)
            .attribute(3, "bRedLedState", &LedState::bRedLedState, false)
            .attribute(4, "bYellowLedState", &LedState::bYellowLedState, false);
    }

    // The spindle and the three stored LED states equal.
    bool operator==(const LedState& other) const { return attributesEqual(other); }
    bool operator!=(const LedState& other) const { return !(*this == other); }

    MODEL_ATTRIBUTE(bool, bFourthLedState, BFourthLedState)
    MODEL_ATTRIBUTE(bool, bGreenLedState, BGreenLedState)
    MODEL_ATTRIBUTE(bool, bRedLedState, BRedLedState)
    MODEL_ATTRIBUTE(bool, bYellowLedState, BYellowLedState)
    MODEL_ATTRIBUTE(int32_t, iSpindleID, ISpindleID)
};
