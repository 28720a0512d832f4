// ReplyFieldText: the text forms of the reply fields that are not plain numbers or texts (flags, the input
// direction, comma lists of texts and of numbers), over the protocol's number readings, and the sample
// values with which the tests fill every field.
// thread-safe: pure functions.
#pragma once

#include "framework/OMList.h"
#include "framework/OMString.h"
#include "protocol/PayloadNumbers.h"

#include <cstdint>
#include <map>

class ReplyFieldText {
public:
    // One item of the end-fitting and head lists.
    struct TextAndNumber {
        RhpString text;
        uint32_t number = 0;
        friend bool operator==(const TextAndNumber& a, const TextAndNumber& b)
        {
            return a.text == b.text && a.number == b.number;
        }
    };
    typedef std::map<uint32_t, int32_t> NumberMap;
    // The last device parameter id.
    static constexpr int32_t kLastDeviceParameterId = 10059;

    // Numbers of replies never refuse a field: atoi, automatic base, or an int kept as unsigned.
    static bool readInt(const char* text, int32_t& value);
    static bool readUnsignedAutoBase(const char* text, uint32_t& value);
    static bool readIntAsUnsigned(const char* text, uint32_t& value);
    // True exactly when the number read is 1.
    static bool readFlag(const char* text, bool& value);
    // The input flag: set when the number read is not 1 (1 is output); written "0" for input, "1" for output.
    static bool readInputDirection(const char* text, bool& value);
    static bool readText(const char* text, RhpString& value);
    // The list emptied, then the items between commas (empty ones dropped) appended in order.
    static bool readTextList(const char* text, OMList<RhpString>& value);
    // As readTextList, each item read as by atoi and kept as unsigned 32 bits (-1 gives 4294967295).
    static bool readNumberList(const char* text, OMList<uint32_t>& value);

    // True and the value stored when it is kLastDeviceParameterId or less (negative values too).
    static bool toDeviceParameterId(int32_t value, int32_t& parameterId);
    static bool readDeviceParameterId(const char* text, int32_t& value);
    // Items cut at runs of ":" (empty ones vanish): numbers read as by atoi, or texts.
    static bool readColonNumberList(const char* text, OMList<uint32_t>& value);
    static bool readColonTextList(const char* text, OMList<RhpString>& value);
    // Entries cut at runs of ","; each entry cut once at ":" (leading colons skipped): the key by atoi of the
    // first part, the value by atoi of the rest (0 without ":"); an entry of colons only is skipped; the first
    // entry of a key wins.
    static bool readNumberMap(const char* text, std::map<uint32_t, int32_t>& value);
    // As readNumberMap, the first part kept as text; every pair appended.
    static bool readPairList(const char* text, OMList<TextAndNumber>& value);

    // Access rights "rwx": a right is set when the first "r" stands at 0, the first "w" at 1, the first "x" at 2.
    static void readRights(const char* text, bool& read, bool& write, bool& execute);
    // "r" or "-", then "w" or "-", then "x" or "-".
    static RhpString rightsText(bool read, bool write, bool execute);

    static RhpString intText(int32_t value);
    static RhpString unsignedText(uint32_t value);
    static RhpString flagText(bool value) { return value ? "1" : "0"; }
    static RhpString inputDirectionText(bool value) { return value ? "0" : "1"; }
    // Every item followed by ",", the last one too.
    static RhpString textListText(const OMList<RhpString>& value);
    static RhpString numberListText(const OMList<uint32_t>& value);
    static RhpString colonNumberListText(const OMList<uint32_t>& value);
    static RhpString colonTextListText(const OMList<RhpString>& value);
    static RhpString numberMapText(const std::map<uint32_t, int32_t>& value);
    static RhpString pairListText(const OMList<TextAndNumber>& value);

    // A value of each type derived from the seed, never the type's default (tests).
    template <typename T>
    static T sample(uint32_t seed);
};

template <>
inline int32_t ReplyFieldText::sample<int32_t>(uint32_t seed)
{
    return static_cast<int32_t>(seed * 7 + 3);
}
template <>
inline uint32_t ReplyFieldText::sample<uint32_t>(uint32_t seed)
{
    return seed * 131 + 4000000000u;
}
template <>
inline bool ReplyFieldText::sample<bool>(uint32_t seed)
{
    return (seed & 1) == 0;
}
template <>
inline RhpString ReplyFieldText::sample<RhpString>(uint32_t seed)
{
    return "text " + intText(static_cast<int32_t>(seed));
}
template <>
inline OMList<RhpString> ReplyFieldText::sample<OMList<RhpString>>(uint32_t seed)
{
    return {"g" + intText(static_cast<int32_t>(seed)), "h"};
}
template <>
inline OMList<uint32_t> ReplyFieldText::sample<OMList<uint32_t>>(uint32_t seed)
{
    return {seed, 4294967295u, 0u};
}
template <>
inline std::map<uint32_t, int32_t> ReplyFieldText::sample<std::map<uint32_t, int32_t>>(uint32_t seed)
{
    return {{seed, -2}, {seed + 1, 3}};
}
template <>
inline OMList<ReplyFieldText::TextAndNumber> ReplyFieldText::sample<OMList<ReplyFieldText::TextAndNumber>>(
    uint32_t seed)
{
    return {TextAndNumber{"e" + intText(static_cast<int32_t>(seed)), seed}, TextAndNumber{"f", 0u}};
}
