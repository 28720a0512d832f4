// ToolLockBT: one lock of a battery tool: the lock id and the state word the tool and the PC carry unchanged
// (a record holds the low 16 bits of each). Both 0 after construction.
// Plain value; not thread-safe.
#pragma once

#include "toolstatus/Enum_Tool_Lock.h"

#include <cstdint>

class ToolLockBT {
public:
    ToolLockBT() = default;
    ToolLockBT(Enum_Tool_Lock lock, int32_t state) : tToolLock(lock), tLockState(state) {}
    ToolLockBT(const ToolLockBT&) = default;
    ToolLockBT& operator=(const ToolLockBT&) = default;
    virtual ~ToolLockBT() = default;

    Enum_Tool_Lock getToolLock() const { return tToolLock; }
    void setToolLock(Enum_Tool_Lock lock) { tToolLock = lock; }
    int32_t getLockState() const { return tLockState; }
    void setLockState(int32_t state) { tLockState = state; }

private:
    Enum_Tool_Lock tToolLock = LCK_NO;
    int32_t tLockState = 0;
};
