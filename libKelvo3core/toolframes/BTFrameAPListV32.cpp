#include "toolframes/BTFrameAPListV32.h"

#include "base/RhpBinary.h"
#include "serialization/UniqueIdentifier.h"
#include "toolframes/APListBT.h"
#include "toolframes/BTFrameStatus.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
constexpr const char* kAPListFile = "BTFrameAPListV32.cpp";
constexpr uint32_t kAPListSize = BTFrameAPListV32::kSlotCount * BTFrameAPListV32::kSlotSize;
}

int32_t BTFrameAPListV32::extract(APListBT& list, const RhpBinary& aBuffer)
{
    const uint32_t size = aBuffer.getLength();
    if (size > kAPListSize) {
        KLOG(Loggable::ERROR, kAPListFile, "extract", "Incorrect data size, aBuffer.getSize()=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    std::vector<uint8_t> work(kAPListSize, 0);
    if (size != 0)
        std::copy(aBuffer.getData(), aBuffer.getData() + size, work.begin());
    for (uint32_t slot = 0; slot < kSlotCount; ++slot) {
        UniqueIdentifier guid;
        const int32_t status = extractGUID(&guid, work.data() + slot * kSlotSize);
        if (status != BTFrameStatus::SUCCESS)
            return status;
        if (guid.getPart1() == 0 && guid.getPart2() == 0 && guid.getPart3() == 0 && guid.getPart4() == 0)
            continue;
        APListIdsBT* entry = list.newItsAPListIdsBT(slot);
        UniqueIdentifier* target = entry->getItsUniqueIdentifier();
        target->setPart1(guid.getPart1());
        target->setPart2(guid.getPart2());
        target->setPart3(guid.getPart3());
        target->setPart4(guid.getPart4());
    }
    return BTFrameStatus::SUCCESS;
}
