// BTManagerScannedIdentifier: an identifier text as the tool's scan engine pushes it, for the "generateBarcode"
// text command: the identifier record of "ReceiveFromScanEngine" (reference 180, the 122 words it is subscribed
// with) in the newest record form: [u16 total length L][scan status 1][text length][the text, the two bytes of
// each pair exchanged][u16 CRC of the first L - 2 bytes], big-endian, zero-padded to the 122 words. The words
// are in host order, word i made of record bytes 2i (high) and 2i + 1, as the stack hands notifications over.
// A text longer than the record holds is cut; an empty text keeps one zero byte, so the record stays valid.
// Stateless.
#pragma once

#include "framework/OMString.h"

#include <cstdint>
#include <vector>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BTManagerScannedIdentifier {
public:
    static constexpr uint8_t reference = 180;
    static constexpr uint16_t wordCount = 122;
    // The longest text the record carries.
    static constexpr uint32_t maximumTextLength = 2u * wordCount - 6u;

    static std::vector<uint16_t> words(const OMString& identifier);
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
