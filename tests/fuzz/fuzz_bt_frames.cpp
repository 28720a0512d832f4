// libFuzzer target: the battery tool's stored-data records. The first byte names the kind of record
// (BTCodecKind: its low seven bits modulo the number of kinds), the second the tool's API version (32 + the byte
// modulo 29); the rest is the record, handed to the codec that reads that kind of that version (BTCodecTable;
// the kind's first codec when the version is older than all of them). With the first byte's high bit set the
// record is sealed first (its length field and CRC made right), so that mutations reach the payload decoders
// behind the envelope. Results and curves are read with a fresh copy of a battery
// tool's parameters. Built with clang and -fsanitize=fuzzer,address: every crash, leak or read outside the
// record is a finding.
#include "BTCodecTable.h"
#include "BTSeedModel.h"
#include "FuzzInput.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFrameEnvelope.h"
#include "toolparams/ToolParameters.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr int32_t kFirstApiVersion = 32;
constexpr int32_t kApiVersions = 29;

constexpr uint8_t kSealFlag = 0x80;

const BTCodecRow* rowFor(uint8_t kindByte, uint8_t versionByte)
{
    const auto kind = static_cast<BTCodecKind>((kindByte & ~kSealFlag) % static_cast<uint8_t>(BTCodecKind::Count));
    const int32_t apiVersion = kFirstApiVersion + versionByte % kApiVersions;
    if (const BTCodecRow* row = BTCodecTable::find(kind, apiVersion))
        return row;
    for (size_t i = 0; i < BTCodecTable::rowCount(); ++i) {
        if (BTCodecTable::rows()[i].kind == kind)
            return &BTCodecTable::rows()[i];
    }
    return nullptr;
}

// The length field and the CRC of an envelope over the whole record (the first 65535 bytes of a longer one).
void seal(RhpBinary& record)
{
    if (record.getLength() < BTFrameEnvelope::MINIMUM_FRAME_SIZE)
        return;
    uint8_t* bytes = record.getData();
    const uint32_t length = record.getLength() < 0xFFFFu ? record.getLength() : 0xFFFFu;
    bytes[0] = static_cast<uint8_t>(length >> 8);
    bytes[1] = static_cast<uint8_t>(length);
    const uint16_t crc = BTFrameEnvelope::crcOf(bytes, length - 2);
    bytes[length - 2] = static_cast<uint8_t>(crc >> 8);
    bytes[length - 1] = static_cast<uint8_t>(crc);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzInput::accepted(size) || size < 2)
        return 0;
    static const ToolParameters battery = BTSeedModel::batteryTool();
    const BTCodecRow* row = rowFor(data[0], data[1]);
    if (row == nullptr)
        return 0;
    ToolParameters tool(battery);
    BTCodecCall call;
    call.tool = &tool;
    RhpBinary record(data + 2, static_cast<uint32_t>(size - 2));
    if ((data[0] & kSealFlag) != 0)
        seal(record);
    row->decode(record, call);
    return 0;
}
