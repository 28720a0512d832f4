// SerializableLinkAdderRow<Owner, C>: links held in a container of non-owning pointers (OMList<T*>,
// std::vector<T*>, or the values of an OMMap<K, T*> or std::map<K, T*>), written in container order and
// changed only through the owner's operations: an adder for each target read, copied or generated, and a
// clearer that empties the container. Keyed containers take their key from the target inside the adder. A copy
// holds the copies of the targets copied with it (the targets' links back hold one owner only).
// Thread rule: immutable once built.
#pragma once

#include "serialization/Serializable.h"
#include "serialization/SerializableContainerAccess.h"
#include "serialization/SerializableLinkRow.h"

#include <vector>

template <typename Owner, typename C>
class SerializableLinkAdderRow : public SerializableLinkRow<Owner> {
    typedef typename SerializableContainerAccess::LinkTargets<C>::Element T;

public:
    typedef void (Owner::*Adder)(T*);
    typedef void (Owner::*Clearer)();

    SerializableLinkAdderRow(const char* name, C Owner::*member, Adder adder, Clearer clearer)
        : SerializableLinkRow<Owner>(name), m_member(member), m_adder(adder), m_clearer(clearer)
    {
    }

    void write(const Owner& owner, SerializerForLinks& s) const override
    {
        std::vector<const Serializable*>& list = s.linkTargets();
        addTargets(owner, list);
        s.serializeRowLinkList(this->getName(), list);
    }

    bool set(Owner& owner, unsigned, Serializable* target) const override
    {
        T* typed = dynamic_cast<T*>(target);
        if (typed == nullptr)
            return false;
        (owner.*m_adder)(typed);
        return true;
    }

    void reset(Owner& owner) const override { (owner.*m_clearer)(); }

    bool equal(const Owner& a, const Owner& b, const SerializableTreeComparison& cmp) const override
    {
        const std::vector<const Serializable*> left = targets(a);
        const std::vector<const Serializable*> right = targets(b);
        if (left.size() != right.size())
            return false;
        for (std::size_t i = 0; i < left.size(); ++i) {
            if (!cmp.sameTarget(left[i], right[i]))
                return false;
        }
        return true;
    }

    void copyLinks(Owner& to, const Owner& from, const SerializableTreeCopy& copy) const override
    {
        (to.*m_clearer)();
        for (const Serializable* target : targets(from)) {
            T* source = const_cast<T*>(static_cast<const T*>(target));
            if (T* copied = this->copiedTarget(source, copy))
                (to.*m_adder)(copied);
        }
    }

    void fill(Owner& owner, const std::vector<Serializable*>& candidates, uint32_t seed) const override
    {
        (owner.*m_clearer)();
        const std::vector<T*> found = this->template targetsOfClass<T>(candidates);
        for (std::size_t i = 0; i < 2 && i < found.size(); ++i)
            (owner.*m_adder)(found[(seed + i) % found.size()]);
    }

private:
    std::vector<const Serializable*> targets(const Owner& owner) const
    {
        std::vector<const Serializable*> result;
        addTargets(owner, result);
        return result;
    }
    void addTargets(const Owner& owner, std::vector<const Serializable*>& result) const
    {
        for (const auto& entry : owner.*m_member) {
            if (const T* target = SerializableContainerAccess::LinkTargets<C>::targetOf(entry))
                result.push_back(target);
        }
    }

    C Owner::*m_member;
    Adder m_adder;
    Clearer m_clearer;
};
