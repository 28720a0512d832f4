// Kelvo3Converter: torque-unit conversions, rounding to decimals, bit texts and the Base64 coding.
// Thread-safe (no state; errors go to the shared logger).
#pragma once

#include "base/Loggable.h"
#include "framework/OMString.h"
#include "base/RhpBinary.h"
#include "utilities/TORK_UNIT.h"

#include <cstdint>

class Kelvo3Converter : public Loggable {
public:
    Kelvo3Converter() = default;
    ~Kelvo3Converter() override = default;

    // Newton-metres to the unit; an unknown unit logs and gives 0.0.
    double ConvertTorkValue(const TORK_UNIT& unit, double valueNm) const;
    // The unit to newton-metres; an unknown unit logs and gives 0.0.
    double ConvertTorkValue2Nm(const TORK_UNIT& unit, double value) const;
    // Decimals to show in the unit for a value shown with nbDigitsNm decimals in newton-metres.
    uint32_t ConvertNbDigits(const TORK_UNIT& unit, uint32_t nbDigitsNm) const;

    // round(value * 10^n) / 10^n, halves away from zero.
    static double roundToDecimals(double value, int32_t decimals);
    static double floorToDecimals(double value, int32_t decimals);
    // Eight '0'/'1' characters, most significant bit first.
    static OMString byteToBitString(uint8_t byte);

    // Base64 with the standard alphabet and '=' padding; keepPadding false drops the trailing '='.
    static OMString base64Encode(const RhpBinary& input, bool keepPadding);
    static RhpBinary base64EncodeBytes(const uint8_t* bytes, int32_t length, bool keepPadding);
    static RhpBinary base64EncodeBinary(const RhpBinary& input, bool keepPadding);
    // Reads both the standard and the URL-safe alphabet; rejects nothing (unknown characters count as 0).
    static RhpBinary base64Decode(const OMString& text);
    // As base64Decode, after one trace line with the sizes on standard output.
    static RhpBinary base64DecodeBinary(const RhpBinary& input);

private:
    void logUnknownUnit(const char* method) const;
};
