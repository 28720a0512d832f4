#include "batterytool/BTManagerScannedIdentifier.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFrameEnvelope.h"

#include <algorithm>
#include <string>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

std::vector<uint16_t> BTManagerScannedIdentifier::words(const OMString& identifier)
{
    // The whole record, where the text starts, and the length, status, text length and CRC bytes.
    constexpr uint32_t recordBytes = 2u * wordCount;
    constexpr uint32_t textOffset = 4;
    constexpr uint32_t overhead = 6;
    std::string text = identifier.str();
    if (text.size() > maximumTextLength)
        text.resize(maximumTextLength);
    const uint32_t field = std::max<uint32_t>(static_cast<uint32_t>(text.size()), 1u);

    BTFrameEnvelope envelope(recordBytes);
    RhpBinary record;
    if (envelope.begin(static_cast<uint16_t>(field + overhead))) {
        BTFieldCodec& fields = envelope.fields();
        fields.writeU8(2, 1);
        fields.writeU8(3, static_cast<uint8_t>(text.size()));
        for (uint32_t i = 0; i < text.size(); ++i) {
            // The bytes of each complete pair are exchanged; an odd last byte stays in place.
            const uint32_t to = (i % 2 == 0) ? (i + 1 < field ? i + 1 : i) : i - 1;
            fields.writeU8(textOffset + to, static_cast<uint8_t>(text[i]));
        }
        envelope.finish(record);
    }

    std::vector<uint16_t> result(wordCount, 0);
    const uint8_t* bytes = record.getData();
    const uint32_t length = std::min(record.getLength(), recordBytes);
    for (uint32_t i = 0; i < length; ++i)
        result[i / 2] = static_cast<uint16_t>(result[i / 2] | (bytes[i] << ((i % 2 == 0) ? 8 : 0)));
    return result;
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
