// BTSessionDiagnosticsText: the texts of the battery tool session's diagnostic operations, built from raw
// replies: the decoded trace buffer and its raw dump, the status after a motor tuning, the display-button word,
// the two-byte hexadecimal fields of the version report, and the battery voltage from the supply measurement.
// Every line of these texts ends with "\r\n".
// Thread rule: pure functions, no state.
#pragma once

#include "framework/OMString.h"

#include <cstdint>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BTSessionDiagnosticsText {
public:
    // Bytes of the trace buffer that are decoded, and its entries.
    static constexpr uint32_t traceBufferSize = 512;
    static constexpr uint32_t traceEntryCount = 49;

    // The readable text of a trace buffer of traceBufferSize bytes; errorEntry tells whether the buffer holds an
    // error entry (its location field not zero).
    static OMString decodeTraceBuffer(const uint8_t* buffer, bool& errorEntry);
    // "\r\nRaw Trace-Buffer (big endian):", the bytes as "0x%02X, ", sixteen a line, then "\r\n".
    static OMString rawTraceDump(const uint8_t* buffer, uint32_t count);
    // The seven display-button flags as one word: bits 4, 5, 6, 3, 2, 1 and 0 in argument order.
    static uint16_t buttonsWord(bool b1, bool b2, bool b3, bool b4, bool b5, bool b6, bool b7);
    // The status text after a motor tuning: four supervisor words, three maintenance words, two button words.
    static OMString statusAfterMotorTuning(const uint16_t supervisor[4], const uint16_t maintenance[3],
                                           const uint16_t buttons[2]);
    // The bytes in upper-case hexadecimal, "%02X" each, no separator.
    static OMString hexBytes(const uint8_t* bytes, uint32_t count);
    // The big-endian 16-bit value at bytes.
    static uint16_t bigEndianWord(const uint8_t* bytes);
    // The battery voltage of a raw supply measurement: raw x 55 / 4096, the remainder dropped.
    static uint32_t batteryVoltage(uint16_t raw);
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
