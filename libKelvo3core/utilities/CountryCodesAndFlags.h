// Country codes, error-flag texts and the small value tests of the model. Thread-safe (pure functions; the
// country-code table is built once, on first use, whatever the number of threads).
#pragma once

#include "base/VStringView.h"
#include "framework/OMString.h"
#include "utilities/ModelEnumerations.h"

#include <cstdint>

// The two-letter ISO 3166-1 code; an empty view above 33.
Veltrane::VStringView countryCodeToText(uint32_t value);
// The names of the set flags of bits 0 to 17, each followed by ", ".
OMString errorFlagsToText(const Enum_ERROR& value);
// 0 or exactly one of the 18 flags.
bool isValidErrorFlag(const Enum_ERROR& value);
TU_KIND getTUKind(const TYPE_TU& value);
// 1, 32 to 36 and 40 to 62.
bool isSupportedBatteryToolApiVersion(const uint32_t& version);
// Stores value in id and gives true when value <= 10059; otherwise false with id untouched.
bool acceptToolSingleParameterId(int32_t value, int32_t& id);

bool isInSet0To18Except3(const int32_t& value);
bool isInCodeSet(const int32_t& value);
bool isInSmallCodeSet(int32_t value);
// 1, 2, 4 and every single bit from bit 12 to bit 31.
bool isSingleHighFlag(const int32_t& value);
bool isInFlagSet1_8_256_512(const int32_t& value);
// 0, or 0x80 with one of bits 0 to 5.
bool isHighBitFlag(const int32_t& value);
