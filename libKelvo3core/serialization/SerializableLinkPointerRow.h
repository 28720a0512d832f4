// SerializableLinkPointerRow<Owner, T>: a link held in a non-owning T* member. Thread rule: immutable once built.
#pragma once

#include "serialization/Serializable.h"
#include "serialization/SerializableLinkRow.h"

// Works through a member pointer, so the row itself holds no state of any owner. set, reset,
// copyLinks and fill assign the member directly and tell the target nothing.
// SerializableLinkSetterRow overrides these four to go through the owner's setter, and inherits
// write and equal.
template <typename Owner, typename T>
class SerializableLinkPointerRow : public SerializableLinkRow<Owner> {
public:
    SerializableLinkPointerRow(const char* name, T* Owner::*member) : SerializableLinkRow<Owner>(name), m_member(member)
    {
    }

    void write(const Owner& owner, SerializerForLinks& s) const override
    {
        s.serializeRowLink(this->getName(), static_cast<const Serializable*>(owner.*m_member));
    }

    bool set(Owner& owner, unsigned index, Serializable* target) const override
    {
        T* typed = dynamic_cast<T*>(target);
        // A single pointer has only index 0, and a null target fails here too; a refused call
        // leaves the old link in place.
        if (index != 0 || typed == nullptr)
            return false;
        owner.*m_member = typed;
        return true;
    }

    void reset(Owner& owner) const override { owner.*m_member = nullptr; }

    bool equal(const Owner& a, const Owner& b, const SerializableTreeComparison& cmp) const override
    {
        return cmp.sameTarget(a.*m_member, b.*m_member);
    }

    void copyLinks(Owner& to, const Owner& from, const SerializableTreeCopy& copy) const override
    {
        to.*m_member = this->mapped(from.*m_member, copy);
    }

    void fill(Owner& owner, const std::vector<Serializable*>& candidates, uint32_t seed) const override
    {
        const std::vector<T*> targets = this->template targetsOfClass<T>(candidates);
        // The empty test also keeps the modulo from dividing by zero. With 3 targets, seed 7 picks
        // targets[1].
        owner.*m_member = targets.empty() ? nullptr : targets[seed % targets.size()];
    }

protected:
    T* Owner::*m_member;
};
