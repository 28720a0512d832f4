#include "toolframes/BTFramePSetListV32.h"

#include "base/RhpBinary.h"
#include "serialization/UniqueIdentifier.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/PSetListBT.h"
#include "utilities/TimeValue.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
constexpr const char* kPSetListFile = "BTFramePSetListV32.cpp";
constexpr uint32_t kPSetListSize = BTFramePSetListV32::kSlotCount * BTFramePSetListV32::kSlotSize;
constexpr uint32_t kPSetListDateOffset = 16;
}

int32_t BTFramePSetListV32::extract(PSetListBT& list, const RhpBinary& aBuffer)
{
    const uint32_t size = aBuffer.getLength();
    if (size > kPSetListSize) {
        KLOG(Loggable::ERROR, kPSetListFile, "extract",
             "Incorrect data size, aBuffer.getSize()=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    // A shorter record leaves its missing slots empty.
    std::vector<uint8_t> work(kPSetListSize, 0);
    if (size != 0)
        std::copy(aBuffer.getData(), aBuffer.getData() + size, work.begin());
    for (uint32_t number = 1; number <= kSlotCount; ++number) {
        const uint8_t* slot = work.data() + (number - 1) * kSlotSize;
        UniqueIdentifier guid;
        int32_t status = extractGUID(&guid, slot);
        if (status != BTFrameStatus::SUCCESS)
            return status;
        if (guid.getPart1() == 0 && guid.getPart2() == 0 && guid.getPart3() == 0 && guid.getPart4() == 0)
            continue;
        PSetListIdsBT* entry = list.newItsPSetListIdsBT(number);
        status = extractGUID(entry->getItsUniqueIdentifier(), slot);
        if (status == BTFrameStatus::SUCCESS)
            status = extractDateTime(entry->getTDateVersion(), slot + kPSetListDateOffset);
        if (status != BTFrameStatus::SUCCESS)
            return status;
    }
    return BTFrameStatus::SUCCESS;
}
