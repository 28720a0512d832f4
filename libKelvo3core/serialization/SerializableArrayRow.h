// SerializableArrayRow<Owner, T, N>: an attribute held in a fixed array T member[N], every element reset to
// one fill value; the text forms place the separator character before each element (placement 1), after
// each element (0) or nowhere (other values). Thread rule: immutable once the table is built.
#pragma once

#include "serialization/SerializableAttributeCodec.h"
#include "serialization/SerializableAttributeRow.h"

#include <algorithm>
#include <cstddef>
#include <memory>

template <typename Owner, typename T, std::size_t N>
class SerializableArrayRow : public SerializableAttributeRow<Owner> {
    static_assert(SerializableAttributeKinds::isFixedElement<T> || std::is_same_v<T, char>,
                  "array elements are bool, char, fixed-width integers, float or double");
    // The element type as the typed operations see it (char as the 8-bit signed kind).
    typedef std::conditional_t<std::is_same_v<T, char>, int8_t, T> Kind;

public:
    SerializableArrayRow(uint32_t number, const char* name, T (Owner::*member)[N], const T& fill, int precision,
                         int sepPlacement, char separator)
        : SerializableAttributeRow<Owner>(number, name),
          m_member(member),
          m_fill(fill),
          m_precision(precision),
          m_sepPlacement(sepPlacement),
          m_separator(separator)
    {
    }

    void write(const Owner& owner, SerializerForAttributes& s) const override
    {
        const Kind* values = reinterpret_cast<const Kind*>(owner.*m_member);
        if constexpr (std::is_floating_point_v<T>)
            s.serializeAttribute(this->getNumber(), this->getName(), values, static_cast<uint32_t>(N), m_precision,
                                 &m_sepPlacement, m_separator);
        else
            s.serializeAttribute(this->getNumber(), this->getName(), values, static_cast<uint32_t>(N), &m_sepPlacement,
                                 m_separator);
    }

    void read(Owner& owner, UnserializerForAttributes& u) const override
    {
        // Read into a copy: a refused value leaves the member whole.
        std::unique_ptr<T[]> values(new T[N]);
        std::copy(owner.*m_member, owner.*m_member + N, values.get());
        if (u.unserializeAttribute(this->getNumber(), this->getName(), reinterpret_cast<Kind*>(values.get()),
                                   static_cast<uint32_t>(N), &m_sepPlacement, m_separator))
            std::copy(values.get(), values.get() + N, owner.*m_member);
    }

    void reset(Owner& owner) const override { std::fill(owner.*m_member, owner.*m_member + N, m_fill); }

    bool equal(const Owner& a, const Owner& b) const override
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (!SerializableAttributeKinds::sameValue((a.*m_member)[i], (b.*m_member)[i]))
                return false;
        }
        return true;
    }

    void copy(Owner& to, const Owner& from) const override
    {
        std::copy(from.*m_member, from.*m_member + N, to.*m_member);
    }

    void fill(Owner& owner, uint32_t seed) const override
    {
        for (std::size_t i = 0; i < N; ++i) {
            T value = static_cast<T>(SerializableAttributeKinds::sampleValue<Kind>(seed + static_cast<uint32_t>(i)));
            if (SerializableAttributeKinds::sameValue(value, m_fill))
                value = static_cast<T>(
                    SerializableAttributeKinds::sampleValue<Kind>(seed + static_cast<uint32_t>(i) + 1));
            (owner.*m_member)[i] = value;
        }
    }

private:
    T (Owner::*m_member)[N];
    T m_fill;
    int m_precision;
    int m_sepPlacement;
    char m_separator;
};
