// BTToolLockRecords: the tool-lock record that every tool-lock codec writes and reads, [mode u8][count n u8] then
// n entries [lock id u16][state u16], big-endian, at most 30 entries (122 bytes), no length and no checksum; and
// the folding of locks a tool cannot name into LCK_TOOL_UNSUPPORTED, with the codec's memory of the folded locks
// the PC holds.
// Stateless (the memory is the caller's); used on the thread of the battery-tool session that owns the codec.
#pragma once

#include "base/Loggable.h"
#include "base/RhpBinary.h"
#include "framework/OMList.h"
#include "toolframes/ToolLocksBT.h"

#include <cstdint>

class BTFrameToolLocks;

class BTToolLockRecords {
public:
    static constexpr uint32_t kMaxEntries = 30;
    static constexpr uint32_t kMaxRecordSize = 2 + 4 * kMaxEntries;

    BTToolLockRecords() = delete;

    // A lock is folded when its id is above the limit or is LCK_TOOL_UNSUPPORTED.
    static bool isFolded(int32_t lockId, uint32_t limit);
    // One record from the locks: in mode 1 the first folded lock sets lock 23 and every folded lock is remembered in
    // folded; in mode 0 a folded lock is forgotten and lock 23 released with the last one (or set again with the
    // state of the first lock still held when nothing else was written); other locks and other modes are written
    // as they are. False, nothing appended, when no entry results.
    static bool buildRecord(RhpBinary& aBuffer, const ToolLocksBT& locks, uint32_t limit, ToolLocksBT& folded);
    // The locks cut into groups of chunk (ascending lock id, the locks' mode on each), each handed to the codec's
    // own one-record build; the records appended to records. True when records is not empty afterwards.
    static bool buildList(BTFrameToolLocks& codec, OMList<RhpBinary>& records, const ToolLocksBT& locks,
                          uint32_t chunk);
    // The record into locks (cleared first; a later entry of an id replaces an earlier one). 8, logged under unit,
    // target unchanged, for a length below 2, above 122 or not 2 plus a multiple of 4. A count beyond the entries
    // the record holds reads only those it holds.
    static int32_t extract(ToolLocksBT& locks, const RhpBinary& aBuffer, const Loggable& logger, const char* unit);
};
