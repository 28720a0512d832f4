// SerializableArrayRow<T, N>: an attribute held in a fixed array T member[N] at a fixed place of its object,
// every element reset to one fill value; the text forms place the separator character before each element
// (placement 1), after each element (0) or nowhere (other values). One row class serves every class with such
// an array. Thread rule: immutable once the table is built.
#pragma once

#include "serialization/SerializableAttributeCodec.h"
#include "serialization/SerializableAttributeRowBase.h"
#include "serialization/SerializerForAttributes.h"
#include "serialization/UnserializerForAttributes.h"

#include <algorithm>
#include <cstddef>
#include <memory>

template <typename T, std::size_t N>
class SerializableArrayRow : public SerializableAttributeRowBase {
    static_assert(SerializableAttributeKinds::isFixedElement<T> || std::is_same_v<T, char>,
                  "array elements are bool, char, fixed-width integers, float or double");
    // The element type as the typed operations see it (char as the 8-bit signed kind).
    typedef std::conditional_t<std::is_same_v<T, char>, int8_t, T> Kind;

public:
    // offset: the array's place in the table's class.
    SerializableArrayRow(uint32_t number, const char* name, uint32_t offset, const T& fill, int precision,
                         int sepPlacement, char separator)
        : SerializableAttributeRowBase(number, name),
          m_offset(offset),
          m_fill(fill),
          m_precision(precision),
          m_sepPlacement(sepPlacement),
          m_separator(separator)
    {
    }

    void writeAt(const void* owner, SerializerForAttributes& s) const override
    {
        const Kind* values = reinterpret_cast<const Kind*>(elements(owner));
        if constexpr (std::is_floating_point_v<T>)
            s.serializeAttribute(this->getNumber(), this->getName(), values, static_cast<uint32_t>(N), m_precision,
                                 &m_sepPlacement, m_separator);
        else
            s.serializeAttribute(this->getNumber(), this->getName(), values, static_cast<uint32_t>(N), &m_sepPlacement,
                                 m_separator);
    }

    void readAt(void* owner, UnserializerForAttributes& u) const override
    {
        // Read into a copy: a refused value leaves the member whole.
        T* held = elements(owner);
        std::unique_ptr<T[]> values(new T[N]);
        std::copy(held, held + N, values.get());
        if (u.unserializeAttribute(this->getNumber(), this->getName(), reinterpret_cast<Kind*>(values.get()),
                                   static_cast<uint32_t>(N), &m_sepPlacement, m_separator))
            std::copy(values.get(), values.get() + N, held);
    }

    void resetAt(void* owner) const override { std::fill(elements(owner), elements(owner) + N, m_fill); }

    bool equalAt(const void* a, const void* b, double) const override
    {
        const T* l = elements(a);
        const T* r = elements(b);
        for (std::size_t i = 0; i < N; ++i) {
            if (!SerializableAttributeKinds::sameValue(l[i], r[i]))
                return false;
        }
        return true;
    }

    void copyAt(void* to, const void* from) const override
    {
        std::copy(elements(from), elements(from) + N, elements(to));
    }

    void fillAt(void* owner, uint32_t seed) const override
    {
        T* held = elements(owner);
        for (std::size_t i = 0; i < N; ++i) {
            T value = static_cast<T>(SerializableAttributeKinds::sampleValue<Kind>(seed + static_cast<uint32_t>(i)));
            if (SerializableAttributeKinds::sameValue(value, m_fill))
                value = static_cast<T>(
                    SerializableAttributeKinds::sampleValue<Kind>(seed + static_cast<uint32_t>(i) + 1));
            held[i] = value;
        }
    }

private:
    T* elements(void* owner) const { return memberAt<T[N]>(owner, m_offset); }
    const T* elements(const void* owner) const { return memberAt<T[N]>(owner, m_offset); }

    uint32_t m_offset;
    T m_fill;
    int m_precision;
    int m_sepPlacement;
    char m_separator;
};
