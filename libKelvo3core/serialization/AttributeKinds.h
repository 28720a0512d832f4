// AttributeKinds: the one list of the attribute kinds that the typed writer (SerializerForAttributes) and
// reader (UnserializerForAttributes) carry. Both interfaces and both adapters (SerializerForAttributesAdapter,
// UnserializerForAttributesAdapter) are made from it, so a kind is added here and nowhere else in them.
// Thread-safe (declarations only).
//
// KELVO_ATTRIBUTE_KINDS(X) calls X(Type, "name", SHAPE) once per element type:
//   "name"  the kind's name in messages (the binary reader's "Wrong size of data for <name> attribute").
//   SHAPE   which operations the kind has; each shape lists them below with their exact signatures:
//     INTEGRAL     single value, C array, OMList, std::vector                       (bool and the integers)
//     REAL         the same, each write taking a precision as well                  (float, double)
//     ULONG        single value only, by its own name (serializeAttributeULong); it travels as uint32_t
//     TEXT         single value and std::vector                                     (std::string, VString)
//     SINGLE_TEXT  single value only                                                (OMString)
//     BYTES        single value, OMList, std::vector                                (RhpBinary)
// The ULONG row lies after uint64_t on purpose: on this platform unsigned long and uint64_t are one type,
// and the look-ups below (attributeKindName) take the first row of a type.
#pragma once

#include "framework/OMList.h"
#include "framework/OMString.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

class RhpBinary;
namespace Veltrane {
class VString;
}

#define KELVO_ATTRIBUTE_KINDS(X) \
    X(bool, "bool", INTEGRAL) \
    X(int8_t, "char", INTEGRAL) \
    X(uint8_t, "unsigned char", INTEGRAL) \
    X(int16_t, "short", INTEGRAL) \
    X(uint16_t, "unsigned short", INTEGRAL) \
    X(int32_t, "int", INTEGRAL) \
    X(uint32_t, "unsigned int", INTEGRAL) \
    X(int64_t, "long long", INTEGRAL) \
    X(uint64_t, "unsigned long long", INTEGRAL) \
    X(unsigned long, "unsigned int", ULONG) \
    X(float, "float", REAL) \
    X(double, "double", REAL) \
    X(OMString, "OMString", SINGLE_TEXT) \
    X(std::string, "std::string", TEXT) \
    X(Veltrane::VString, "VString", TEXT) \
    X(RhpBinary, "RhpBinary", BYTES)

// The operations of each shape, as OP(function, (parameters), call): the call is what the adapter does,
// through form(), the form's templates:
//   writeValue(id, name, value, precision)                                   one value (precision 0 unless real)
//   writeArray(id, name, values, count, precision, sepPlacement, separator)  a C array
//   writeList(id, name, container, precision)                                an OMList or a std::vector
//   readValue(id, name, value)  readArray(id, name, values, capacity, sepPlacement, separator)
//   readList(id, name, container)
// The writer's operations:
#define KELVO_ATTRIBUTE_WRITES_INTEGRAL(OP, T) \
    OP(serializeAttribute, (Id id, Name name, T value), form().writeValue(id, name, value, 0)) \
    OP(serializeAttribute, \
       (Id id, Name name, const T* values, uint32_t count, const int* sepPlacement, char separator), \
       form().writeArray(id, name, values, count, 0, sepPlacement, separator)) \
    OP(serializeAttribute, (Id id, Name name, const OMList<T>& values), form().writeList(id, name, values, 0)) \
    OP(serializeAttribute, (Id id, Name name, const std::vector<T>& values), form().writeList(id, name, values, 0))
#define KELVO_ATTRIBUTE_WRITES_REAL(OP, T) \
    OP(serializeAttribute, (Id id, Name name, T value, int precision), form().writeValue(id, name, value, precision)) \
    OP(serializeAttribute, \
       (Id id, Name name, const T* values, uint32_t count, int precision, const int* sepPlacement, char separator), \
       form().writeArray(id, name, values, count, precision, sepPlacement, separator)) \
    OP(serializeAttribute, (Id id, Name name, const OMList<T>& values, int precision), \
       form().writeList(id, name, values, precision)) \
    OP(serializeAttribute, (Id id, Name name, const std::vector<T>& values, int precision), \
       form().writeList(id, name, values, precision))
#define KELVO_ATTRIBUTE_WRITES_ULONG(OP, T) \
    OP(serializeAttributeULong, (Id id, Name name, T value), \
       form().writeValue(id, name, static_cast<uint32_t>(value), 0))
#define KELVO_ATTRIBUTE_WRITES_SINGLE_TEXT(OP, T) \
    OP(serializeAttribute, (Id id, Name name, const T& value), form().writeValue(id, name, value, 0))
#define KELVO_ATTRIBUTE_WRITES_TEXT(OP, T) \
    KELVO_ATTRIBUTE_WRITES_SINGLE_TEXT(OP, T) \
    OP(serializeAttribute, (Id id, Name name, const std::vector<T>& values), form().writeList(id, name, values, 0))
#define KELVO_ATTRIBUTE_WRITES_BYTES(OP, T) \
    KELVO_ATTRIBUTE_WRITES_SINGLE_TEXT(OP, T) \
    OP(serializeAttribute, (Id id, Name name, const OMList<T>& values), form().writeList(id, name, values, 0)) \
    OP(serializeAttribute, (Id id, Name name, const std::vector<T>& values), form().writeList(id, name, values, 0))

// The reader's operations (no precision anywhere):
#define KELVO_ATTRIBUTE_READS_INTEGRAL(OP, T) \
    OP(unserializeAttribute, (Id id, Name name, T * value), form().readValue(id, name, value)) \
    OP(unserializeAttribute, (Id id, Name name, T * values, uint32_t count, const int* sepPlacement, char separator), \
       form().readArray(id, name, values, count, sepPlacement, separator)) \
    OP(unserializeAttribute, (Id id, Name name, OMList<T> * values), form().readList(id, name, values)) \
    OP(unserializeAttribute, (Id id, Name name, std::vector<T> * values), form().readList(id, name, values))
#define KELVO_ATTRIBUTE_READS_REAL(OP, T) KELVO_ATTRIBUTE_READS_INTEGRAL(OP, T)
#define KELVO_ATTRIBUTE_READS_ULONG(OP, T) \
    OP(unserializeAttributeULong, (Id id, Name name, T * value), readNarrowed<uint32_t>(id, name, value))
#define KELVO_ATTRIBUTE_READS_SINGLE_TEXT(OP, T) \
    OP(unserializeAttribute, (Id id, Name name, T * value), form().readValue(id, name, value))
#define KELVO_ATTRIBUTE_READS_TEXT(OP, T) \
    KELVO_ATTRIBUTE_READS_SINGLE_TEXT(OP, T) \
    OP(unserializeAttribute, (Id id, Name name, std::vector<T> * values), form().readList(id, name, values))
#define KELVO_ATTRIBUTE_READS_BYTES(OP, T) \
    KELVO_ATTRIBUTE_READS_SINGLE_TEXT(OP, T) \
    OP(unserializeAttribute, (Id id, Name name, OMList<T> * values), form().readList(id, name, values)) \
    OP(unserializeAttribute, (Id id, Name name, std::vector<T> * values), form().readList(id, name, values))

// The kind's name in messages ("" for a type outside the list).
template <typename T>
constexpr const char* attributeKindName()
{
#define KELVO_ATTRIBUTE_KIND_NAME_(Type, NAME, SHAPE) \
    if constexpr (std::is_same_v<T, Type>) \
        return NAME; \
    else
    KELVO_ATTRIBUTE_KINDS(KELVO_ATTRIBUTE_KIND_NAME_)
    return "";
#undef KELVO_ATTRIBUTE_KIND_NAME_
}
