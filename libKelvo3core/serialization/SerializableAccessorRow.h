// SerializableAccessorRow<Owner, V>: an attribute whose stored value of type V is given by a function of the
// owner and taken back by another (a time written as its seconds, a date written as its text, a GUID written
// as its hexadecimal text). Reading hands the setter the stored value, or the preset when the value is not
// found: the preset is the default, or what a preset function gives for the owner at that point of the read.
// An optional sample function gives generated values that the setter accepts.
// Thread rule: immutable once the table is built.
#pragma once

#include "serialization/SerializableAttributeCodec.h"
#include "serialization/SerializableAttributeRow.h"

template <typename Owner, typename V>
class SerializableAccessorRow : public SerializableAttributeRow<Owner> {
public:
    typedef V (*Getter)(const Owner&);
    typedef void (*Setter)(Owner&, const V&);
    typedef V (*Preset)(const Owner&);
    typedef V (*Sample)(uint32_t seed);

    SerializableAccessorRow(uint32_t number, const char* name, Getter get, Setter set, const V& defaultValue,
                            int precision, Preset preset, Sample sample)
        : SerializableAttributeRow<Owner>(number, name),
          m_get(get),
          m_set(set),
          m_default(defaultValue),
          m_precision(precision),
          m_preset(preset),
          m_sample(sample)
    {
    }

    void write(const Owner& owner, SerializerForAttributes& s) const override
    {
        SerializableAttributeCodec<V>::write(s, this->getNumber(), this->getName(), m_get(owner), m_precision);
    }

    void read(Owner& owner, UnserializerForAttributes& u) const override
    {
        V value = m_preset != nullptr ? m_preset(owner) : m_default;
        SerializableAttributeCodec<V>::read(u, this->getNumber(), this->getName(), value);
        m_set(owner, value);
    }

    void reset(Owner& owner) const override { m_set(owner, m_default); }
    bool equal(const Owner& a, const Owner& b) const override
    {
        return SerializableAttributeCodec<V>::equal(m_get(a), m_get(b));
    }
    void copy(Owner& to, const Owner& from) const override { m_set(to, m_get(from)); }

    void fill(Owner& owner, uint32_t seed) const override
    {
        V value = m_sample != nullptr ? m_sample(seed) : SerializableAttributeCodec<V>::sample(seed);
        if (SerializableAttributeCodec<V>::equal(value, m_default))
            value = m_sample != nullptr ? m_sample(seed + 1) : SerializableAttributeCodec<V>::sample(seed + 1);
        m_set(owner, value);
    }

private:
    Getter m_get;
    Setter m_set;
    V m_default;
    int m_precision;
    Preset m_preset;
    Sample m_sample;
};
