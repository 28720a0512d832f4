// libFuzzer target: the number readers that read plain texts their own way (the markup value texts' digits and
// from_chars roads, the protocol's payload numbers) against the C library readers they stand for, on the same
// bytes. Any value, range verdict or success that differs aborts.
#include "FuzzInput.h"

#include "protocol/PayloadNumbers.h"
#include "serialization/markup/MarkupValueText.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <string>

namespace {

locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

template <typename T>
bool sameReal(T a, T b)
{
    return (a != a && b != b) || std::memcmp(&a, &b, sizeof a) == 0;
}

// The markup readers read a value of length bytes as the C library reads its zero-terminated copy.
void checkMarkupValue(const char* data, std::size_t length)
{
    const std::string copy(data, length);
    const char* text = copy.c_str();

    errno = 0;
    const long long asLongLong = std::strtoll(text, nullptr, 10);
    const bool inInt64 = errno != ERANGE;
    const struct {
        int64_t min;
        int64_t max;
    } signedRanges[] = {{INT64_MIN, INT64_MAX}, {INT32_MIN, INT32_MAX}, {INT16_MIN, INT16_MAX}, {INT8_MIN, INT8_MAX}};
    for (const auto& range : signedRanges) {
        int64_t value = 77;
        const bool expected = inInt64 && asLongLong >= range.min && asLongLong <= range.max;
        if (MarkupValueText::toInt(data, length, range.min, range.max, value) != expected
            || value != (expected ? asLongLong : 77))
            std::abort();
    }

    errno = 0;
    const unsigned long long asULongLong = std::strtoull(text, nullptr, 10);
    const bool inUInt64 = errno != ERANGE;
    const char* sign = text;
    while (*sign == ' ' || (*sign >= '\t' && *sign <= '\r'))
        ++sign;
    const bool negative = *sign == '-' && asULongLong != 0;
    for (const uint64_t max : {UINT64_MAX, uint64_t{UINT32_MAX}, uint64_t{UINT16_MAX}, uint64_t{UINT8_MAX}}) {
        uint64_t value = 77;
        const bool expected = inUInt64 && !negative && asULongLong <= max;
        if (MarkupValueText::toUInt(data, length, max, value) != expected || value != (expected ? asULongLong : 77))
            std::abort();
    }

    const int32_t identity = asLongLong < INT32_MIN   ? INT32_MIN
                             : asLongLong > INT32_MAX ? INT32_MAX
                                                      : static_cast<int32_t>(asLongLong);
    if (MarkupValueText::toIdentity(data, length) != identity)
        std::abort();
    if (!sameReal(MarkupValueText::toFloat(data, length), strtof_l(text, nullptr, cLocale()))
        || !sameReal(MarkupValueText::toDouble(data, length), strtod_l(text, nullptr, cLocale())))
        std::abort();
}

// The payload readers read a zero-terminated text as atoi, sscanf "%lu" and strtoul (base 0) of the 64-bit C
// library, cut to 32 bits.
void checkPayloadText(const char* text)
{
    if (PayloadNumbers::readInt(text) != static_cast<int32_t>(std::atoi(text)))
        std::abort();
    unsigned long scanned = 0;
    uint32_t value = 0;
    const bool read = PayloadNumbers::readUnsigned(text, value);
    if (read != (std::sscanf(text, "%lu", &scanned) == 1) || (read && value != static_cast<uint32_t>(scanned)))
        std::abort();
    if (PayloadNumbers::readAutomaticBase(text) != static_cast<uint32_t>(std::strtoul(text, nullptr, 0)))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzInput::accepted(size) || size > 4096)
        return 0;
    const char* bytes = reinterpret_cast<const char*>(data);
    checkMarkupValue(bytes, size);
    checkPayloadText(std::string(bytes, size).c_str());
    return 0;
}
