// LogicalInput: a logical bit whose events are input events (IO_IN codes): the functions the bit triggers.
// Not thread-safe: a plain value.
#pragma once

#include "io/LogicalBit.h"

class LogicalInput : public SerializableTable<LogicalInput, LogicalBit> {
public:
    LogicalInput() { constructed(0); }
    explicit LogicalInput(int32_t bit) { constructed(bit); }
    LogicalInput(const LogicalInput& other) : LogicalInput() { assignBit(other); }
    LogicalInput& operator=(const LogicalInput& other)
    {
        assignBit(other);
        return *this;
    }
    // Attributes, then the events pairwise in order (a logged comparison).
    bool operator==(const LogicalInput& other) const { return equalsBit(other); }
    bool operator!=(const LogicalInput& other) const { return !equalsBit(other); }

    static void declareTable(SerializableClassTable<LogicalInput>& table) { table.name("LogicalInput"); }

    // True when one of the bit's events is that input code on that unit and spindle.
    virtual bool isEventAssigned(const int32_t& event, int32_t tighteningUnit, int32_t spindle) const
    {
        for (const IOEvent* e : getItsIOEvent()) {
            if (e->getTIEvent() == event && e->getITighteningUnit() == tighteningUnit && e->getISpindle() == spindle)
                return true;
        }
        return false;
    }
};

SERIALIZABLE_TABLE_EXTERN(LogicalInput)
