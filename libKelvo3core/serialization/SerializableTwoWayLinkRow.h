// SerializableTwoWayLinkRow<Owner, T, Opposite>: a link held in a SerializableTwoWayLink member, so reading,
// resetting, copying and generating it keep both ends consistent. Written and compared as a plain link. A copy
// takes the link only when its target was copied with it; otherwise the copy keeps the link it had, as the
// target's end can hold one partner only. Thread rule: immutable once built.
#pragma once

#include "serialization/Serializable.h"
#include "serialization/SerializableLinkEnd.h"
#include "serialization/SerializableLinkRow.h"

template <typename Owner, typename T, SerializableLinkEnd<T, Owner> T::*Opposite>
class SerializableTwoWayLinkRow : public SerializableLinkRow<Owner> {
public:
    typedef SerializableTwoWayLink<Owner, T, Opposite> Link;

    SerializableTwoWayLinkRow(const char* name, Link Owner::*member)
        : SerializableLinkRow<Owner>(name), m_member(member)
    {
    }

    void write(const Owner& owner, SerializerForLinks& s) const override
    {
        s.serializeRowLink(this->getName(), static_cast<const Serializable*>((owner.*m_member).get()));
    }

    bool set(Owner& owner, unsigned index, Serializable* target) const override
    {
        T* typed = dynamic_cast<T*>(target);
        if (index != 0 || typed == nullptr)
            return false;
        (owner.*m_member).set(typed);
        return true;
    }

    void reset(Owner& owner) const override { (owner.*m_member).unlink(); }

    bool equal(const Owner& a, const Owner& b, const SerializableTreeComparison& cmp) const override
    {
        return cmp.sameTarget((a.*m_member).get(), (b.*m_member).get());
    }

    void copyLinks(Owner& to, const Owner& from, const SerializableTreeCopy& copy) const override
    {
        if (T* target = this->copiedTarget((from.*m_member).get(), copy))
            (to.*m_member).set(target);
    }

    void fill(Owner& owner, const std::vector<Serializable*>& candidates, uint32_t seed) const override
    {
        const std::vector<T*> targets = this->template targetsOfClass<T>(candidates);
        (owner.*m_member).set(targets.empty() ? nullptr : targets[seed % targets.size()]);
    }

private:
    Link Owner::*m_member;
};
