// UnserializerForAttributes: the typed attribute reader a model object calls while it is read.
// Each operation looks the attribute up by number (binary form) or name (text forms); true when it was found
// and converted, the destination being left untouched otherwise. Arrays take the destination's capacity.
// The 32-bit "unsigned long" kind is unserializeAttributeULong (see SerializerForAttributes).
// Thread rule: one reader per call, used on the caller's thread only.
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

class UnserializerForAttributes {
public:
    UnserializerForAttributes() = default;
    virtual ~UnserializerForAttributes() = default;

    typedef uint32_t Id;
    typedef const char* Name;

    virtual bool unserializeAttribute(Id id, Name name, int32_t* value) = 0;
    virtual bool unserializeAttribute(Id id, Name name, uint32_t* value) = 0;
    virtual bool unserializeAttribute(Id id, Name name, OMString* value) = 0;
    virtual bool unserializeAttribute(Id id, Name name, double* value) = 0;
    virtual bool unserializeAttribute(Id id, Name name, bool* value) = 0;
    virtual bool unserializeAttribute(Id id, Name name, float* value) = 0;
    virtual bool unserializeAttribute(Id id, Name name, int16_t* value) = 0;
    virtual bool unserializeAttribute(Id id, Name name, uint16_t* value) = 0;
    virtual bool unserializeAttribute(Id id, Name name, int64_t* value) = 0;
    virtual bool unserializeAttribute(Id id, Name name, uint64_t* value) = 0;
    virtual bool unserializeAttribute(Id id, Name name, int16_t* values, uint32_t count, const int* sepPlacement,
                                      char separator) = 0;
    virtual bool unserializeAttribute(Id id, Name name, RhpBinary* value) = 0;
    virtual bool unserializeAttribute(Id id, Name name, int8_t* value) = 0;
    virtual bool unserializeAttribute(Id id, Name name, uint8_t* value) = 0;
    virtual bool unserializeAttribute(Id id, Name name, uint16_t* values, uint32_t count, const int* sepPlacement,
                                      char separator) = 0;
    virtual bool unserializeAttribute(Id id, Name name, int32_t* values, uint32_t count, const int* sepPlacement,
                                      char separator) = 0;
    virtual bool unserializeAttribute(Id id, Name name, double* values, uint32_t count, const int* sepPlacement,
                                      char separator) = 0;
    virtual bool unserializeAttribute(Id id, Name name, uint32_t* values, uint32_t count, const int* sepPlacement,
                                      char separator) = 0;
    virtual bool unserializeAttribute(Id id, Name name, bool* values, uint32_t count, const int* sepPlacement,
                                      char separator) = 0;
    virtual bool unserializeAttribute(Id id, Name name, float* values, uint32_t count, const int* sepPlacement,
                                      char separator) = 0;
    virtual bool unserializeAttribute(Id id, Name name, int8_t* values, uint32_t count, const int* sepPlacement,
                                      char separator) = 0;
    virtual bool unserializeAttribute(Id id, Name name, uint8_t* values, uint32_t count, const int* sepPlacement,
                                      char separator) = 0;
    virtual bool unserializeAttribute(Id id, Name name, int64_t* values, uint32_t count, const int* sepPlacement,
                                      char separator) = 0;
    virtual bool unserializeAttribute(Id id, Name name, uint64_t* values, uint32_t count, const int* sepPlacement,
                                      char separator) = 0;
    virtual bool unserializeAttribute(Id id, Name name, OMList<bool>* values) = 0;
    virtual bool unserializeAttribute(Id id, Name name, OMList<int8_t>* values) = 0;
    virtual bool unserializeAttribute(Id id, Name name, OMList<uint8_t>* values) = 0;
    virtual bool unserializeAttribute(Id id, Name name, OMList<int64_t>* values) = 0;
    virtual bool unserializeAttribute(Id id, Name name, OMList<int16_t>* values) = 0;
    virtual bool unserializeAttribute(Id id, Name name, OMList<uint64_t>* values) = 0;
    virtual bool unserializeAttribute(Id id, Name name, OMList<uint16_t>* values) = 0;
    virtual bool unserializeAttribute(Id id, Name name, OMList<float>* values) = 0;
    virtual bool unserializeAttribute(Id id, Name name, OMList<int32_t>* values) = 0;
    virtual bool unserializeAttribute(Id id, Name name, OMList<double>* values) = 0;
    virtual bool unserializeAttribute(Id id, Name name, OMList<uint32_t>* values) = 0;
    virtual bool unserializeAttribute(Id id, Name name, OMList<RhpBinary>* values) = 0;
    virtual bool unserializeAttributeULong(Id id, Name name, unsigned long* value) = 0;
    virtual bool unserializeAttribute(Id id, Name name, std::vector<bool>* values) = 0;
    virtual bool unserializeAttribute(Id id, Name name, std::vector<int8_t>* values) = 0;
    virtual bool unserializeAttribute(Id id, Name name, std::vector<uint8_t>* values) = 0;
    virtual bool unserializeAttribute(Id id, Name name, std::vector<int64_t>* values) = 0;
    virtual bool unserializeAttribute(Id id, Name name, std::vector<int16_t>* values) = 0;
    virtual bool unserializeAttribute(Id id, Name name, std::vector<uint64_t>* values) = 0;
    virtual bool unserializeAttribute(Id id, Name name, std::vector<uint16_t>* values) = 0;
    virtual bool unserializeAttribute(Id id, Name name, std::vector<float>* values) = 0;
    virtual bool unserializeAttribute(Id id, Name name, std::vector<int32_t>* values) = 0;
    virtual bool unserializeAttribute(Id id, Name name, std::vector<double>* values) = 0;
    virtual bool unserializeAttribute(Id id, Name name, std::vector<uint32_t>* values) = 0;
    virtual bool unserializeAttribute(Id id, Name name, std::vector<RhpBinary>* values) = 0;
    virtual bool unserializeAttribute(Id id, Name name, std::vector<std::string>* values) = 0;
    virtual bool unserializeAttribute(Id id, Name name, std::vector<Veltrane::VString>* values) = 0;
    virtual bool unserializeAttribute(Id id, Name name, Veltrane::VString* value) = 0;
    virtual bool unserializeAttribute(Id id, Name name, std::string* value) = 0;
};
