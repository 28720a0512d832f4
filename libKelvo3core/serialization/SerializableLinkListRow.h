// SerializableLinkListRow<Owner, C>: links held in a list of non-owning pointers (OMList<T*> or
// std::vector<T*>); read targets are appended in the order of the data. Thread rule: immutable once built.
#pragma once

#include "serialization/Serializable.h"
#include "serialization/SerializableContainerAccess.h"
#include "serialization/SerializableLinkRow.h"

template <typename Owner, typename C>
class SerializableLinkListRow : public SerializableLinkRow<Owner> {
    typedef typename SerializableContainerAccess::PointerList<C>::Element T;

public:
    SerializableLinkListRow(const char* name, C Owner::*member) : SerializableLinkRow<Owner>(name), m_member(member) {}

    void write(const Owner& owner, SerializerForLinks& s) const override
    {
        std::vector<const Serializable*>& targets = s.linkTargets();
        for (const T* target : owner.*m_member) {
            if (target != nullptr)
                targets.push_back(target);
        }
        s.serializeRowLinkList(this->getName(), targets);
    }

    bool set(Owner& owner, unsigned, Serializable* target) const override
    {
        T* typed = dynamic_cast<T*>(target);
        if (typed == nullptr)
            return false;
        SerializableContainerAccess::append(owner.*m_member, typed);
        return true;
    }

    void reset(Owner& owner) const override { SerializableContainerAccess::clear(owner.*m_member); }

    bool equal(const Owner& a, const Owner& b, const SerializableTreeComparison& cmp) const override
    {
        const C& left = a.*m_member;
        const C& right = b.*m_member;
        if (SerializableContainerAccess::count(left) != SerializableContainerAccess::count(right))
            return false;
        auto r = right.begin();
        for (auto l = left.begin(); l != left.end(); ++l, ++r) {
            if (!cmp.sameTarget(*l, *r))
                return false;
        }
        return true;
    }

    void copyLinks(Owner& to, const Owner& from, const SerializableTreeCopy& copy) const override
    {
        reset(to);
        for (T* target : from.*m_member)
            SerializableContainerAccess::append(to.*m_member, this->mapped(target, copy));
    }

    void fill(Owner& owner, const std::vector<Serializable*>& candidates, uint32_t seed) const override
    {
        reset(owner);
        const std::vector<T*> targets = this->template targetsOfClass<T>(candidates);
        for (std::size_t i = 0; i < 2 && i < targets.size(); ++i)
            SerializableContainerAccess::append(owner.*m_member, targets[(seed + i) % targets.size()]);
    }

private:
    C Owner::*m_member;
};
