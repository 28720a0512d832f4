// DerivedAttributeRow<Owner, V>: a stored attribute whose value derives from other attributes of the owner
// (an older integer form of a value, a value computed for other readers). Written from a function of the
// owner; when read and present, handed to a setter (none: the stored value is read and dropped). It holds
// nothing of its own, so reset, comparison, copy and generation leave it to the rows it derives from.
// Thread rule: immutable once the table is built.
#pragma once

#include "serialization/SerializableAttributeCodec.h"
#include "serialization/SerializableAttributeRow.h"

template <typename Owner, typename V>
class DerivedAttributeRow : public SerializableAttributeRow<Owner> {
public:
    typedef V (*Getter)(const Owner&);
    typedef void (*Setter)(Owner&, const V&);

    DerivedAttributeRow(uint32_t number, const char* name, Getter get, Setter set)
        : SerializableAttributeRow<Owner>(number, name), m_get(get), m_set(set)
    {
    }

    void write(const Owner& owner, SerializerForAttributes& s) const override
    {
        SerializableAttributeCodec<V>::write(s, this->getNumber(), this->getName(), m_get(owner), -1);
    }
    void read(Owner& owner, UnserializerForAttributes& u) const override
    {
        V value{};
        if (u.unserializeAttribute(this->getNumber(), this->getName(), &value) && m_set != nullptr)
            m_set(owner, value);
    }
    void reset(Owner&) const override {}
    bool equal(const Owner&, const Owner&) const override { return true; }
    void copy(Owner&, const Owner&) const override {}
    void fill(Owner&, uint32_t) const override {}

private:
    Getter m_get;
    Setter m_set;
};
