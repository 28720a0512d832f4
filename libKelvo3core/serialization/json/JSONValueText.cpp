#include "serialization/json/JSONValueText.h"

#include "base/RhpBinary.h"
#include "utilities/Kelvo3Converter.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

namespace {

// The four blanks of JSON. toNumber skips two more, vertical tab and form feed, in its own loop.
bool isValueBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// at must not exceed text.size(), because std::string::compare throws std::out_of_range beyond it.
// A text shorter than the word simply compares unequal.
bool startsWith(const std::string& text, std::size_t at, const char* word)
{
    return text.compare(at, std::char_traits<char>::length(word), word) == 0;
}

template <typename T>
std::string integerText(T value)
{
    // The longest 64-bit results, such as -9223372036854775808, have 20 characters, so
    // std::to_chars cannot run out of room and its error code needs no check.
    char buffer[24];
    const std::to_chars_result end = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end.ptr);
}

// Scientific text with the fewest decimals, six at least, that reads back as the same value, its exponent
// widened to three digits.
template <typename T>
std::string realText(T value)
{
    if (std::isnan(value))
        return "\"nan\"";
    if (std::isinf(value))
        return value < 0 ? "\"-inf\"" : "\"inf\"";
    // max_digits10 significant digits always identify a value, and one of them stands before the
    // point. That leaves at most 8 decimals for float and 16 for double, so the last pass gives a
    // text that reads back exactly even if no earlier pass did.
    const int mostDecimals = std::numeric_limits<T>::max_digits10 - 1;
    char buffer[64];
    char* end = buffer;
    for (int decimals = 6; decimals <= mostDecimals; ++decimals) {
        end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, decimals).ptr;
        T back = 0;
        // The text is read back as T, not as double, so a float is compared at its own precision.
        // 1.0f / 3 fails as 3.333333e-01 and passes with seven decimals as 3.3333334e-01.
        std::from_chars(buffer, end, back);
        if (back == value)
            break;
    }
    std::string text(buffer, end);
    // Skips the "e" and its sign, which std::to_chars always writes, to reach the first exponent
    // digit. It writes at least two digits, so e-01 becomes e-001 while e+300 stays as it is.
    const std::size_t exponent = text.find('e') + 2;
    if (text.size() - exponent < 3)
        text.insert(exponent, 3 - (text.size() - exponent), '0');
    return text;
}

// Length of the well-formed UTF-8 sequence of two to four bytes at data[0, length), or 0.
std::size_t utf8SequenceLength(const unsigned char* data, std::size_t length)
{
    const unsigned char lead = data[0];
    std::size_t count = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        count = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        count = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        count = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // The length test has to come first, since it guards data[1] here and the later bytes in the
    // loop.
    if (length < count || data[1] < low || data[1] > high)
        return 0;
    for (std::size_t i = 2; i < count; ++i) {
        if (data[i] < 0x80 || data[i] > 0xBF)
            return 0;
    }
    return count;
}

void appendUnicodeEscape(std::string& out, unsigned code)
{
    static const char digits[] = "0123456789abcdef";
    out += "\\u00";
    out += digits[(code >> 4) & 0xF];
    out += digits[code & 0xF];
}

// The code of four hexadecimal digits at text[at], or -1.
long hexQuad(const std::string& text, std::size_t at)
{
    if (at + 4 > text.size())
        return -1;
    long code = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        const char c = text[i];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return -1;
        code = code * 16 + digit;
    }
    return code;
}

// Codes up to 0xFF as that one byte, larger ones in UTF-8.
void appendCode(std::string& out, unsigned long code)
{
    if (code <= 0xFF) {
        out += static_cast<char>(code);
    } else if (code <= 0x7FF) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code <= 0xFFFF) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Resolves the escape whose backslash is at text[at]; returns the position after it. An escape that is not
// one of JSON's is kept as written.
std::size_t resolveEscape(const std::string& text, std::size_t at, std::string& out)
{
    if (at + 1 >= text.size()) {
        out += '\\';
        return at + 1;
    }
    const char c = text[at + 1];
    switch (c) {
    case '"':
    case '\\':
    case '/':
        out += c;
        return at + 2;
    case 'b':
        out += '\b';
        return at + 2;
    case 'f':
        out += '\f';
        return at + 2;
    case 'n':
        out += '\n';
        return at + 2;
    case 'r':
        out += '\r';
        return at + 2;
    case 't':
        out += '\t';
        return at + 2;
    case 'u': {
        const long code = hexQuad(text, at + 2);
        // Leaves the switch for the fallback at the end, which keeps the backslash and the "u".
        // The caller then copies the characters after them as ordinary text.
        if (code < 0)
            break;
        // hexQuad has succeeded, so at + 6 is at most text.size(), as startsWith requires.
        if (code >= 0xD800 && code <= 0xDBFF && startsWith(text, at + 6, "\\u")) {
            const long low = hexQuad(text, at + 8);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                appendCode(out, 0x10000 + ((static_cast<unsigned long>(code) - 0xD800) << 10)
                                    + (static_cast<unsigned long>(low) - 0xDC00));
                return at + 12;
            }
        }
        appendCode(out, static_cast<unsigned long>(code));
        return at + 6;
    }
    default:
        break;
    }
    out += '\\';
    out += c;
    return at + 2;
}

} // namespace

// Classifies without validating: "12abc" is KIND_NUMBER and "nullable" is KIND_NULL. A leading "+"
// gives KIND_INVALID although toNumber accepts it.
JSONValueText::Kind JSONValueText::kindOf(const std::string& text)
{
    std::size_t at = 0;
    while (at < text.size() && isValueBlank(text[at]))
        ++at;
    if (at == text.size())
        return KIND_INVALID;
    const char c = text[at];
    if (c == '"')
        return KIND_TEXT;
    if (c == '-' || (c >= '0' && c <= '9'))
        return KIND_NUMBER;
    if (c == '{')
        return KIND_OBJECT;
    if (c == '[')
        return KIND_ARRAY;
    if (startsWith(text, at, "true") || startsWith(text, at, "false"))
        return KIND_BOOLEAN;
    if (startsWith(text, at, "null"))
        return KIND_NULL;
    return KIND_INVALID;
}

std::string JSONValueText::numberText(bool value)
{
    return value ? "true" : "false";
}

std::string JSONValueText::numberText(int64_t value)
{
    return integerText(value);
}

std::string JSONValueText::numberText(uint64_t value)
{
    return integerText(value);
}

// Kept apart from the double overload so that realText works in float. Widened to double first,
// 0.1f would need sixteen decimals, 1.0000000149011612e-001, instead of 1.000000e-001.
std::string JSONValueText::numberText(float value)
{
    return realText(value);
}

std::string JSONValueText::numberText(double value)
{
    return realText(value);
}

std::string JSONValueText::stringText(const char* data, std::size_t length)
{
    std::string out;
    out.reserve(length + 2);
    out += '"';
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(data);
    std::size_t i = 0;
    while (i < length) {
        const unsigned char c = bytes[i];
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            // \b \t \n \f \r have a short escape; the others are written by number.
            if (c >= '\b' && c <= '\r' && c != '\v') {
                out += '\\';
                // The string is indexed from \b (8) to \r (13). Its blank stands in the place of
                // \v (11), which the condition above has excluded; \f (12) picks index 4, "f".
                out += "btn fr"[c - '\b'];
            } else {
                appendUnicodeEscape(out, c);
            }
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            const std::size_t sequence = utf8SequenceLength(bytes + i, length - i);
            if (sequence == 0) {
                appendUnicodeEscape(out, c);
            } else {
                out.append(data + i, sequence);
                i += sequence;
                continue;
            }
        }
        ++i;
    }
    out += '"';
    return out;
}

std::string JSONValueText::binaryText(const RhpBinary& value)
{
    const OMString encoded = Kelvo3Converter::base64Encode(value, true);
    std::string out;
    out.reserve(encoded.length() + 2);
    out += '"';
    // Needs no escaping, as the base64 alphabet holds neither a quote nor a backslash.
    out.append(encoded.data(), encoded.length());
    out += '"';
    return out;
}

// The elements are copied as they stand, so each must already be a value text; a plain string has
// to go through stringText first. An empty vector gives "[]".
std::string JSONValueText::arrayText(const std::vector<std::string>& elements)
{
    std::size_t size = 2;
    for (const std::string& element : elements)
        size += element.size() + 1;
    std::string out;
    out.reserve(size);
    out += '[';
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (i != 0)
            out += ',';
        out += elements[i];
    }
    out += ']';
    return out;
}

std::string JSONValueText::contentOf(const std::string& text)
{
    // The quote must be the very first character: unlike kindOf, this skips no blanks, and a text
    // with a blank before the quote is returned whole.
    if (text.empty() || text[0] != '"')
        return text;
    std::string out;
    // An upper bound, since no escape resolves to more bytes than it occupies.
    out.reserve(text.size());
    std::size_t at = 1;
    // An escaped quote never reaches this test because resolveEscape steps over it. Without a
    // closing quote the content runs to the end of the text.
    while (at < text.size() && text[at] != '"') {
        if (text[at] == '\\')
            at = resolveEscape(text, at, out);
        else
            out += text[at++];
    }
    return out;
}

template <typename T>
bool JSONValueText::toNumber(const std::string& text, T& value)
{
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, "an integer or floating-point type");
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end && (*p == ' ' || (*p >= '\t' && *p <= '\r')))
        ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
        // The sign is taken here because std::from_chars accepts no "+". It does accept a "-" for
        // floating-point types, so without this check "--5" would read as 5.
        if (p < end && (*p == '+' || *p == '-'))
            return false;
    }
    if constexpr (std::is_floating_point_v<T>) {
        T parsed = 0;
        // Also accepts inf and nan, which is how the non-finite texts of realText come back once
        // contentOf has removed their quotes. A number beyond the range of T, such as 1e999, gives
        // an error code and so false.
        if (std::from_chars(p, end, parsed, std::chars_format::general).ec != std::errc())
            return false;
        value = negative ? -parsed : parsed;
        return true;
    } else {
        // Signed numbers also come in hexadecimal after "0x" and in octal after a leading 0.
        int base = 10;
        if constexpr (std::is_signed_v<T>) {
            // Requires a hexadecimal digit after the "x", because std::from_chars takes no prefix
            // itself. "0x1F" gives 31 and "010" gives 8, while "0x" alone falls to the octal
            // branch and gives 0, as does "08", where reading stops at the 8.
            if (end - p > 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')
                && std::isxdigit(static_cast<unsigned char>(p[2]))) {
                base = 16;
                p += 2;
            } else if (p < end && *p == '0') {
                base = 8;
            }
        }
        uint64_t magnitude = 0;
        if (std::from_chars(p, end, magnitude, base).ec != std::errc())
            return false;
        if constexpr (std::is_signed_v<T>) {
            // The negative side reaches one further. For int8_t the limit is 127, or 128 after a
            // minus, and "-128" is then built below as -(128 - 1) - 1.
            const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<T>::max()) + (negative ? 1u : 0u);
            if (magnitude > limit)
                return false;
            // Negated without overflow: the magnitude of the smallest value is one more than the largest.
            if (!negative)
                value = static_cast<T>(magnitude);
            else if (magnitude == 0)
                value = 0;
            else
                value = static_cast<T>(-static_cast<int64_t>(magnitude - 1) - 1);
        } else {
            // "-0" is zero; any other negative number has no unsigned value.
            if ((negative && magnitude != 0) || magnitude > std::numeric_limits<T>::max())
                return false;
            value = static_cast<T>(magnitude);
        }
        return true;
    }
}

// The template body is visible in this source file only, so callers can link just the types
// instantiated here; a further type needs its own line.
template bool JSONValueText::toNumber(const std::string&, int8_t&);
template bool JSONValueText::toNumber(const std::string&, uint8_t&);
template bool JSONValueText::toNumber(const std::string&, int16_t&);
template bool JSONValueText::toNumber(const std::string&, uint16_t&);
template bool JSONValueText::toNumber(const std::string&, int32_t&);
template bool JSONValueText::toNumber(const std::string&, uint32_t&);
template bool JSONValueText::toNumber(const std::string&, int64_t&);
template bool JSONValueText::toNumber(const std::string&, uint64_t&);
template bool JSONValueText::toNumber(const std::string&, float&);
template bool JSONValueText::toNumber(const std::string&, double&);
