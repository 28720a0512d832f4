// BTFrameToolLocksV32: the tool-lock codec of interface version 32: lock ids up to 44 go to the tool as they are,
// higher ones (and 23) are folded into lock 23; one lock per record in a list. Keeps the folded locks the PC holds
// for its whole life (the adapter's).
// Not thread-safe: calls on one object must not overlap (a build changes the folded locks).
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameToolLocks.h"
#include "toolframes/ToolLocksBT.h"

class BTFrameToolLocksV32 : public virtual Loggable, public BTFrameToolLocks {
public:
    static constexpr uint32_t kMaxToolLockId = 44;

    BTFrameToolLocksV32() = default;
    ~BTFrameToolLocksV32() override = default;

    bool build(RhpBinary& aBuffer, const ToolLocksBT& locks) override;
    bool build(OMList<RhpBinary>& records, const ToolLocksBT& locks) override;
    int32_t extract(ToolLocksBT& locks, const RhpBinary& aBuffer) override;

    const ToolLocksBT& getItsFoldedToolLocks() const { return itsFoldedToolLocks; }

private:
    ToolLocksBT itsFoldedToolLocks;
};
