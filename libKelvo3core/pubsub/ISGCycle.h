// ISGCycle: the cycle (PSet) services of the tightening-unit manager.
// Not thread-safe: an interface; its implementations state their own rule.
#pragma once

#include "framework/OMString.h"

#include <cstdint>

class ISGCycle {
public:
    ISGCycle() = default;
    virtual ~ISGCycle() = default;

    // The selected cycle's text of a tightening unit.
    virtual OMString getSelectedCycleText(int32_t tightUnitId) = 0;
    // Selects a cycle for an encoded unit identifier (unit, group, tool).
    virtual void selectCycle(int32_t encodedTightUnitId, int32_t cycle, int32_t* mode, bool immediate) = 0;
};
