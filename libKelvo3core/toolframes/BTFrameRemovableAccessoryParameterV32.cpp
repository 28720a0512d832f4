#include "toolframes/BTFrameRemovableAccessoryParameterV32.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameEnvelope.h"
#include "toolframes/BTFrameStatus.h"
#include "toolparams/RemovableAccessoryForBT.h"

#include <string>

namespace {
constexpr const char* kAccessoryFile = "BTFrameRemovableAccessoryParameterV32.cpp";
constexpr uint32_t kAccessoryToolGUIDOffset = 2;
constexpr uint32_t kAccessoryGUIDOffset = 18;
constexpr uint32_t kAccessoryDateOffset = 34;
constexpr uint32_t kAccessoryNumberOffset = 42;
constexpr uint32_t kAccessoryTextOffset = 44;
constexpr uint32_t kAccessoryTextSize = 26;
constexpr uint32_t kAccessoryBlockOffset = 70;
constexpr uint32_t kAccessoryCrcOffset = 92;
}

bool BTFrameRemovableAccessoryParameterV32::build(RhpBinary& aBuffer, const RemovableAccessory& accessory)
{
    uint8_t record[kRecordSize] = {};
    BTFieldCodec fields(record, kRecordSize);
    fields.writeU16(0, static_cast<uint16_t>(kRecordSize));
    fields.writeU16(kAccessoryNumberOffset, static_cast<uint16_t>(accessory.getUiID() & 0xFFFFu));
    buildDescription(record + kAccessoryTextOffset, kAccessoryTextSize, accessory.getSDescription());
    if (buildGUID(record + kAccessoryGUIDOffset, &accessory.getUniqueIdentifier()) == 0)
        return false;
    // An accessory of another kind has no tool-dependent identifier: its field stays zero.
    const auto* forTool = dynamic_cast<const RemovableAccessoryForBT*>(&accessory);
    if (forTool != nullptr
        && buildGUID(record + kAccessoryToolGUIDOffset, &forTool->getItsUniqueIdentifierDependingTool()) == 0)
        return false;
    if (buildDateTime(record + kAccessoryDateOffset, &accessory.getACalibrationDate()) == 0)
        return false;
    if (!buildRemovableAccessoryParamNumData(record + kAccessoryBlockOffset, accessory))
        return false;
    fields.writeU16(kAccessoryCrcOffset, BTFrameEnvelope::crcOf(record, kAccessoryCrcOffset));
    aBuffer.append(record, kRecordSize);
    return true;
}

int32_t BTFrameRemovableAccessoryParameterV32::extract(RemovableAccessory& accessory, const RhpBinary& aBuffer)
{
    const uint32_t size = aBuffer.getLength();
    if (size != kRecordSize) {
        KLOG(Loggable::ERROR, kAccessoryFile, "extract",
             "Incorrect data size, aBuffer.getSize()=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const uint8_t* record = aBuffer.getData();
    const BTFieldCodec fields(record, size);
    uint16_t received = 0;
    fields.readU16(kAccessoryCrcOffset, received);
    const uint16_t computed = BTFrameEnvelope::crcOf(record, kAccessoryCrcOffset);
    if (received != computed) {
        KLOG(Loggable::ERROR, kAccessoryFile, "extract",
             "CRC mismatch, received=" + std::to_string(received) + ", recalculated=" + std::to_string(computed));
        return BTFrameStatus::INCORRECT_CRC;
    }
    UniqueIdentifier guid = accessory.getUniqueIdentifier();
    int32_t status = extractGUID(&guid, record + kAccessoryGUIDOffset);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    accessory.setUniqueIdentifier(guid);
    if (auto* forTool = dynamic_cast<RemovableAccessoryForBT*>(&accessory)) {
        UniqueIdentifier toolGuid = forTool->getItsUniqueIdentifierDependingTool();
        status = extractGUID(&toolGuid, record + kAccessoryToolGUIDOffset);
        if (status != BTFrameStatus::SUCCESS)
            return status;
        forTool->setItsUniqueIdentifierDependingTool(toolGuid);
    }
    TimeValue date = accessory.getACalibrationDate();
    status = extractDateTime(&date, record + kAccessoryDateOffset);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    accessory.setACalibrationDate(date);
    uint16_t number = 0;
    fields.readU16(kAccessoryNumberOffset, number);
    accessory.setUiID(number);
    OMString text;
    fields.readText(kAccessoryTextOffset, kAccessoryTextSize, text);
    accessory.setSDescription(text);
    return extractRemovableAccessoryParamNumData(accessory, record + kAccessoryBlockOffset);
}
