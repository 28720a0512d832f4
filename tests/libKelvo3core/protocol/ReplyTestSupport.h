// Helpers of the reply tests: decoding a payload given as bytes, and the text of an encoding.
#pragma once

#include "LogLevelScope.h"
#include "base/RhpBinary.h"
#include "framework/OMString.h"

#include <cstdint>
#include <string>
#include <vector>

// A byte string literal, embedded zero bytes included.
#define BYTES(literal) std::string(literal, sizeof(literal) - 1)

// Decodes a writable, zero-terminated copy of the bytes with their length (or the length given).
template <typename T>
int32_t decodeBytes(T& reply, const std::string& bytes, int32_t length)
{
    std::vector<char> buffer(bytes.begin(), bytes.end());
    buffer.push_back('\0');
    return reply.decode(buffer.data(), length);
}
template <typename T>
int32_t decodeBytes(T& reply, const std::string& bytes)
{
    return decodeBytes(reply, bytes, static_cast<int32_t>(bytes.size()));
}

inline std::string textOf(const RhpString& text)
{
    return text.str();
}
inline std::string textOf(const RhpBinary& bytes)
{
    return std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getLength());
}
inline RhpBinary binaryOf(const std::string& bytes)
{
    return RhpBinary(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<uint32_t>(bytes.size()));
}
