// SerializableLinkMapRow<Owner, K, T, Opposite, KM>: links held in a SerializableLinkMap member, written in key
// order and filed, when read, copied or generated, under the key member of their target (converted to K), so
// both ends stay consistent. A copy holds the copies of the targets copied with it (a target's end holds one
// owner only). Thread rule: immutable once built.
#pragma once

#include "serialization/Serializable.h"
#include "serialization/SerializableLinkMap.h"
#include "serialization/SerializableLinkRow.h"

#include <vector>

template <typename Owner, typename K, typename T, SerializableLinkEnd<T, Owner> T::*Opposite, typename KM>
class SerializableLinkMapRow : public SerializableLinkRow<Owner> {
public:
    typedef SerializableLinkMap<Owner, K, T, Opposite> Map;

    SerializableLinkMapRow(const char* name, Map Owner::*member, KM T::*key)
        : SerializableLinkRow<Owner>(name), m_member(member), m_key(key)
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
        file(owner, typed);
        return true;
    }

    void reset(Owner& owner) const override { (owner.*m_member).clear(); }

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
        (to.*m_member).clear();
        for (const auto& entry : (from.*m_member).targets()) {
            if (T* copied = this->copiedTarget(entry.second, copy))
                file(to, copied);
        }
    }

    void fill(Owner& owner, const std::vector<Serializable*>& candidates, uint32_t seed) const override
    {
        (owner.*m_member).clear();
        const std::vector<T*> found = this->template targetsOfClass<T>(candidates);
        for (std::size_t i = 0; i < 2 && i < found.size(); ++i)
            file(owner, found[(seed + i) % found.size()]);
    }

private:
    void file(Owner& owner, T* target) const { (owner.*m_member).set(static_cast<K>(target->*m_key), target); }

    std::vector<const Serializable*> targets(const Owner& owner) const
    {
        std::vector<const Serializable*> result;
        addTargets(owner, result);
        return result;
    }
    void addTargets(const Owner& owner, std::vector<const Serializable*>& result) const
    {
        for (const auto& entry : (owner.*m_member).targets())
            result.push_back(entry.second);
    }

    Map Owner::*m_member;
    KM T::*m_key;
};
