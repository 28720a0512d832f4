/*
 * Converts a CommModuleInfo to and from two packed 32-bit words. Both directions repeat the same
 * bit positions by hand, build as shifts and extract as shift and width pairs, so a change to one
 * must be made in the other. Reading masks every field to its width, while writing does not.
 */
#include "toolframes/BTFrameCommModuleV32.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"

#include <string>

namespace {
constexpr const char* kCommModuleFile = "BTFrameCommModuleV32.cpp";
constexpr uint32_t kCommModuleSize = 8;

// The field of width bits whose lowest bit is shift.
uint32_t commModuleField(uint32_t word, uint32_t shift, uint32_t width)
{
    // The width must stay below 32, or the shift of 1u is undefined. With word 0x30000000, shift
    // 28 and width 4 the result is 3.
    return (word >> shift) & ((1u << width) - 1u);
}
}

bool BTFrameCommModuleV32::build(RhpBinary& aBuffer, const CommModuleInfo& module)
{
    // Earlier content is dropped, so the buffer ends up holding just this record and cannot
    // collect several of them.
    aBuffer.clear();
    // The values are ORed in as the tool gave them (unsigned arithmetic: bits shifted beyond 31 are lost).
    const uint32_t first = (static_cast<uint32_t>(module.moduleType) << 28)
                           | (static_cast<uint32_t>(module.moduleInfo1) << 22)
                           | static_cast<uint32_t>(module.moduleInfo2);
    // A value too wide for its field spills into the neighbour above: moduleInfo6 = 33 sets bits
    // 14 and 19, and extract then returns moduleInfo6 as 1 and moduleInfo5 with its lowest bit
    // set.
    const uint32_t second = (static_cast<uint32_t>(module.moduleInfo3) << 27)
                            | (static_cast<uint32_t>(module.moduleInfo4) << 23)
                            | (static_cast<uint32_t>(module.moduleInfo5) << 19)
                            | (static_cast<uint32_t>(module.moduleInfo6) << 14)
                            | (static_cast<uint32_t>(module.moduleFlag ? 1u : 0u) << 13)
                            | (static_cast<uint32_t>(module.moduleInfo7) << 5)
                            | static_cast<uint32_t>(module.moduleInfo8);
    uint8_t record[kCommModuleSize] = {};
    BTFieldCodec fields(record, kCommModuleSize);
    fields.writeU32(0, first);
    fields.writeU32(4, second);
    aBuffer.append(record, kCommModuleSize);
    return true;
}

int32_t BTFrameCommModuleV32::extract(const RhpBinary& aBuffer, CommModuleInfo& module)
{
    // Reset before the length check, so a refused record leaves no values of an earlier one
    // behind.
    module = CommModuleInfo();
    const uint32_t size = aBuffer.getLength();
    if (size != kCommModuleSize) {
        KLOG(Loggable::ERROR, kCommModuleFile, "extract",
             "Data size is not the expected one, aBuffer.getSize()=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const BTFieldCodec fields(aBuffer.getData(), size);
    uint32_t first = 0;
    uint32_t second = 0;
    fields.readU32(0, first);
    fields.readU32(4, second);
    module.moduleType = static_cast<int32_t>(commModuleField(first, 28, 4));
    module.moduleInfo1 = static_cast<int32_t>(commModuleField(first, 22, 6));
    module.moduleInfo2 = static_cast<int32_t>(commModuleField(first, 0, 22));
    module.moduleInfo3 = static_cast<uint8_t>(commModuleField(second, 27, 5));
    module.moduleInfo4 = static_cast<uint8_t>(commModuleField(second, 23, 4));
    module.moduleInfo5 = static_cast<uint8_t>(commModuleField(second, 19, 4));
    module.moduleInfo6 = static_cast<uint8_t>(commModuleField(second, 14, 5));
    module.moduleFlag = commModuleField(second, 13, 1) != 0;
    module.moduleInfo7 = static_cast<uint8_t>(commModuleField(second, 5, 8));
    module.moduleInfo8 = static_cast<uint8_t>(commModuleField(second, 0, 5));
    return BTFrameStatus::SUCCESS;
}
