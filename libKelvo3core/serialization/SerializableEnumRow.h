// SerializableEnumRow<E>: an enumeration attribute at a fixed place of its object, stored as a 32-bit int,
// accepted on reading only within [first, last] (a value outside keeps the default, with the class's reading
// error); one row class serves every class with a member of that enumeration.
// Thread rule: immutable once the table is built.
#pragma once

#include "framework/OMString.h"
#include "serialization/SerializableAttributeRowBase.h"
#include "serialization/SerializerForAttributes.h"
#include "serialization/UnserializerForAttributes.h"

#include <type_traits>
#include <typeinfo>

template <typename E>
class SerializableEnumRow : public SerializableAttributeRowBase {
    static_assert(std::is_enum_v<E>, "an enumeration row holds an enumeration member");
    static_assert(sizeof(E) <= 4, "enumerations travel as 32-bit ints");

public:
    // The reading error of a stored value outside [first, last], for the owner at owner.
    typedef void (*Refused)(const void* owner, const char* name, const OMString& valueText);

    SerializableEnumRow(uint32_t number, const char* name, uint32_t offset, E defaultValue, E first, E last,
                        Refused refused)
        : SerializableAttributeRowBase(number, name),
          m_offset(offset),
          m_default(defaultValue),
          m_first(static_cast<int32_t>(first)),
          m_last(static_cast<int32_t>(last)),
          m_refused(refused)
    {
    }

    void writeAt(const void* owner, SerializerForAttributes& s) const override
    {
        s.serializeAttribute(getNumber(), getName(), static_cast<int32_t>(memberAt<E>(owner, m_offset)));
    }

    void readAt(void* owner, UnserializerForAttributes& u) const override
    {
        E& held = memberAt<E>(owner, m_offset);
        int32_t value = static_cast<int32_t>(held);
        if (!u.unserializeAttribute(getNumber(), getName(), &value))
            return;
        if (value < m_first || value > m_last) {
            m_refused(owner, getName(), OMString::format("%d", value));
            held = m_default;
            return;
        }
        held = static_cast<E>(value);
    }

    // Plain, kept only within [first, last].
    bool describePlain(SerializablePlainAttribute& plain) const override
    {
        if (typeid(*this) != typeid(SerializableEnumRow))
            return false;
        describeValue<E, int32_t>(plain, m_offset, m_default);
        plain.checked = true;
        plain.lo = m_first;
        plain.hi = m_last;
        return true;
    }

    void resetAt(void* owner) const override { memberAt<E>(owner, m_offset) = m_default; }
    bool equalAt(const void* a, const void* b, double) const override
    {
        return memberAt<E>(a, m_offset) == memberAt<E>(b, m_offset);
    }
    void copyAt(void* to, const void* from) const override { memberAt<E>(to, m_offset) = memberAt<E>(from, m_offset); }

    void fillAt(void* owner, uint32_t seed) const override
    {
        const int64_t span = static_cast<int64_t>(m_last) - m_first + 1;
        int64_t value = m_first + static_cast<int64_t>(seed % static_cast<uint64_t>(span));
        if (value == static_cast<int64_t>(m_default) && span > 1)
            value = value == m_last ? m_first : value + 1;
        memberAt<E>(owner, m_offset) = static_cast<E>(value);
    }

private:
    uint32_t m_offset;
    E m_default;
    int32_t m_first;
    int32_t m_last;
    Refused m_refused;
};
