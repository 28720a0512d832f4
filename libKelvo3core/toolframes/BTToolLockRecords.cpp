#include "toolframes/BTToolLockRecords.h"

#include "base/ByteOrder.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTFrameToolLocks.h"

#include <string>

namespace {
void appendEntry(RhpBinary& entries, uint32_t lockId, uint32_t state)
{
    appendUInt16BE(entries, static_cast<uint16_t>(lockId & 0xFFFFu));
    appendUInt16BE(entries, static_cast<uint16_t>(state & 0xFFFFu));
}
}

bool BTToolLockRecords::isFolded(int32_t lockId, uint32_t limit)
{
    const uint32_t id = static_cast<uint16_t>(static_cast<uint32_t>(lockId) & 0xFFFFu);
    return id > limit || id == static_cast<uint32_t>(LCK_TOOL_UNSUPPORTED);
}

bool BTToolLockRecords::buildRecord(RhpBinary& aBuffer, const ToolLocksBT& locks, uint32_t limit, ToolLocksBT& folded)
{
    uint8_t mode = static_cast<uint8_t>(static_cast<uint32_t>(locks.getLockMode()) & 0xFFu);
    RhpBinary entries;
    bool releasedFolded = false;
    for (const auto& item : locks) {
        const ToolLockBT& lock = *item.second;
        const uint32_t state = static_cast<uint32_t>(lock.getLockState());
        const bool isFoldedLock = isFolded(lock.getToolLock(), limit);
        if (mode == 1 && isFoldedLock) {
            if (folded.getNbToolLocks() == 0)
                appendEntry(entries, LCK_TOOL_UNSUPPORTED, state);
            folded.addItsToolLockBT(new ToolLockBT(lock.getToolLock(), lock.getLockState()));
        } else if (mode == 0 && isFoldedLock) {
            folded.deleteItsToolLockBT(lock.getToolLock());
            releasedFolded = true;
            if (folded.getNbToolLocks() == 0)
                appendEntry(entries, LCK_TOOL_UNSUPPORTED, 0);
        } else {
            appendEntry(entries, static_cast<uint32_t>(lock.getToolLock()), state);
        }
    }
    if (releasedFolded && entries.getLength() == 0 && folded.getNbToolLocks() != 0) {
        mode = 1;
        appendEntry(entries, LCK_TOOL_UNSUPPORTED, static_cast<uint32_t>(folded.getItsToolLockBT()->getLockState()));
    }
    if (entries.getLength() == 0)
        return false;
    const uint8_t head[2] = {mode, static_cast<uint8_t>(entries.getLength() / 4)};
    aBuffer.append(head, 2);
    aBuffer.append(entries.getData(), entries.getLength());
    return true;
}

bool BTToolLockRecords::buildList(BTFrameToolLocks& codec, OMList<RhpBinary>& records, const ToolLocksBT& locks,
                                  uint32_t chunk)
{
    ToolLocksBT group;
    uint32_t inGroup = 0;
    auto flush = [&]() {
        RhpBinary record;
        if (codec.build(record, group))
            records.add(record);
        group.clear();
        group.setLockMode(locks.getLockMode());
        inGroup = 0;
    };
    group.setLockMode(locks.getLockMode());
    for (const auto& item : locks) {
        group.addItsToolLockBT(new ToolLockBT(item.second->getToolLock(), item.second->getLockState()));
        if (++inGroup == chunk)
            flush();
    }
    if (inGroup != 0 || locks.getNbToolLocks() == 0)
        flush();
    return !records.isEmpty();
}

int32_t BTToolLockRecords::extract(ToolLocksBT& locks, const RhpBinary& aBuffer, const Loggable& logger,
                                   const char* unit)
{
    const uint32_t size = aBuffer.getLength();
    const char* refusal = size < 2                ? "Data size < 2, aBuffer.getSize()="
                          : size > kMaxRecordSize ? "Data size > 122, aBuffer.getSize()="
                          : (size - 2) % 4 != 0   ? "Incorrect aBuffer.getSize()="
                                                  : nullptr;
    if (refusal != nullptr) {
        if (Loggable::isLevelEnabled(Loggable::ERROR))
            logger.log(Loggable::ERROR, unit, __LINE__, true, "extract", OMString(refusal + std::to_string(size)));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const BTFieldCodec record(aBuffer.getData(), size);
    uint8_t mode = 0;
    uint8_t count = 0;
    record.readU8(0, mode);
    record.readU8(1, count);
    locks.clear();
    locks.setLockMode(mode);
    const uint32_t held = (size - 2) / 4;
    for (uint32_t i = 0; i < count && i < held; ++i) {
        uint16_t id = 0;
        uint16_t state = 0;
        record.readU16(2 + 4 * i, id);
        record.readU16(4 + 4 * i, state);
        locks.addItsToolLockBT(new ToolLockBT(static_cast<Enum_Tool_Lock>(id), state));
    }
    return BTFrameStatus::SUCCESS;
}
