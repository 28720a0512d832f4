/*
 * Turns country numbers and error flags into text and tests numbers against fixed sets of codes,
 * flags, versions and unit types. The functions are independent of each other and keep no state
 * apart from the country views, which are built once. The sets are written out as tables, switches
 * or comparisons, so accepting another number means editing the matching one here.
 */
#include "utilities/CountryCodesAndFlags.h"

#include <array>

namespace {

// The position is the country number, so the order must stay. Each code must have two characters,
// because countryCodeToText gives every view the length 2. A further entry also needs the limit 33
// and both array sizes raised.
const char* const kCountryCodes[34] = {
    "US", // 0
    "CA", // 1
    "MX", // 2
    "IN", // 3
    "FR", // 4
    "DE", // 5
    "IT", // 6
    "PL", // 7
    "ES", // 8
    "SE", // 9
    "TR", // 10
    "GB", // 11
    "ID", // 12
    "CN", // 13
    "MY", // 14
    "MA", // 15
    "JP", // 16
    "RU", // 17
    "KR", // 18
    "PH", // 19
    "BE", // 20
    "TH", // 21
    "VN", // 22
    "BR", // 23
    "ZA", // 24
    "SK", // 25
    "RO", // 26
    "HU", // 27
    "NL", // 28
    "DK", // 29
    "AR", // 30
    "CO", // 31
    "IL", // 32
    "CZ", // 33
};

// Flag names by bit number.
const char* const kErrorFlagNames[18] = {
    "Enum_ERROR_WARNING_TORQUE",      "Enum_ERROR_WARNING_ANGLE",       "Enum_ERROR_WARNING_SPEED",
    "Enum_ERROR_WARNING_TIME",        "Enum_ERROR_WARNING_CURRENT",     "Enum_ERROR_CRITICAL",
    "Enum_ERROR_CRITICAL_NO_ACTION",  "Enum_ERROR_CRITICAL_MAX_ACTION", "Enum_ERROR_CRITICAL_TORQUE",
    "Enum_ERROR_CRITICAL_ANGLE",      "Enum_ERROR_CRITICAL_CURRENT",    "Enum_ERROR_CRITICAL_SPEED",
    "Enum_ERROR_CRITICAL_TIME",       "Enum_ERROR_CRITICAL_TOOL",       "Enum_ERROR_CRITICAL_PARSING_ERROR",
    "Enum_ERROR_CRITICAL_ENDIANNESS", "Enum_ERROR_CRITICAL_JUMP",       "Enum_ERROR_CRITICAL_ADDITIONAL_SENSOR",
};

struct Range {
    int32_t first;
    int32_t last;
};

// Both ends of a range belong to the set, so a single code is written as {116, 116}, while 112
// falls between two ranges and is refused.
const Range kCodeSet[] = {
    {50, 55},       {100, 111},     {113, 114},     {116, 116},     {118, 119},     {200, 207},     {212, 220},
    {400, 401},     {404, 404},     {407, 426},     {428, 441},     {500, 505},     {507, 546},     {548, 550},
    {552, 562},     {564, 564},     {600, 607},     {700, 702},     {707, 707},     {10000, 10003}, {10100, 10103},
    {10200, 10201}, {10300, 10301}, {10400, 10400}, {10500, 10507}, {10600, 10602}, {10700, 10703}, {10800, 10803},
    {10900, 10903}, {11000, 11006}, {11100, 11101}, {11200, 11201}, {11300, 11301},
};

constexpr uint32_t kErrorFlagCount = 18;

} // namespace

Veltrane::VStringView countryCodeToText(uint32_t value)
{
    if (value > 33)
        return Veltrane::VStringView("", 0);
    // Built once, on the first call, even when several threads call together.
    static const std::array<Veltrane::VStringView, 34> views = [] {
        std::array<Veltrane::VStringView, 34> table;
        for (std::size_t i = 0; i < table.size(); ++i)
            table[i] = Veltrane::VStringView(kCountryCodes[i], 2);
        return table;
    }();
    return views[value];
}

OMString errorFlagsToText(const Enum_ERROR& value)
{
    OMString text;
    const auto bits = static_cast<uint32_t>(value);
    // Names come in ascending bit order, each followed by a comma and a space, the last one too:
    // 0x21 gives "Enum_ERROR_WARNING_TORQUE, Enum_ERROR_CRITICAL, ". Zero gives an empty text, and
    // bits from 18 up are passed over.
    for (uint32_t bit = 0; bit < kErrorFlagCount; ++bit) {
        if ((bits >> bit) & 1u) {
            text += kErrorFlagNames[bit];
            text += ", ";
        }
    }
    return text;
}

bool isValidErrorFlag(const Enum_ERROR& value)
{
    const auto bits = static_cast<uint32_t>(value);
    // Clearing the lowest set bit must leave nothing, so one flag or none passes: 0x20 & 0x1F is
    // 0, but 3 & 2 is 2. Zero is therefore valid, and 0x40000 is already too large.
    return bits < (1u << kErrorFlagCount) && (bits & (bits - 1u)) == 0;
}

TU_KIND getTUKind(const TYPE_TU& value)
{
    switch (static_cast<uint32_t>(value)) {
    case 1:
    case 7:
    case 9:
    case 10:
    case 12:
        return TU_KIND_CABLED_TOOL;
    case 2:
    case 6:
        return TU_KIND_BATTERY_TOOL;
    case 3:
        return TU_KIND_TYPE_3;
    case 4:
    case 5:
    case 8:
    case 11:
        return TU_KIND_OPEN_PROTOCOL;
    default:
        return TU_KIND_NONE;
    }
}

bool isSupportedBatteryToolApiVersion(const uint32_t& version)
{
    // Versions 2 to 31 and 37 to 39 lie in the gaps and are refused.
    return version == 1 || (version >= 32 && version <= 36) || (version >= 40 && version <= 62);
}

bool acceptToolSingleParameterId(int32_t value, int32_t& id)
{
    // A refusal leaves id as it was, so the caller must look at the result before using id.
    if (value > 10059)
        return false;
    id = value;
    return true;
}

bool isInSet0To18Except3(const int32_t& value)
{
    // As unsigned, a negative value becomes very large (-1 turns into 4294967295), so the one
    // upper comparison refuses it too.
    const auto v = static_cast<uint32_t>(value);
    return v <= 18 && v != 3;
}

bool isInCodeSet(const int32_t& value)
{
    for (const Range& range : kCodeSet)
        if (range.first <= value && value <= range.last)
            return true;
    return false;
}

bool isInSmallCodeSet(int32_t value)
{
    switch (value) {
    case -1:
    case 1:
    case 2:
    case 4:
    case 7:
    case 9:
    case 10:
    case 46:
        return true;
    default:
        return value >= 0x8000 && value <= 0x8007;
    }
}

bool isSingleHighFlag(const int32_t& value)
{
    const auto v = static_cast<uint32_t>(value);
    if (v == 1 || v == 2 || v == 4)
        return true;
    // Besides 1, 2 and 4, one single bit from 0x1000 up passes, so 8 to 0x800 are refused. 0x3000
    // fails because 0x3000 & 0x2FFF leaves 0x2000. The unsigned form lets bit 31 count as a flag
    // as well.
    return v >= 0x1000u && (v & (v - 1u)) == 0;
}

bool isInFlagSet1_8_256_512(const int32_t& value)
{
    // The value must equal one flag; a combination such as 9 (8 + 1) is refused.
    return value == 1 || value == 8 || value == 256 || value == 512;
}

bool isHighBitFlag(const int32_t& value)
{
    // Apart from 0, each accepted value is 128 plus exactly one of 1, 2, 4, 8, 16 and 32, as in
    // 136 = 128 + 8. 128 alone, 192 and combinations such as 131 are refused.
    switch (value) {
    case 0:
    case 129:
    case 130:
    case 132:
    case 136:
    case 144:
    case 160:
        return true;
    default:
        return false;
    }
}
