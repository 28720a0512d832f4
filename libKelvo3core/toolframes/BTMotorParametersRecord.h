// BTMotorParametersRecord: the fields of the battery tool's "MotorControl" record, one table for all layouts: the
// revision pair, the controller values up to the full speed (bytes 0 to 107), then the pulse values (108 to 115)
// and the prevailing pulse values (116 to 119). A layout takes the first rows of the table. Multi-byte fields are
// big-endian. Reals go into signed fields truncated toward zero; a value outside the field's signed range, or not
// a number, is written as the field's lowest value (0x80000000, 0x8000) and every signed field is read back signed.
// The current limit travels in raw tool units (ToolParameters), the full speed as MotorParameters::getFullSpeed.
// Stateless; thread-safe when the model objects are not shared.
#pragma once

#include <cstdint>
#include <vector>

class MotorParameters;
class ToolParameters;

class BTMotorParametersRecord {
public:
    BTMotorParametersRecord() = delete;

    // Fields of the layouts: up to the full speed, with the pulse values, with the prevailing pulse values.
    static constexpr uint32_t kBaseFields = 28;
    static constexpr uint32_t kPulseFields = 32;
    static constexpr uint32_t kPrevailingFields = 34;

    // A record of size bytes, zero, with the first fieldCount fields written.
    static std::vector<uint8_t> fill(const MotorParameters& motor, const ToolParameters& tool, uint32_t fieldCount,
                                     uint32_t size);
    // Sets the first fieldCount fields from data, which holds at least the bytes they cover (the caller checks
    // the record's size).
    static void apply(const uint8_t* data, uint32_t fieldCount, MotorParameters& motor, const ToolParameters& tool);

    // The real truncated toward zero into a signed field of 16 or 32 bits; out of range or NaN: its lowest value.
    static int32_t toSigned32(double value);
    static int16_t toSigned16(double value);
};
