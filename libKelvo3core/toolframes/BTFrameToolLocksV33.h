// BTFrameToolLocksV33: the tool-lock codec from interface version 33: lock ids up to uiMaxToolLockId (48 here,
// raised by each later version's constructor) go to the tool as they are, higher ones (and 23) are folded into
// lock 23; up to 30 locks per record in a list. Keeps the folded locks the PC holds for its whole life.
// Not thread-safe: calls on one object must not overlap (a build changes the folded locks).
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameToolLocks.h"
#include "toolframes/ToolLocksBT.h"

#include <cstdint>

class BTFrameToolLocksV33 : public BTFrameToolLocks, public virtual Loggable {
public:
    BTFrameToolLocksV33() = default;
    ~BTFrameToolLocksV33() override = default;

    bool build(RhpBinary& aBuffer, const ToolLocksBT& locks) override;
    bool build(OMList<RhpBinary>& records, const ToolLocksBT& locks) override;
    int32_t extract(ToolLocksBT& locks, const RhpBinary& aBuffer) override;

    uint32_t getUiMaxToolLockId() const { return uiMaxToolLockId; }
    const ToolLocksBT& getItsFoldedToolLocks() const { return itsFoldedToolLocks; }

protected:
    uint32_t uiMaxToolLockId = 48;

private:
    ToolLocksBT itsFoldedToolLocks;
};
