// OutEventId: the key of one output event: its code (an IO_OUT value), tightening unit and spindle; ordered by code,
// then unit, then spindle (signed). Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"

#include <cstdint>

class OutEventId {
public:
    OutEventId() : iSpindle(0), iTighteningUnit(0), tOEvent(0) {}
    OutEventId(int32_t event, int32_t tighteningUnit, int32_t spindle)
        : iSpindle(spindle), iTighteningUnit(tighteningUnit), tOEvent(event)
    {
    }
    virtual ~OutEventId() = default;
    OutEventId(const OutEventId&) = default;
    OutEventId& operator=(const OutEventId&) = default;

    bool operator==(const OutEventId& other) const
    {
        return tOEvent == other.tOEvent && iSpindle == other.iSpindle && iTighteningUnit == other.iTighteningUnit;
    }
    bool operator>(const OutEventId& other) const
    {
        if (tOEvent != other.tOEvent)
            return tOEvent > other.tOEvent;
        if (iTighteningUnit != other.iTighteningUnit)
            return iTighteningUnit > other.iTighteningUnit;
        return iSpindle > other.iSpindle;
    }
    bool operator<=(const OutEventId& other) const { return !(*this > other); }
    // The strict order of the maps keyed by it.
    bool operator<(const OutEventId& other) const { return other > *this; }

    MODEL_ATTRIBUTE(int32_t, iSpindle, ISpindle)
    MODEL_ATTRIBUTE(int32_t, iTighteningUnit, ITighteningUnit)
    MODEL_ATTRIBUTE(int32_t, tOEvent, TOEvent)
};
