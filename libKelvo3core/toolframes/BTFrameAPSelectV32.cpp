#include "toolframes/BTFrameAPSelectV32.h"

#include "base/RhpBinary.h"
#include "toolframes/APSelectBT.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"

#include <cstring>
#include <string>

namespace {
constexpr const char* kAPSelectFile = "BTFrameAPSelectV32.cpp";
constexpr uint32_t kGuidOffset = 2;
}

bool BTFrameAPSelectV32::build(RhpBinary& aBuffer, const APSelectBT& selection)
{
    uint8_t record[kRecordSize] = {};
    BTFieldCodec(record, kRecordSize).writeU16(0, static_cast<uint16_t>(selection.getUiId() & 0xFFFFu));
    if (buildGUID(record + kGuidOffset, selection.getItsUniqueIdentifier()) != 1)
        return false;
    aBuffer.append(record, kRecordSize);
    return true;
}

int32_t BTFrameAPSelectV32::extract(APSelectBT& selection, const RhpBinary& aBuffer)
{
    const uint32_t size = aBuffer.getLength();
    if (size > kRecordSize) {
        KLOG(Loggable::ERROR, kAPSelectFile, "extract",
             "Incorrect data size, aBuffer.getSize()=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    uint8_t record[kRecordSize] = {};
    if (size != 0)
        std::memcpy(record, aBuffer.getData(), size);
    uint16_t number = 0;
    BTFieldCodec(record, kRecordSize).readU16(0, number);
    selection.setUiId(number);
    return extractGUID(selection.getItsUniqueIdentifier(), record + kGuidOffset);
}
