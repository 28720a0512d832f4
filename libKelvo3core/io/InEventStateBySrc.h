// InEventStateBySrc: the state of an input event as one source (an Enum_IOEventSource value) reports it.
// Not thread-safe: guarded by the InEventState that owns it.
#pragma once

#include "base/ModelAttribute.h"

#include <cstdint>

class InEventStateBySrc {
public:
    InEventStateBySrc() : bState(false), tSrc(0) {}
    virtual ~InEventStateBySrc() = default;

    MODEL_ATTRIBUTE(bool, bState, BState)
    MODEL_ATTRIBUTE(int32_t, tSrc, TSrc)
};
