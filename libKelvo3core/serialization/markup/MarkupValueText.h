// MarkupValueText: the value texts of the markup forms and the conversions back.
// Numbers are written and read as the C library does in the "C" locale, whatever the process locale;
// a line feed inside a string value is stored as the byte 0x07. Readers convert a bounded copy of the value,
// so a conversion never runs past the value's end.
// Stateless: thread-safe.
#pragma once

#include "framework/OMString.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

class RhpBinary;

class MarkupValueText {
public:
    // The byte that stands for a line feed inside a stored string value.
    static constexpr char kStoredLineFeed = '\x07';
    // The byte that stands for a "," inside an element of a stored list of strings.
    static constexpr char kStoredListComma = '\x1F';

    // Integers in decimal ("%lld" / "%llu" forms).
    static void appendInt(OMString& out, int64_t value);
    static void appendUInt(OMString& out, uint64_t value);
    static void appendBool(OMString& out, bool value);
    // Zero gives "0"; precision <= 0 gives "%.7g" (float) or "%.10g" (double); precision > 0 gives "%.*f"
    // with trailing zeros (and a final ".") removed.
    static void appendFloat(OMString& out, float value, int precision);
    static void appendDouble(OMString& out, double value, int precision);
    // The text of any number or bool; the precision is used by floating-point values only.
    template <typename T>
    static void appendNumber(OMString& out, T value, int precision)
    {
        static_assert(std::is_arithmetic<T>::value, "a number or bool");
        if constexpr (std::is_same<T, bool>::value)
            appendBool(out, value);
        else if constexpr (std::is_same<T, float>::value)
            appendFloat(out, value, precision);
        else if constexpr (std::is_floating_point<T>::value)
            appendDouble(out, static_cast<double>(value), precision);
        else if constexpr (std::is_signed<T>::value)
            appendInt(out, value);
        else
            appendUInt(out, value);
    }
    // Two upper-case hexadecimal digits per byte.
    static void appendHex(OMString& out, const RhpBinary& value);
    // The characters, each line feed written as kStoredLineFeed.
    static void appendEscaped(OMString& out, const char* data, std::size_t length);
    // Replaces every `from` byte by `to` in data[0, length).
    static void replaceByte(char* data, std::size_t length, char from, char to);

    // Decimal integer as strtol reads it (blanks, sign, digits up to the first other character; no digit
    // gives 0). False, value untouched, when the number lies outside [min, max].
    static bool toInt(const char* data, std::size_t length, int64_t min, int64_t max, int64_t& value);
    // The same for an unsigned target; a negative number is outside the range.
    static bool toUInt(const char* data, std::size_t length, uint64_t max, uint64_t& value);
    // Decimal integer clamped to the int range (identity numbers).
    static int32_t toIdentity(const char* data, std::size_t length);
    // strtof / strtod in the "C" locale; never fail.
    static float toFloat(const char* data, std::size_t length);
    static double toDouble(const char* data, std::size_t length);
    // The conversion of a value text into any number or bool, by the rules above; false (value untouched)
    // for an integer outside the range of T.
    template <typename T>
    static bool toNumber(const char* data, std::size_t length, T& value)
    {
        static_assert(std::is_arithmetic<T>::value, "a number or bool");
        if constexpr (std::is_same<T, bool>::value) {
            value = isTrue(data, length);
        } else if constexpr (std::is_same<T, float>::value) {
            value = toFloat(data, length);
        } else if constexpr (std::is_floating_point<T>::value) {
            value = static_cast<T>(toDouble(data, length));
        } else if constexpr (std::is_signed<T>::value) {
            int64_t parsed = 0;
            if (!toInt(data, length, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), parsed))
                return false;
            value = static_cast<T>(parsed);
        } else {
            uint64_t parsed = 0;
            if (!toUInt(data, length, std::numeric_limits<T>::max(), parsed))
                return false;
            value = static_cast<T>(parsed);
        }
        return true;
    }
    // True exactly for the four characters "true".
    static bool isTrue(const char* data, std::size_t length);
    // Pairs of characters read as hexadecimal numbers (strtoul, base 16) into bytes appended to out.
    // False, out untouched, for an odd length.
    static bool hexToBytes(const char* data, std::size_t length, RhpBinary& out);
};
