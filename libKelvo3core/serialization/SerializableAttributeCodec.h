// SerializableAttributeCodec<M>: how an attribute member of type M meets the typed writer and reader
// operations, compares, and gets a generated value. Only the value kinds that the forms carry are accepted;
// any other member type stops the build with a message. Thread-safe (no state).
#pragma once

#include "base/VString.h"
#include "framework/OMList.h"
#include "framework/OMString.h"
#include "base/RhpBinary.h"
#include "serialization/SerializerForAttributes.h"
#include "serialization/UnserializerForAttributes.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

static_assert(sizeof(float) == 4 && sizeof(double) == 8, "the forms carry IEEE single and double values");
static_assert(sizeof(int) == 4, "int attributes are 4 bytes in every form");

namespace SerializableAttributeKinds {

template <typename T, typename... List>
constexpr bool isOneOf = (std::is_same_v<T, List> || ...);

// Scalars written and read by one typed operation each (char travels as the 8-bit signed kind).
template <typename T>
constexpr bool isScalar
    = isOneOf<T, bool, char, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, float, double>;
// Elements of fixed arrays, OMList and std::vector of fixed width.
template <typename T>
constexpr bool isFixedElement
    = isOneOf<T, bool, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, float, double>;
template <typename T>
constexpr bool isText = isOneOf<T, OMString, std::string, Veltrane::VString, RhpBinary>;

template <typename T>
struct IsOMList : std::false_type {
};
template <typename T>
struct IsOMList<OMList<T>> : std::true_type {
    typedef T Element;
};
template <typename T>
struct IsVector : std::false_type {
};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {
    typedef T Element;
};

template <typename M>
constexpr bool isContainer()
{
    if constexpr (IsOMList<M>::value) {
        typedef typename IsOMList<M>::Element E;
        return isFixedElement<E> || std::is_same_v<E, RhpBinary>;
    } else if constexpr (IsVector<M>::value) {
        typedef typename IsVector<M>::Element E;
        return isFixedElement<E> || isOneOf<E, RhpBinary, std::string, Veltrane::VString>;
    } else {
        return false;
    }
}

template <typename M>
constexpr bool isSupported = isScalar<M> || isText<M> || isContainer<M>();

// Float and double, and their OMList and vector forms, carry a precision for the text forms.
template <typename M>
constexpr bool takesPrecision
    = isOneOf<M, float, double, OMList<float>, OMList<double>, std::vector<float>, std::vector<double>>;

// Equal values; two NaN are equal.
template <typename T>
bool sameValue(const T& a, const T& b)
{
    if constexpr (std::is_floating_point_v<T>)
        return a == b || (a != a && b != b);
    else if constexpr (std::is_same_v<T, Veltrane::VString>)
        return a.compare(b) == 0;
    else
        return a == b;
}

template <typename C>
bool sameElements(const C& a, const C& b)
{
    auto ia = a.begin();
    auto ib = b.begin();
    for (; ia != a.end() && ib != b.end(); ++ia, ++ib) {
        if (!sameValue(*ia, *ib))
            return false;
    }
    return ia == a.end() && ib == b.end();
}

// A generated value of type T from a seed: integers from the seed, reals with one decimal, texts of letters
// and digits, byte buffers with a zero byte inside.
template <typename T>
T sampleValue(uint32_t seed)
{
    if constexpr (std::is_same_v<T, bool>) {
        return (seed & 1u) == 0;
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(seed % 1000u) + static_cast<T>(0.5);
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(seed * 37u + 11u);
    } else if constexpr (std::is_same_v<T, RhpBinary>) {
        const uint8_t bytes[] = {static_cast<uint8_t>(seed), 0x00, 0xFF, static_cast<uint8_t>(seed >> 8)};
        return RhpBinary(bytes, sizeof bytes);
    } else {
        const std::string text = "v" + std::to_string(seed) + " x";
        return T(text.c_str());
    }
}

template <typename C>
C sampleContainer(uint32_t seed)
{
    C values;
    typedef typename C::value_type E;
    for (uint32_t i = 0; i < 3; ++i) {
        if constexpr (IsOMList<C>::value)
            values.add(sampleValue<E>(seed + i));
        else
            values.push_back(sampleValue<E>(seed + i));
    }
    return values;
}

} // namespace SerializableAttributeKinds

template <typename M>
struct SerializableAttributeCodec {
    static_assert(SerializableAttributeKinds::isSupported<M>,
                  "attribute member type not carried by the serialisation forms: use bool, a fixed-width integer "
                  "(int8_t ... uint64_t), float, double, OMString, std::string, VString, RhpBinary, or an OMList / "
                  "std::vector of these; enumerations go through enumeration rows, fixed arrays through array rows");

    static bool write(SerializerForAttributes& s, uint32_t id, const char* name, const M& value, int precision)
    {
        if constexpr (std::is_same_v<M, char>)
            return s.serializeAttribute(id, name, static_cast<int8_t>(value));
        else if constexpr (SerializableAttributeKinds::takesPrecision<M>)
            return s.serializeAttribute(id, name, value, precision);
        else
            return s.serializeAttribute(id, name, value);
    }

    static bool read(UnserializerForAttributes& u, uint32_t id, const char* name, M& value)
    {
        if constexpr (std::is_same_v<M, char>) {
            int8_t narrow = static_cast<int8_t>(value);
            if (!u.unserializeAttribute(id, name, &narrow))
                return false;
            value = static_cast<char>(narrow);
            return true;
        } else {
            return u.unserializeAttribute(id, name, &value);
        }
    }

    static bool equal(const M& a, const M& b)
    {
        if constexpr (SerializableAttributeKinds::isContainer<M>())
            return SerializableAttributeKinds::sameElements(a, b);
        else
            return SerializableAttributeKinds::sameValue(a, b);
    }

    static M sample(uint32_t seed)
    {
        if constexpr (SerializableAttributeKinds::isContainer<M>())
            return SerializableAttributeKinds::sampleContainer<M>(seed);
        else
            return SerializableAttributeKinds::sampleValue<M>(seed);
    }
};

// The 4-byte "unsigned long" kind, held in an unsigned long or uint32_t member.
template <typename M>
struct SerializableULongCodec {
    static_assert(std::is_same_v<M, unsigned long> || std::is_same_v<M, uint32_t>,
                  "the 4-byte unsigned long kind is held in an unsigned long or uint32_t member");

    static bool write(SerializerForAttributes& s, uint32_t id, const char* name, const M& value, int)
    {
        return s.serializeAttributeULong(id, name, static_cast<unsigned long>(value));
    }
    static bool read(UnserializerForAttributes& u, uint32_t id, const char* name, M& value)
    {
        unsigned long wide = value;
        if (!u.unserializeAttributeULong(id, name, &wide))
            return false;
        value = static_cast<M>(wide);
        return true;
    }
    static bool equal(const M& a, const M& b) { return a == b; }
    static M sample(uint32_t seed) { return static_cast<M>(seed * 37u + 11u); }
};
