// InEventId: the key of one input event: its code (an IO_IN value), tightening unit and spindle; ordered by code,
// then unit, then spindle (signed). Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"

#include <cstdint>

class InEventId {
public:
    InEventId() : iSpindle(0), iTighteningUnit(0), tIEvent(0) {}
    InEventId(int32_t event, int32_t tighteningUnit, int32_t spindle)
        : iSpindle(spindle), iTighteningUnit(tighteningUnit), tIEvent(event)
    {
    }
    virtual ~InEventId() = default;
    InEventId(const InEventId&) = default;
    InEventId& operator=(const InEventId&) = default;

    bool operator==(const InEventId& other) const
    {
        return tIEvent == other.tIEvent && iSpindle == other.iSpindle && iTighteningUnit == other.iTighteningUnit;
    }
    bool operator>(const InEventId& other) const
    {
        if (tIEvent != other.tIEvent)
            return tIEvent > other.tIEvent;
        if (iTighteningUnit != other.iTighteningUnit)
            return iTighteningUnit > other.iTighteningUnit;
        return iSpindle > other.iSpindle;
    }
    bool operator<=(const InEventId& other) const { return !(*this > other); }
    // The strict order of the maps keyed by it.
    bool operator<(const InEventId& other) const { return other > *this; }

    MODEL_ATTRIBUTE(int32_t, iSpindle, ISpindle)
    MODEL_ATTRIBUTE(int32_t, iTighteningUnit, ITighteningUnit)
    MODEL_ATTRIBUTE(int32_t, tIEvent, TIEvent)
};
