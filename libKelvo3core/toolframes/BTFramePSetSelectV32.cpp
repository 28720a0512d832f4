/*
 * Packs a program selection into a fixed 28-byte record and unpacks it again. Both directions work
 * on a zeroed local record with the same offsets and leave the GUID and date parts to the
 * inherited partial codecs.
 */
#include "toolframes/BTFramePSetSelectV32.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/PSetSelectBT.h"

#include <cstring>
#include <string>

namespace {
constexpr const char* kPSetSelectFile = "BTFramePSetSelectV32.cpp";
// The 16-byte GUID fills bytes 4 to 19 and the 8-byte date bytes 20 to 27, which ends the record
// at exactly 28.
constexpr uint32_t kGuidOffset = 4;
constexpr uint32_t kDateOffset = 20;
}

bool BTFramePSetSelectV32::build(RhpBinary& aBuffer, const PSetSelectBT& selection)
{
    uint8_t record[kRecordSize] = {};
    BTFieldCodec fields(record, kRecordSize);
    // The mask keeps the low 16 bits, so a program number of 70000 is written as 4464.
    fields.writeU16(0, static_cast<uint16_t>(selection.getUiId() & 0xFFFFu));
    fields.writeU16(2, static_cast<uint16_t>(static_cast<uint32_t>(selection.getSelectionSource()) & 0xFFFFu));
    buildGUID(record + kGuidOffset, *selection.getItsUniqueIdentifier());
    if (buildDateTime(record + kDateOffset, selection.getTDate()) != 1)
        return false;
    aBuffer.append(record, kRecordSize);
    return true;
}

int32_t BTFramePSetSelectV32::extract(PSetSelectBT& selection, const RhpBinary& aBuffer)
{
    const uint32_t size = aBuffer.getLength();
    if (size > kRecordSize) {
        KLOG(Loggable::ERROR, kPSetSelectFile, "extract",
             "Incorrect data size, aBuffer.getSize()=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    // Zeroed so that a short record can be read at the full offsets: 4 received bytes give the
    // number and source, with a zero GUID and date.
    uint8_t record[kRecordSize] = {};
    if (size != 0)
        std::memcpy(record, aBuffer.getData(), size);
    const BTFieldCodec fields(record, kRecordSize);
    uint16_t number = 0;
    uint16_t source = 0;
    fields.readU16(0, number);
    fields.readU16(2, source);
    // Number and source are stored before the GUID and date are decoded, so a failing status from
    // either leaves the selection partly changed.
    selection.setUiId(number);
    selection.setSelectionSource(source);
    const int32_t status = extractGUID(selection.getItsUniqueIdentifier(), record + kGuidOffset);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    return extractDateTime(selection.getTDate(), record + kDateOffset);
}
