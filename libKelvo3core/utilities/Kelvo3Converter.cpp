#include "utilities/Kelvo3Converter.h"

#include <array>
#include <cmath>
#include <cstring>
#include <iostream>
#include <string>

namespace {

// Number of the unit in one newton-metre, by TORK_UNIT value (entry 0 unused: newton-metres stay as they are).
constexpr double kTorqueFactor[8] = {
    1.0, 0.73756, 8.85074, 0.10197162129779283, 10.197162129779283, 141.61192, 10.0, 100.0,
};

bool isKnownUnit(int32_t unit)
{
    return unit >= TORK_UNIT_NM && unit <= TORK_UNIT_NCM;
}

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Value of each byte in a Base64 text: both alphabets ('+' '-' '.' are 62, '/' '_' ',' are 63); anything else 0.
constexpr std::array<uint8_t, 256> makeDecodeTable()
{
    std::array<uint8_t, 256> d{};
    for (int c = 'A'; c <= 'Z'; ++c)
        d[c] = static_cast<uint8_t>(c - 'A');
    for (int c = 'a'; c <= 'z'; ++c)
        d[c] = static_cast<uint8_t>(26 + c - 'a');
    for (int c = '0'; c <= '9'; ++c)
        d[c] = static_cast<uint8_t>(52 + c - '0');
    d['+'] = d['-'] = d['.'] = 62;
    d['/'] = d['_'] = d[','] = 63;
    return d;
}
constexpr std::array<uint8_t, 256> kDecode = makeDecodeTable();

// Length of the padded text for n bytes; 0 when it does not fit in 32 bits.
uint32_t encodedLength(uint32_t n)
{
    const uint32_t out = 4u * ((n + 2u) / 3u);
    return out < n ? 0u : out;
}

// Writes the padded text of the n bytes (encodedLength(n) characters) through out.
void encodeInto(const uint8_t* in, uint32_t n, char* out)
{
    uint32_t i = 0;
    for (; i + 3 <= n; i += 3) {
        const uint8_t b0 = in[i], b1 = in[i + 1], b2 = in[i + 2];
        *out++ = kAlphabet[b0 >> 2];
        *out++ = kAlphabet[((b0 & 3) << 4) | (b1 >> 4)];
        *out++ = kAlphabet[((b1 & 0x0F) << 2) | (b2 >> 6)];
        *out++ = kAlphabet[b2 & 0x3F];
    }
    if (n - i == 1) {
        const uint8_t b0 = in[i];
        *out++ = kAlphabet[b0 >> 2];
        *out++ = kAlphabet[(b0 & 3) << 4];
        *out++ = '=';
        *out++ = '=';
    } else if (n - i == 2) {
        const uint8_t b0 = in[i], b1 = in[i + 1];
        *out++ = kAlphabet[b0 >> 2];
        *out++ = kAlphabet[((b0 & 3) << 4) | (b1 >> 4)];
        *out++ = kAlphabet[(b1 & 0x0F) << 2];
        *out++ = '=';
    }
}

struct DecodeShape {
    uint32_t tail;
    uint32_t twoTail;
    uint32_t groups;
};

DecodeShape decodeShape(const uint8_t* in, uint32_t length)
{
    DecodeShape s{0, 0, 0};
    const uint32_t rest = length % 4;
    const bool lastIsPad = in[length - 1] == '=';
    s.tail = (rest != 0 || lastIsPad) ? 1 : 0;
    s.twoTail = (rest == 3 || (rest == 0 && lastIsPad && in[length - 2] != '=')) ? 1 : 0;
    s.groups = (length - s.tail) / 4;
    return s;
}

RhpBinary decode(const uint8_t* in, uint32_t length, const DecodeShape& s)
{
    // A position past the text reads as a zero byte.
    auto at = [in, length](uint32_t pos) -> uint32_t { return pos < length ? kDecode[in[pos]] : 0u; };
    const uint32_t outLength = 3 * s.groups + s.tail + s.twoTail;
    RhpBinary result(outLength);
    uint8_t* out = result.getData();
    if (out == nullptr)
        return result;
    std::memset(out, 0, outLength);
    uint32_t pos = 0;
    for (uint32_t g = 0; g < s.groups; ++g, pos += 4) {
        const uint32_t v = (at(pos) << 18) | (at(pos + 1) << 12) | (at(pos + 2) << 6) | at(pos + 3);
        *out++ = static_cast<uint8_t>(v >> 16);
        *out++ = static_cast<uint8_t>(v >> 8);
        *out++ = static_cast<uint8_t>(v);
    }
    if (s.tail == 1) {
        uint32_t v = (at(pos) << 18) | (at(pos + 1) << 12);
        *out++ = static_cast<uint8_t>(v >> 16);
        if (s.twoTail == 1) {
            v |= at(pos + 2) << 6;
            *out++ = static_cast<uint8_t>(v >> 8);
        }
    }
    return result;
}

} // namespace

void Kelvo3Converter::logUnknownUnit(const char* method) const
{
    KLOG(ERROR, "Kelvo3Converter", method, " Error during conversion, Torque Unit unknown");
}

double Kelvo3Converter::ConvertTorkValue(const TORK_UNIT& unit, double valueNm) const
{
    if (unit == TORK_UNIT_NM)
        return valueNm;
    if (!isKnownUnit(unit)) {
        logUnknownUnit("ConvertTorkValue");
        return 0.0;
    }
    return valueNm * kTorqueFactor[unit];
}

double Kelvo3Converter::ConvertTorkValue2Nm(const TORK_UNIT& unit, double value) const
{
    if (unit == TORK_UNIT_NM)
        return value;
    if (!isKnownUnit(unit)) {
        logUnknownUnit("ConvertTorkValue2Nm");
        return 0.0;
    }
    return value / kTorqueFactor[unit];
}

uint32_t Kelvo3Converter::ConvertNbDigits(const TORK_UNIT& unit, uint32_t d) const
{
    switch (unit) {
    case TORK_UNIT_NM:
    case TORK_UNIT_FTLB:
        return d;
    case TORK_UNIT_INLB:
    case TORK_UNIT_KGCM:
    case TORK_UNIT_DNM:
        return d == 0 ? 0 : d - 1;
    case TORK_UNIT_KGM:
        return d + 1;
    case TORK_UNIT_OZIN:
    case TORK_UNIT_NCM: // a hundred of them in one newton-metre: two decimals fewer
        return d >= 2 ? d - 2 : 0;
    }
    logUnknownUnit("ConvertNbDigits");
    return d;
}

double Kelvo3Converter::roundToDecimals(double value, int32_t decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

double Kelvo3Converter::floorToDecimals(double value, int32_t decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::floor(value * scale) / scale;
}

OMString Kelvo3Converter::byteToBitString(uint8_t byte)
{
    OMString bits;
    for (uint32_t mask = 0x80; mask != 0; mask >>= 1)
        bits += (byte & mask) ? '1' : '0';
    return bits;
}

OMString Kelvo3Converter::base64Encode(const RhpBinary& input, bool keepPadding)
{
    const uint32_t n = input.getLength();
    const uint32_t outLength = encodedLength(n);
    OMString text;
    if (outLength == 0)
        return text;
    text.resize(outLength);
    encodeInto(input.getData(), n, text.data());
    if (!keepPadding && text.length() > 1) {
        std::size_t keep = text.length();
        if (text[keep - 1] == '=')
            keep -= (text[keep - 2] == '=') ? 2 : 1;
        text.resize(keep);
    }
    return text;
}

RhpBinary Kelvo3Converter::base64EncodeBytes(const uint8_t* bytes, int32_t length, bool keepPadding)
{
    if (bytes == nullptr || length <= 0)
        return RhpBinary();
    const uint32_t n = static_cast<uint32_t>(length);
    const uint32_t outLength = encodedLength(n);
    if (outLength == 0)
        return RhpBinary();
    RhpBinary result(outLength);
    encodeInto(bytes, n, reinterpret_cast<char*>(result.getData()));
    if (!keepPadding)
        while (!result.isEmpty() && result.getData()[result.getLength() - 1] == '=')
            result.removeLastByte();
    return result;
}

RhpBinary Kelvo3Converter::base64EncodeBinary(const RhpBinary& input, bool keepPadding)
{
    if (input.getLength() > 0x7FFFFFFFu)
        return RhpBinary();
    return base64EncodeBytes(input.getData(), static_cast<int32_t>(input.getLength()), keepPadding);
}

RhpBinary Kelvo3Converter::base64Decode(const OMString& text)
{
    if (text.empty())
        return RhpBinary();
    const auto* in = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<uint32_t>(text.length());
    return decode(in, length, decodeShape(in, length));
}

RhpBinary Kelvo3Converter::base64DecodeBinary(const RhpBinary& input)
{
    const uint32_t length = input.getLength();
    DecodeShape shape{0, 0, 0};
    if (length != 0)
        shape = decodeShape(input.getData(), length);
    std::cout << "base size: " << length << " pad1: " << shape.tail << " pad2: " << shape.twoTail << '\n' << std::flush;
    if (length == 0)
        return RhpBinary();
    return decode(input.getData(), length, shape);
}
