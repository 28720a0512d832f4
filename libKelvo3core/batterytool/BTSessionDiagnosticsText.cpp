/*
 * Turns raw reply bytes and words into report texts and small values. The trace decoder walks a
 * fixed layout: last time at byte 0, error entry at 4, 49 numbered entries of ten bytes from 14,
 * then position, version and CRC fields from 504. Error entry and numbered entries share one
 * formatter, and multi-byte fields go through the two big-endian readers, so the host's byte order
 * does not matter. No function checks a pointer or length: the caller must supply all the bytes
 * read.
 */
#include "batterytool/BTSessionDiagnosticsText.h"

#include <cstdio>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

namespace btsessiondiagnosticstext {

uint32_t bigEndianLong(const uint8_t* bytes)
{
    // The casts come before the shifts because a byte promotes to signed int, and 0x80 or more
    // shifted by 24 would not fit there.
    return (static_cast<uint32_t>(bytes[0]) << 24) | (static_cast<uint32_t>(bytes[1]) << 16)
           | (static_cast<uint32_t>(bytes[2]) << 8) | bytes[3];
}

// One trace entry from "Time 0x" to the line end.
OMString traceEntryText(const uint8_t* entry)
{
    // The four location bytes hold two values: 0x0A001234 prints as "001234" with line%256 = 10.
    const uint32_t location = bigEndianLong(entry + 2);
    return OMString::format("Time 0x%04X @ 0x?? %06lX (line%%256= %u) : 0x%08lX\r\n",
                            static_cast<unsigned>(BTSessionDiagnosticsText::bigEndianWord(entry)),
                            static_cast<unsigned long>(location & 0xFFFFFFu), static_cast<unsigned>(location >> 24),
                            static_cast<unsigned long>(bigEndianLong(entry + 6)));
}

} // namespace btsessiondiagnosticstext

uint16_t BTSessionDiagnosticsText::bigEndianWord(const uint8_t* bytes)
{
    return static_cast<uint16_t>((bytes[0] << 8) | bytes[1]);
}

OMString BTSessionDiagnosticsText::decodeTraceBuffer(const uint8_t* buffer, bool& errorEntry)
{
    // A stored position of 0 is shown as 49, the last entry; other values are printed as they are.
    const int lastPosition = buffer[504] == 0 ? static_cast<int>(traceEntryCount) : buffer[504];
    OMString text = OMString::format("Traces Last Time 0x%08X, Last Position (1 bytes): %i:\r\n\r\n TraceEntry:\r\n",
                                     static_cast<unsigned>(btsessiondiagnosticstext::bigEndianLong(buffer)),
                                     lastPosition);
    for (uint32_t n = 1; n <= traceEntryCount; ++n) {
        if (n <= 9)
            text += "0";
        text += OMString::format("%u - ", static_cast<unsigned>(n));
        // Entry 1 starts at byte 14 and entry 49 at 494, ending at 503, just before the position
        // byte. A larger traceEntryCount would run into the fields from 504.
        text += btsessiondiagnosticstext::traceEntryText(buffer + 14 + 10 * (n - 1));
    }
    // Tests only the error entry's location, bytes 6 to 9; its time at 4 and value at 10 do not
    // count.
    errorEntry = btsessiondiagnosticstext::bigEndianLong(buffer + 6) != 0;
    if (errorEntry) {
        text += "\r\nError read: ";
        text += btsessiondiagnosticstext::traceEntryText(buffer + 4);
    } else {
        text += "\r\nNormal read.\r\n";
    }
    text += "\r\nbuffer CRC is not checked\r\n";
    text += "\r\nSaved Appli Version :";
    text += OMString::format("\r\n - Version:  \t 0x?? %02X", static_cast<unsigned>(buffer[505]));
    text += OMString::format("\r\n - Revision: \t 0x?? %02X", static_cast<unsigned>(buffer[506]));
    text += OMString::format("\r\n - Build:    \t 0x?? %02X", static_cast<unsigned>(buffer[507]));
    text += OMString::format("\r\n - CRC/RC:   \t 0x%04X", static_cast<unsigned>(bigEndianWord(buffer + 508)));
    text += "\r\n";
    return text;
}

OMString BTSessionDiagnosticsText::rawTraceDump(const uint8_t* buffer, uint32_t count)
{
    OMString text("\r\nRaw Trace-Buffer (big endian):");
    for (uint32_t i = 0; i < count; ++i) {
        if (i % 16 == 0)
            text += "\r\n";
        text += OMString::format("0x%02X, ", static_cast<unsigned>(buffer[i]));
    }
    text += "\r\n";
    return text;
}

uint16_t BTSessionDiagnosticsText::buttonsWord(bool b1, bool b2, bool b3, bool b4, bool b5, bool b6, bool b7)
{
    // The two arrays are read in parallel, so their order must match: b1 and b7 set give 0x10 |
    // 0x01 = 0x11.
    const bool flags[] = {b1, b2, b3, b4, b5, b6, b7};
    const int bits[] = {4, 5, 6, 3, 2, 1, 0};
    uint16_t word = 0;
    for (int i = 0; i < 7; ++i)
        if (flags[i])
            word = static_cast<uint16_t>(word | (1u << bits[i]));
    return word;
}

OMString BTSessionDiagnosticsText::statusAfterMotorTuning(const uint16_t supervisor[4], const uint16_t maintenance[3],
                                                          const uint16_t buttons[2])
{
    auto words = [](const uint16_t* values, int count) {
        OMString line;
        for (int i = 0; i < count; ++i)
            line += OMString::format("0x%04X ", static_cast<unsigned>(values[i]));
        return line;
    };
    OMString text("\r\n\r\nSupervisor Status:\r\n");
    text += words(supervisor, 4);
    text += "\r\n\r\nMaintenance Mode Status:\r\n";
    text += words(maintenance, 3);
    text += "\r\n\r\nButtons Status:\r\n";
    text += words(buttons, 2);
    text += "\r\n";
    return text;
}

OMString BTSessionDiagnosticsText::hexBytes(const uint8_t* bytes, uint32_t count)
{
    OMString text;
    for (uint32_t i = 0; i < count; ++i)
        text += OMString::format("%02X", static_cast<unsigned>(bytes[i]));
    return text;
}

uint32_t BTSessionDiagnosticsText::batteryVoltage(uint16_t raw)
{
    // Multiplying first keeps the precision: 4095 gives 225225 / 4096 = 54. Even 65535 x 55 fits
    // in 32 bits.
    return static_cast<uint32_t>(raw) * 55u / 4096u;
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
