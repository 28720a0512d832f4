#include "toolframes/BTFrameUsrInfoV32.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/UsrInfoBT.h"

#include <string>

namespace {
constexpr const char* kUsrInfoFile = "BTFrameUsrInfoV32.cpp";
constexpr uint32_t kUsrInfoGUIDOffset = 4;
constexpr uint32_t kUsrInfoDateOffset = 20;
constexpr uint32_t kUsrInfoTextOffset = 28;
}

bool BTFrameUsrInfoV32::build(RhpBinary& aBuffer, const UsrInfoBT& info)
{
    uint8_t record[kRecordSize] = {};
    BTFieldCodec fields(record, kRecordSize);
    fields.writeU8(0, static_cast<uint8_t>(info.getTStatus() & 0xFF));
    fields.writeU8(1, static_cast<uint8_t>(info.getTSource() & 0xFF));
    fields.writeU16(2, static_cast<uint16_t>(info.getTId() & 0xFFFF));
    if (buildGUID(record + kUsrInfoGUIDOffset, info.getItsUniqueIdentifier()) == 0)
        return false;
    if (buildDateTime(record + kUsrInfoDateOffset, info.getTDate()) == 0)
        return false;
    // At most kTextSize characters; the rest of the field stays 0.
    buildDescription(record + kUsrInfoTextOffset, kTextSize, info.getSTxt());
    aBuffer.append(record, kRecordSize);
    return true;
}

int32_t BTFrameUsrInfoV32::extract(UsrInfoBT& info, const RhpBinary& aBuffer)
{
    const uint32_t size = aBuffer.getLength();
    if (size != kRecordSize) {
        KLOG(Loggable::ERROR, kUsrInfoFile, "extract",
             "Incorrect data size, aBuffer.getSize()=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const uint8_t* record = aBuffer.getData();
    const BTFieldCodec fields(record, size);
    uint8_t status = 0;
    uint8_t source = 0;
    uint16_t id = 0;
    fields.readU8(0, status);
    fields.readU8(1, source);
    fields.readU16(2, id);
    info.setTStatus(status);
    info.setTSource(source);
    info.setTId(id);
    int32_t result = extractGUID(info.getItsUniqueIdentifier(), record + kUsrInfoGUIDOffset);
    if (result != BTFrameStatus::SUCCESS)
        return result;
    result = extractDateTime(info.getTDate(), record + kUsrInfoDateOffset);
    if (result != BTFrameStatus::SUCCESS)
        return result;
    OMString text;
    fields.readText(kUsrInfoTextOffset, kTextSize, text);
    info.setSTxt(text);
    return BTFrameStatus::SUCCESS;
}
