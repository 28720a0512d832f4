// BTSessionBytes: the byte and word conversions that every part of a battery tool's session uses on the data of
// its named references: the decimal text of a number, a reference's bytes as the frame adapter takes them and a
// built frame as the bytes of a write, big-endian and host-order words, notified words.
// Pure functions; no state.
#pragma once

#include "base/RhpBinary.h"
#include "framework/OMString.h"
#include "tarn/OctetData.h"

#include <cstdint>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BTSessionBytes {
public:
    static OMString number(int64_t value);
    // A reference's bytes as the frame adapter takes them, and a built frame as the bytes of a reference write.
    static RhpBinary binaryOf(const OctetData& data);
    static OctetData octetsOf(const RhpBinary& frame);
    // The big-endian word at a byte offset of a reference (0 when the reference is shorter), and the word of a
    // reference whose words stay in host order (the caller checks the length).
    static uint16_t bigEndianWordAt(const OctetData& data, uint32_t byteOffset);
    static uint16_t hostWordAt(const OctetData& data, uint32_t wordIndex);
    // The bytes of notified words as the frame adapter takes them (none without words).
    static RhpBinary notifiedRecord(const uint8_t* data, uint16_t wordCount);
    // The address of an object as a decimal number.
    static OMString pointerText(const void* object);
    static void appendBigEndian(OctetData& data, uint16_t word);
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
