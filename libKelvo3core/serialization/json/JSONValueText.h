// JSONValueText: the value texts of the JSON form and the conversions back.
// Numbers are written and read as in the "C" locale whatever the process locale. Integers are plain
// decimal. A real is written "%e"-like: one digit, ".", at least six decimals (more only when six would not
// give the same float or double back), "e", the exponent's sign and at least three exponent digits
// (1.500000e+000); the non-finite values, which JSON numbers cannot hold, are the strings "inf", "-inf"
// and "nan". Strings are written in double quotes with the quote, the backslash and the control characters
// escaped; well-formed UTF-8 is copied as it is and every other byte above 127 is written as \u0080 to
// \u00ff, which read back as that one byte, so that any byte string comes back unchanged.
// Stateless: thread-safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class RhpBinary;

class JSONValueText {
public:
    // Kind of a value text, told by its first character after blanks.
    enum Kind { KIND_INVALID, KIND_TEXT, KIND_NUMBER, KIND_OBJECT, KIND_ARRAY, KIND_BOOLEAN, KIND_NULL };
    static Kind kindOf(const std::string& text);

    // Value texts.
    static std::string numberText(bool value);
    static std::string numberText(int64_t value);
    static std::string numberText(uint64_t value);
    static std::string numberText(float value);
    static std::string numberText(double value);
    static std::string numberText(int32_t value) { return numberText(static_cast<int64_t>(value)); }
    static std::string numberText(uint32_t value) { return numberText(static_cast<uint64_t>(value)); }
    static std::string numberText(int16_t value) { return numberText(static_cast<int64_t>(value)); }
    static std::string numberText(uint16_t value) { return numberText(static_cast<uint64_t>(value)); }
    static std::string numberText(int8_t value) { return numberText(static_cast<int64_t>(value)); }
    static std::string numberText(uint8_t value) { return numberText(static_cast<uint64_t>(value)); }
    static std::string stringText(const char* data, std::size_t length);
    static std::string stringText(const std::string& value) { return stringText(value.data(), value.size()); }
    // Base64 with the standard alphabet and "=" padding, as a string.
    static std::string binaryText(const RhpBinary& value);
    // "[", the element texts separated by ",", "]".
    static std::string arrayText(const std::vector<std::string>& elements);

    // The characters of a string value text with its escapes resolved; any other value text as it is.
    static std::string contentOf(const std::string& text);
    static bool isTrue(const std::string& text) { return text == "true"; }
    // A number at the start of the text (after blanks; characters after it are ignored), converted to T
    // (an integer or floating-point type); signed integers are also read in hexadecimal after "0x" and in
    // octal after a leading 0, unsigned ones in decimal only. False, value untouched, when there is no
    // number of that kind or it lies outside the range of T (a negative number has no unsigned value).
    template <typename T>
    static bool toNumber(const std::string& text, T& value);
};
