#include "serialization/markup/MarkupValueText.h"

#include "base/RhpBinary.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

namespace {

// A zero-terminated copy of a value, on the stack when short.
class BoundedCopy {
public:
    BoundedCopy(const char* data, std::size_t length)
    {
        if (length < sizeof m_small) {
            if (length > 0)
                std::memcpy(m_small, data, length);
            m_small[length] = '\0';
            m_text = m_small;
        } else {
            m_large.assign(data, length);
            m_text = m_large.c_str();
        }
    }
    const char* c_str() const { return m_text; }

private:
    char m_small[96];
    std::string m_large;
    const char* m_text = nullptr;
};

locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

bool startsNegative(const char* text)
{
    while (*text == ' ' || (*text >= '\t' && *text <= '\r'))
        ++text;
    return *text == '-';
}

// Plain decimal digits: the fast reading of the common value texts. A text of other shape (blanks, a sign
// other than a leading "-", more digits than fit) is left to the C library.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// digits[0, length) all decimal, at most 18 of them: their value.
bool plainDigits(const char* digits, std::size_t length, uint64_t& value)
{
    if (length == 0 || length > 18)
        return false;
    uint64_t parsed = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (!isDigit(digits[i]))
            return false;
        parsed = parsed * 10 + static_cast<uint64_t>(digits[i] - '0');
    }
    value = parsed;
    return true;
}

// A text std::from_chars reads as strtod does: an optional "-", then a digit; the whole text is used.
template <typename T>
bool plainReal(const char* data, std::size_t length, T& value)
{
    if (length == 0 || length > 64)
        return false;
    const std::size_t first = data[0] == '-' ? 1 : 0;
    if (first >= length || !isDigit(data[first]))
        return false;
    T parsed{};
    const auto res = std::from_chars(data, data + length, parsed);
    if (res.ec != std::errc() || res.ptr != data + length)
        return false;
    value = parsed;
    return true;
}

// Fixed notation never needs more decimals than the exact expansion of a double (1074 digits).
constexpr int kMaxFixedPrecision = 1080;

void appendFloating(OMString& out, double value, int precision, int generalDigits)
{
    if (value == 0.0) {
        out += '0';
        return;
    }
    char small[64];
    if (precision <= 0) {
        auto res = std::to_chars(small, small + sizeof small, value, std::chars_format::general, generalDigits);
        out.append(small, static_cast<std::size_t>(res.ptr - small));
        return;
    }
    if (precision > kMaxFixedPrecision)
        precision = kMaxFixedPrecision;
    std::string large;
    char* first = small;
    auto res = std::to_chars(small, small + sizeof small, value, std::chars_format::fixed, precision);
    if (res.ec != std::errc()) {
        large.resize(static_cast<std::size_t>(precision) + 400);
        first = large.data();
        res = std::to_chars(first, first + large.size(), value, std::chars_format::fixed, precision);
    }
    const char* last = res.ptr;
    while (last > first) {
        if (last[-1] == '0') {
            --last;
        } else {
            if (last[-1] == '.')
                --last;
            break;
        }
    }
    out.append(first, static_cast<std::size_t>(last - first));
}

} // namespace

void MarkupValueText::appendInt(OMString& out, int64_t value)
{
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, static_cast<std::size_t>(res.ptr - buf));
}

void MarkupValueText::appendUInt(OMString& out, uint64_t value)
{
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, static_cast<std::size_t>(res.ptr - buf));
}

void MarkupValueText::appendBool(OMString& out, bool value)
{
    out += value ? "true" : "false";
}

void MarkupValueText::appendFloat(OMString& out, float value, int precision)
{
    appendFloating(out, static_cast<double>(value), precision, 7);
}

void MarkupValueText::appendDouble(OMString& out, double value, int precision)
{
    appendFloating(out, value, precision, 10);
}

void MarkupValueText::appendHex(OMString& out, const RhpBinary& value)
{
    static const char digits[] = "0123456789ABCDEF";
    const uint8_t* data = value.getData();
    if (data == nullptr)
        return;
    const uint32_t length = value.getLength();
    const std::size_t start = out.length();
    out.resize(start + 2u * length);
    char* dst = out.data() + start;
    for (uint32_t i = 0; i < length; ++i) {
        *dst++ = digits[data[i] >> 4];
        *dst++ = digits[data[i] & 0x0F];
    }
}

void MarkupValueText::appendEscaped(OMString& out, const char* data, std::size_t length)
{
    if (data == nullptr || length == 0)
        return;
    const std::size_t start = out.length();
    out.append(data, length);
    replaceByte(out.data() + start, length, '\n', kStoredLineFeed);
}

void MarkupValueText::replaceByte(char* data, std::size_t length, char from, char to)
{
    char* end = data + length;
    while (data < end) {
        data = static_cast<char*>(std::memchr(data, from, static_cast<std::size_t>(end - data)));
        if (data == nullptr)
            return;
        *data++ = to;
    }
}

bool MarkupValueText::toInt(const char* data, std::size_t length, int64_t min, int64_t max, int64_t& value)
{
    uint64_t digits = 0;
    const bool negative = length > 0 && data[0] == '-';
    if (negative ? plainDigits(data + 1, length - 1, digits) : plainDigits(data, length, digits)) {
        const int64_t parsed = negative ? -static_cast<int64_t>(digits) : static_cast<int64_t>(digits);
        if (parsed < min || parsed > max)
            return false;
        value = parsed;
        return true;
    }
    BoundedCopy copy(data, length);
    errno = 0;
    char* end = nullptr;
    const long long parsed = std::strtoll(copy.c_str(), &end, 10);
    if (errno == ERANGE || parsed < min || parsed > max)
        return false;
    value = parsed;
    return true;
}

bool MarkupValueText::toUInt(const char* data, std::size_t length, uint64_t max, uint64_t& value)
{
    uint64_t digits = 0;
    if (plainDigits(data, length, digits)) {
        if (digits > max)
            return false;
        value = digits;
        return true;
    }
    BoundedCopy copy(data, length);
    errno = 0;
    char* end = nullptr;
    const unsigned long long parsed = std::strtoull(copy.c_str(), &end, 10);
    if (errno == ERANGE || parsed > max)
        return false;
    if (parsed != 0 && startsNegative(copy.c_str()))
        return false;
    value = parsed;
    return true;
}

int32_t MarkupValueText::toIdentity(const char* data, std::size_t length)
{
    uint64_t digits = 0;
    if (plainDigits(data, length, digits))
        return digits > static_cast<uint64_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(digits);
    BoundedCopy copy(data, length);
    const long long parsed = std::strtoll(copy.c_str(), nullptr, 10);
    if (parsed < INT32_MIN)
        return INT32_MIN;
    if (parsed > INT32_MAX)
        return INT32_MAX;
    return static_cast<int32_t>(parsed);
}

float MarkupValueText::toFloat(const char* data, std::size_t length)
{
    float value = 0;
    if (plainReal(data, length, value))
        return value;
    BoundedCopy copy(data, length);
    return strtof_l(copy.c_str(), nullptr, cLocale());
}

double MarkupValueText::toDouble(const char* data, std::size_t length)
{
    double value = 0;
    if (plainReal(data, length, value))
        return value;
    BoundedCopy copy(data, length);
    return strtod_l(copy.c_str(), nullptr, cLocale());
}

bool MarkupValueText::isTrue(const char* data, std::size_t length)
{
    return length == 4 && std::memcmp(data, "true", 4) == 0;
}

bool MarkupValueText::hexToBytes(const char* data, std::size_t length, RhpBinary& out)
{
    if (length % 2 != 0)
        return false;
    std::string bytes(length / 2, '\0');
    for (std::size_t i = 0; i < length; i += 2) {
        const char pair[3] = {data[i], data[i + 1], '\0'};
        bytes[i / 2] = static_cast<char>(std::strtoul(pair, nullptr, 16));
    }
    out.append(bytes.data(), static_cast<uint32_t>(bytes.size()));
    return true;
}
