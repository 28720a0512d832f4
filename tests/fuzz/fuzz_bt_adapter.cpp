// libFuzzer target: the battery tool's records read through the adapter that the tool's session uses. The first byte
// names the extract operation (BTAdapterExtracts: its low seven bits modulo the number of operations), the second is
// the tool's interface version as the tool reports it (every value, so also the versions without codecs); the rest
// is the record, handed to that operation on fresh objects. With the first byte's high bit set the record is sealed
// first (its length field and CRC made right), so that mutations reach the decoders behind the envelope. Every
// record kind the three frame families read is reachable; built with clang and -fsanitize=fuzzer,address: every
// crash, leak or read outside the record is a finding.
#include "BTAdapterExtracts.h"
#include "BTSeedModel.h"
#include "FuzzInput.h"

#include "base/Loggable.h"
#include "base/RhpBinary.h"
#include "toolframes/BTFrameEnvelope.h"
#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolparams/ToolParameters.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

constexpr uint8_t kSealFlag = 0x80;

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
    static const ToolParameters battery = [] {
        Loggable::setLogLevel(Loggable::SHUTDOWN);
        return BTSeedModel::batteryTool();
    }();
    // One adapter per version, built once: after construction an adapter keeps only the accessory block that its
    // result codec read last, which decodes every record as a fresh adapter would.
    static std::unique_ptr<BatteryToolAPIAdapter> adapters[256];
    std::unique_ptr<BatteryToolAPIAdapter>& adapter = adapters[data[1]];
    if (!adapter)
        adapter.reset(new BatteryToolAPIAdapter(static_cast<Enum_BTAPIVersion>(data[1])));
    ToolParameters tool(battery);
    RhpBinary record(data + 2, static_cast<uint32_t>(size - 2));
    if ((data[0] & kSealFlag) != 0)
        seal(record);
    const auto operation = static_cast<BTAdapterOperation>((data[0] & ~kSealFlag) % BTAdapterExtracts::count);
    BTAdapterExtracts::run(*adapter, operation, record, tool);
    return 0;
}
