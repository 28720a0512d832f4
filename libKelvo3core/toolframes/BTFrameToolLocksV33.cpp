/*
 * Hands tool-lock building and parsing to BTToolLockRecords; uiMaxToolLockId is read at build
 * time, so a limit set by a derived constructor applies without overriding any method here.
 */
#include "toolframes/BTFrameToolLocksV33.h"

#include "toolframes/BTToolLockRecords.h"

bool BTFrameToolLocksV33::build(RhpBinary& aBuffer, const ToolLocksBT& locks)
{
    return BTToolLockRecords::buildRecord(aBuffer, locks, uiMaxToolLockId, itsFoldedToolLocks);
}

bool BTFrameToolLocksV33::build(OMList<RhpBinary>& records, const ToolLocksBT& locks)
{
    return BTToolLockRecords::buildList(*this, records, locks, BTToolLockRecords::kMaxEntries);
}

int32_t BTFrameToolLocksV33::extract(ToolLocksBT& locks, const RhpBinary& aBuffer)
{
    return BTToolLockRecords::extract(locks, aBuffer, *this, "BTFrameToolLocksV33.cpp");
}
