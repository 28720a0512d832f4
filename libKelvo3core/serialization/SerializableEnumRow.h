// SerializableEnumRow<Owner, E>: an enumeration attribute, stored as a 32-bit int, accepted on reading only
// within [first, last]. Thread rule: immutable once the table is built.
#pragma once

#include "serialization/SerializableAttributeRow.h"

#include <type_traits>
#include <typeinfo>

template <typename Owner, typename E>
class SerializableEnumRow : public SerializableAttributeRow<Owner> {
    static_assert(std::is_enum_v<E>, "an enumeration row holds an enumeration member");
    static_assert(sizeof(E) <= 4, "enumerations travel as 32-bit ints");

public:
    SerializableEnumRow(uint32_t number, const char* name, E Owner::*member, E defaultValue, E first, E last)
        : SerializableAttributeRow<Owner>(number, name),
          m_member(member),
          m_default(defaultValue),
          m_first(static_cast<int32_t>(first)),
          m_last(static_cast<int32_t>(last))
    {
    }

    void write(const Owner& owner, SerializerForAttributes& s) const override
    {
        s.serializeAttribute(this->getNumber(), this->getName(), static_cast<int32_t>(owner.*m_member));
    }

    void read(Owner& owner, UnserializerForAttributes& u) const override
    {
        int32_t value = static_cast<int32_t>(owner.*m_member);
        if (!u.unserializeAttribute(this->getNumber(), this->getName(), &value))
            return;
        if (value < m_first || value > m_last) {
            this->logRefused(owner, OMString::format("%d", value));
            owner.*m_member = m_default;
            return;
        }
        owner.*m_member = static_cast<E>(value);
    }

    // Plain, kept only within [first, last].
    bool describePlain(SerializablePlainAttribute& plain) const override
    {
        if (typeid(*this) != typeid(SerializableEnumRow))
            return false;
        this->template describeMember<E, int32_t>(plain, m_member, m_default);
        plain.checked = true;
        plain.lo = m_first;
        plain.hi = m_last;
        return true;
    }

    void reset(Owner& owner) const override { owner.*m_member = m_default; }
    bool equal(const Owner& a, const Owner& b) const override { return a.*m_member == b.*m_member; }
    void copy(Owner& to, const Owner& from) const override { to.*m_member = from.*m_member; }

    void fill(Owner& owner, uint32_t seed) const override
    {
        const int64_t span = static_cast<int64_t>(m_last) - m_first + 1;
        int64_t value = m_first + static_cast<int64_t>(seed % static_cast<uint64_t>(span));
        if (value == static_cast<int64_t>(m_default) && span > 1)
            value = value == m_last ? m_first : value + 1;
        owner.*m_member = static_cast<E>(value);
    }

private:
    E Owner::*m_member;
    E m_default;
    int32_t m_first;
    int32_t m_last;
};
