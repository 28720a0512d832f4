// IToolLockManager: the locks of the tightening units' tools. The assembly-process runner locks a unit
// while a running assembly process does not fit the unit (lock codes 88 and 94) and unlocks it afterwards.
// Not thread-safe: an interface; its implementations state their own rule.
#pragma once

#include <cstdint>

class IToolLockManager {
public:
    IToolLockManager() = default;
    virtual ~IToolLockManager() = default;

    // Locks the tool (-1: every tool of the unit) for that lock code; result code set through the pointer.
    virtual void lockTool(int32_t tightUnitId, int32_t tool, int32_t lockCode, int32_t* result) = 0;
    virtual void unlockTool(int32_t tightUnitId, int32_t tool, int32_t lockCode) = 0;
};
