// SerializerForAttributes: the typed attribute writer a model object calls while it is written.
// Every operation takes the attribute number (binary form) and name (text forms), then the value.
// Floating-point values carry a precision (decimals used by text forms; <= 0 lets the form choose).
// Arrays take the element count, then where text forms place the separator (*sepPlacement: 1 before each
// element, 0 after each element, other: none) and the separator character.
// The 32-bit "unsigned long" kind has its own name, serializeAttributeULong: on this platform unsigned long
// is the 64-bit type and would clash with uint64_t; its value is written as 4 bytes.
// Thread rule: one writer per call, used on the caller's thread only.
#pragma once

#include "framework/OMList.h"
#include "framework/OMString.h"

#include <cstdint>
#include <string>
#include <vector>

class RhpBinary;
namespace Veltrane {
class VString;
}

class SerializerForAttributes {
public:
    SerializerForAttributes() = default;
    virtual ~SerializerForAttributes() = default;

    typedef uint32_t Id;
    typedef const char* Name;

    virtual bool serializeAttribute(Id id, Name name, bool value) = 0;
    virtual bool serializeAttribute(Id id, Name name, int16_t value) = 0;
    virtual bool serializeAttribute(Id id, Name name, uint16_t value) = 0;
    virtual bool serializeAttribute(Id id, Name name, int32_t value) = 0;
    virtual bool serializeAttribute(Id id, Name name, uint32_t value) = 0;
    virtual bool serializeAttribute(Id id, Name name, int64_t value) = 0;
    virtual bool serializeAttribute(Id id, Name name, uint64_t value) = 0;
    virtual bool serializeAttribute(Id id, Name name, float value, int precision) = 0;
    virtual bool serializeAttribute(Id id, Name name, double value, int precision) = 0;
    virtual bool serializeAttribute(Id id, Name name, const OMString& value) = 0;
    virtual bool serializeAttribute(Id id, Name name, const RhpBinary& value) = 0;
    virtual bool serializeAttribute(Id id, Name name, const int16_t* values, uint32_t count, const int* sepPlacement,
                                    char separator) = 0;
    virtual bool serializeAttribute(Id id, Name name, const float* values, uint32_t count, int precision,
                                    const int* sepPlacement, char separator) = 0;
    virtual bool serializeAttribute(Id id, Name name, int8_t value) = 0;
    virtual bool serializeAttribute(Id id, Name name, uint8_t value) = 0;
    virtual bool serializeAttribute(Id id, Name name, const uint16_t* values, uint32_t count, const int* sepPlacement,
                                    char separator) = 0;
    virtual bool serializeAttribute(Id id, Name name, const int32_t* values, uint32_t count, const int* sepPlacement,
                                    char separator) = 0;
    virtual bool serializeAttribute(Id id, Name name, const uint32_t* values, uint32_t count, const int* sepPlacement,
                                    char separator) = 0;
    virtual bool serializeAttribute(Id id, Name name, const bool* values, uint32_t count, const int* sepPlacement,
                                    char separator) = 0;
    virtual bool serializeAttribute(Id id, Name name, const double* values, uint32_t count, int precision,
                                    const int* sepPlacement, char separator) = 0;
    virtual bool serializeAttribute(Id id, Name name, const int64_t* values, uint32_t count, const int* sepPlacement,
                                    char separator) = 0;
    virtual bool serializeAttribute(Id id, Name name, const uint64_t* values, uint32_t count, const int* sepPlacement,
                                    char separator) = 0;
    virtual bool serializeAttribute(Id id, Name name, const int8_t* values, uint32_t count, const int* sepPlacement,
                                    char separator) = 0;
    virtual bool serializeAttribute(Id id, Name name, const uint8_t* values, uint32_t count, const int* sepPlacement,
                                    char separator) = 0;
    virtual bool serializeAttribute(Id id, Name name, const OMList<bool>& values) = 0;
    virtual bool serializeAttribute(Id id, Name name, const OMList<int8_t>& values) = 0;
    virtual bool serializeAttribute(Id id, Name name, const OMList<uint8_t>& values) = 0;
    virtual bool serializeAttribute(Id id, Name name, const OMList<int16_t>& values) = 0;
    virtual bool serializeAttribute(Id id, Name name, const OMList<int64_t>& values) = 0;
    virtual bool serializeAttribute(Id id, Name name, const OMList<uint16_t>& values) = 0;
    virtual bool serializeAttribute(Id id, Name name, const OMList<uint64_t>& values) = 0;
    virtual bool serializeAttribute(Id id, Name name, const OMList<int32_t>& values) = 0;
    virtual bool serializeAttribute(Id id, Name name, const OMList<float>& values, int precision) = 0;
    virtual bool serializeAttribute(Id id, Name name, const OMList<uint32_t>& values) = 0;
    virtual bool serializeAttribute(Id id, Name name, const OMList<double>& values, int precision) = 0;
    virtual bool serializeAttribute(Id id, Name name, const OMList<RhpBinary>& values) = 0;
    virtual bool serializeAttributeULong(Id id, Name name, unsigned long value) = 0;
    virtual bool serializeAttribute(Id id, Name name, const std::vector<bool>& values) = 0;
    virtual bool serializeAttribute(Id id, Name name, const std::vector<int8_t>& values) = 0;
    virtual bool serializeAttribute(Id id, Name name, const std::vector<uint8_t>& values) = 0;
    virtual bool serializeAttribute(Id id, Name name, const std::vector<int16_t>& values) = 0;
    virtual bool serializeAttribute(Id id, Name name, const std::vector<int64_t>& values) = 0;
    virtual bool serializeAttribute(Id id, Name name, const std::vector<uint16_t>& values) = 0;
    virtual bool serializeAttribute(Id id, Name name, const std::vector<uint64_t>& values) = 0;
    virtual bool serializeAttribute(Id id, Name name, const std::vector<int32_t>& values) = 0;
    virtual bool serializeAttribute(Id id, Name name, const std::vector<float>& values, int precision) = 0;
    virtual bool serializeAttribute(Id id, Name name, const std::vector<uint32_t>& values) = 0;
    virtual bool serializeAttribute(Id id, Name name, const std::vector<double>& values, int precision) = 0;
    virtual bool serializeAttribute(Id id, Name name, const std::vector<RhpBinary>& values) = 0;
    virtual bool serializeAttribute(Id id, Name name, const std::string& value) = 0;
    virtual bool serializeAttribute(Id id, Name name, const std::vector<std::string>& values) = 0;
    virtual bool serializeAttribute(Id id, Name name, const Veltrane::VString& value) = 0;
    virtual bool serializeAttribute(Id id, Name name, const std::vector<Veltrane::VString>& values) = 0;
};
