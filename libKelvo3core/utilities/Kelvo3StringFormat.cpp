#include "utilities/Kelvo3StringFormat.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
// Integer digits of a magnitude: 1 below 10 ... 8 below 100000000, 9 above.
int32_t integerDigits(double magnitude)
{
    double limit = 10.0;
    for (int32_t digits = 1; digits <= 8; ++digits, limit *= 10.0)
        if (magnitude < limit)
            return digits;
    return 9;
}
} // namespace

OMString Kelvo3StringFormat::formatNumber(double value, uint32_t maxDecimals, int32_t width)
{
    // A width below 1 has no characters to fill (and no buffer to print into).
    if (width <= 0)
        return OMString();
    const bool negative = value < 0.0;
    int32_t room = width - 1 - integerDigits(std::fabs(value)) - (negative ? 1 : 0);
    if (room < 0)
        room = 0;
    const uint32_t precision = maxDecimals < static_cast<uint32_t>(room) ? maxDecimals : static_cast<uint32_t>(room);
    std::vector<char> buffer(static_cast<std::size_t>(width) + 1);
    const int printed = std::snprintf(buffer.data(), buffer.size(), "%0*.*f", width, static_cast<int>(precision),
                                      value);
    if (printed != width)
        return OMString(static_cast<std::size_t>(width), '0');
    return OMString(buffer.data());
}

void Kelvo3StringFormat::padLeft(OMString& text, uint32_t width)
{
    if (text.length() < width)
        text = OMString(width - text.length(), ' ') + text;
}

void Kelvo3StringFormat::blankLeadingZeros(OMString& text)
{
    const std::size_t n = text.length();
    for (std::size_t i = 0; i < n; ++i) {
        if (text[i] != '0') {
            if (text[i] == '.' && i > 0)
                text[i - 1] = '0';
            return;
        }
        if (i + 1 < n)
            text[i] = ' ';
    }
}

void Kelvo3StringFormat::replace(OMString& text, const char* pattern, const char* replacement, bool all)
{
    if (pattern == nullptr || *pattern == '\0')
        return;
    const std::string& source = text.str();
    const std::size_t patternLength = std::strlen(pattern);
    std::size_t found = source.find(pattern);
    if (found == std::string::npos)
        return;
    std::string result;
    std::size_t from = 0;
    while (found != std::string::npos) {
        result.append(source, from, found - from);
        if (replacement != nullptr)
            result += replacement;
        from = found + patternLength;
        if (!all)
            break;
        found = source.find(pattern, from);
    }
    result.append(source, from, std::string::npos);
    text = OMString(std::move(result));
}

int32_t Kelvo3StringFormat::printToBuffer(char* buffer, std::size_t size, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int needed = std::vsnprintf(buffer, size, format, args);
    va_end(args);
    return needed;
}
