#include "toolframes/BTFrameAPStatusV60.h"

#include "base/RhpBinary.h"
#include "toolframes/APStatusBT.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"

#include <string>

namespace {
constexpr const char* kAPStatusFile = "BTFrameAPStatusV60.cpp";
constexpr uint32_t kAPStatusGUIDOffset = 10;
}

bool BTFrameAPStatusV60::build(RhpBinary& aBuffer, const APStatusBT& status)
{
    uint8_t record[kRecordSize] = {};
    BTFieldCodec fields(record, kRecordSize);
    fields.writeU16(0, status.getUiWord1());
    if (buildGUID(record + kAPStatusGUIDOffset, &status.getItsUniqueIdentifier()) == 0)
        return false;
    fields.writeU16(2, status.getUiWord2());
    fields.writeU16(4, status.getUiWord3());
    fields.writeU16(6, status.getUiWord4());
    fields.writeU16(8, status.getUiWord5());
    aBuffer.append(record, kRecordSize);
    return true;
}

int32_t BTFrameAPStatusV60::extract(APStatusBT& status, const RhpBinary& aBuffer)
{
    const uint32_t size = aBuffer.getLength();
    if (size != kRecordSize) {
        KLOG(Loggable::ERROR, kAPStatusFile, "extract",
             "Incorrect data size, aBuffer.getSize()=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const BTFieldCodec fields(aBuffer.getData(), size);
    uint16_t words[5] = {};
    for (uint32_t i = 0; i < 5; ++i)
        fields.readU16(2 * i, words[i]);
    status.setUiWord1(words[0]);
    status.setUiWord2(words[1]);
    status.setUiWord3(words[2]);
    status.setUiWord4(words[3]);
    status.setUiWord5(words[4]);
    return extractGUID(&status.getItsUniqueIdentifier(), aBuffer.getData() + kAPStatusGUIDOffset);
}
