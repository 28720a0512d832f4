// CurveEvolutiveIdRow<Owner>: the unit id supplied by the producer, a signed 32-bit integer that, when the
// stored form lacks it, reads as the unit id read just before it. Thread rule: immutable once the table is
// built.
#pragma once

#include "serialization/SerializableAttributeRow.h"

template <typename Owner>
class CurveEvolutiveIdRow : public SerializableAttributeRow<Owner> {
public:
    CurveEvolutiveIdRow(uint32_t number, const char* name, int32_t Owner::*member, uint32_t Owner::*unitId,
                        int32_t defaultValue)
        : SerializableAttributeRow<Owner>(number, name), m_member(member), m_unitId(unitId), m_default(defaultValue)
    {
    }

    void write(const Owner& owner, SerializerForAttributes& s) const override
    {
        s.serializeAttribute(this->getNumber(), this->getName(), owner.*m_member);
    }
    void read(Owner& owner, UnserializerForAttributes& u) const override
    {
        owner.*m_member = static_cast<int32_t>(owner.*m_unitId);
        u.unserializeAttribute(this->getNumber(), this->getName(), &(owner.*m_member));
    }
    void reset(Owner& owner) const override { owner.*m_member = m_default; }
    bool equal(const Owner& a, const Owner& b) const override { return a.*m_member == b.*m_member; }
    void copy(Owner& to, const Owner& from) const override { to.*m_member = from.*m_member; }
    void fill(Owner& owner, uint32_t seed) const override
    {
        owner.*m_member = static_cast<int32_t>(seed * 37u + 11u);
        if (owner.*m_member == m_default)
            owner.*m_member = static_cast<int32_t>(seed);
    }

private:
    int32_t Owner::*m_member;
    uint32_t Owner::*m_unitId;
    int32_t m_default;
};
