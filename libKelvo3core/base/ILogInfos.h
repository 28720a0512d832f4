// ILogInfos: an object that hands out a prefix for log records (unit, group, tool).
// Not thread-safe: read and changed on its owner's thread.
#pragma once

#include "framework/OMString.h"

class ILogInfos {
public:
    ILogInfos() = default;
    virtual ~ILogInfos() = default;
    // A copy of the prefix text the object keeps.
    virtual OMString getLogPrefix() const = 0;
};
