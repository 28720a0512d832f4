#include "protocol/PayloadNumbers.h"

#include <cstdlib>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int32_t digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    return 99;
}

} // namespace

const char* PayloadNumbers::skipSpaceAndSign(const char* text, bool& negative)
{
    negative = false;
    while (isSpace(*text))
        ++text;
    if (*text == '+' || *text == '-') {
        negative = *text == '-';
        ++text;
    }
    return text;
}

uint32_t PayloadNumbers::accumulate(const char*& text, uint32_t base, uint64_t& value, bool& overflow)
{
    uint32_t count = 0;
    value = 0;
    overflow = false;
    for (;; ++text, ++count) {
        const int32_t digit = digitValue(*text);
        if (digit >= static_cast<int32_t>(base))
            break;
        if (!overflow) {
            if (value > (UINT64_MAX - static_cast<uint64_t>(digit)) / base)
                overflow = true;
            else
                value = value * base + static_cast<uint64_t>(digit);
        }
    }
    return count;
}

int32_t PayloadNumbers::readInt(const char* text)
{
    if (text == nullptr)
        return 0;
    bool negative = false;
    const char* p = skipSpaceAndSign(text, negative);
    uint64_t magnitude = 0;
    bool overflow = false;
    accumulate(p, 10, magnitude, overflow);
    // strtol clamps to the 64-bit signed range; atoi then keeps the low 32 bits.
    int64_t value;
    if (negative)
        value = (overflow || magnitude > static_cast<uint64_t>(INT64_MAX) + 1u) ? INT64_MIN
                                                                                : static_cast<int64_t>(0u - magnitude);
    else
        value = (overflow || magnitude > static_cast<uint64_t>(INT64_MAX)) ? INT64_MAX
                                                                           : static_cast<int64_t>(magnitude);
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value) & 0xFFFFFFFFu));
}

bool PayloadNumbers::readUnsigned(const char* text, uint32_t& value)
{
    if (text == nullptr)
        return false;
    bool negative = false;
    const char* p = skipSpaceAndSign(text, negative);
    uint64_t magnitude = 0;
    bool overflow = false;
    if (accumulate(p, 10, magnitude, overflow) == 0)
        return false;
    uint64_t result = overflow ? UINT64_MAX : magnitude;
    if (negative && !overflow)
        result = 0u - result;
    value = static_cast<uint32_t>(result & 0xFFFFFFFFu);
    return true;
}

uint32_t PayloadNumbers::readAutomaticBase(const char* text)
{
    if (text == nullptr)
        return 0;
    bool negative = false;
    const char* p = skipSpaceAndSign(text, negative);
    uint32_t base = 10;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && digitValue(p[2]) < 16) {
        base = 16;
        p += 2;
    } else if (p[0] == '0') {
        base = 8;
    }
    uint64_t magnitude = 0;
    bool overflow = false;
    accumulate(p, base, magnitude, overflow);
    uint64_t result = overflow ? UINT64_MAX : magnitude;
    if (negative && !overflow)
        result = 0u - result;
    return static_cast<uint32_t>(result & 0xFFFFFFFFu);
}

double PayloadNumbers::readReal(const char* text)
{
    return text != nullptr ? std::strtod(text, nullptr) : 0.0;
}
