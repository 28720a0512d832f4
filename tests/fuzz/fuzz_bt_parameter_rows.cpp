// libFuzzer target: arbitrary replies of a battery tool to the session's parameter reads. The first byte is the
// tool's interface version as the tool reports it (every value, so also the versions without codecs), the second
// chooses the static half, the dynamic half or one single parameter (number from the next two bytes, big-endian);
// the rest is a chain of replies, each a length byte and that many bytes, handed out one per reference read (the
// read fails once the chain is spent). Built with clang and -fsanitize=fuzzer,address: every crash, leak or read
// outside a reply is a finding.
#include "FuzzInput.h"

#include "batterytool/BTSessionParameterRows.h"
#include "framework/OMString.h"
#include "tarn/OctetData.h"
#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolparams/ToolParameters.h"

#include <cstddef>
#include <cstdint>

using BatteryToolTarnDeviceManagerImplementationPkg::BTSessionParameterRows;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzInput::accepted(size) || size < 4)
        return 0;
    const uint32_t version = data[0];
    const uint8_t choice = data[1] % 3;
    const int32_t id = (data[2] << 8) | data[3];
    size_t at = 4;
    const auto reader = [&](const OMString&, OctetData& reply, uint16_t, uint32_t) {
        if (at >= size)
            return false;
        const size_t length = data[at++];
        if (length > size - at)
            return false;
        reply = OctetData(data + at, static_cast<uint32_t>(length));
        at += length;
        return true;
    };
    ToolParameters tool;
    BatteryToolAPIAdapter adapter(static_cast<Enum_BTAPIVersion>(version));
    BTSessionParameterRows rows(tool, &adapter, reader, [](uint16_t) {});
    uint8_t level = 0;
    OMString value;
    if (choice == 0)
        rows.readStatic(level);
    else if (choice == 1)
        rows.readDynamic();
    else
        rows.readParameter(id, value);
    return 0;
}
