/*
 * Hands tool-lock building and parsing to BTToolLockRecords; single-record builds pass the limit
 * of 44 and this object's folded locks, while list builds ask for one entry per record.
 */
#include "toolframes/BTFrameToolLocksV32.h"

#include "toolframes/BTToolLockRecords.h"

bool BTFrameToolLocksV32::build(RhpBinary& aBuffer, const ToolLocksBT& locks)
{
    return BTToolLockRecords::buildRecord(aBuffer, locks, kMaxToolLockId, itsFoldedToolLocks);
}

bool BTFrameToolLocksV32::build(OMList<RhpBinary>& records, const ToolLocksBT& locks)
{
    return BTToolLockRecords::buildList(*this, records, locks, 1);
}

int32_t BTFrameToolLocksV32::extract(ToolLocksBT& locks, const RhpBinary& aBuffer)
{
    return BTToolLockRecords::extract(locks, aBuffer, *this, "BTFrameToolLocksV32.cpp");
}
