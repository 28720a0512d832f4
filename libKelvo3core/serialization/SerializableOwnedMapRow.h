// SerializableOwnedMapRow<Owner, M>: composed objects held in a map of owning pointers (OMMap<K, T*> or
// std::map<K, T*>) keyed by a member of the object; written in key order. A read entry whose key is already
// present is refused (the reader deletes it). With a creator, a copy makes each element through the owner's
// creator under its key (a key the creator refuses is not copied), and generated elements are made through it
// under the keys 1 and 2. Thread rule: immutable once built.
#pragma once

#include "serialization/SerializableCompositionRow.h"
#include "serialization/SerializableContainerAccess.h"

#include <vector>

template <typename Owner, typename M>
class SerializableOwnedMapRow : public SerializableCompositionRow<Owner> {
    typedef typename SerializableContainerAccess::PointerMap<M>::Key K;
    typedef typename SerializableContainerAccess::PointerMap<M>::Element T;

public:
    typedef T* (Owner::*Creator)(K);

    SerializableOwnedMapRow(const char* name, M Owner::*member, K T::*key, Creator creator = nullptr)
        : SerializableCompositionRow<Owner>(name), m_member(member), m_key(key), m_creator(creator)
    {
    }

    void write(const Owner& owner, SerializerForCompositions& s) const override
    {
        std::vector<const Serializable*>& objects = s.listOfDepth();
        for (const auto& entry : owner.*m_member) {
            if (entry.second != nullptr)
                objects.push_back(entry.second);
        }
        s.serializeRowListOfDepth(this->getName(), objects);
    }

    Serializable* create(Owner&, const OMString& className, unsigned, bool& toBeFilled) const override
    {
        T* object = SerializableTreeOperations::createAs<T>(className);
        toBeFilled = object != nullptr;
        return object;
    }

    bool fillMap(Owner& owner, Serializable* object) const override { return take(owner, dynamic_cast<T*>(object)); }

    void reset(Owner& owner) const override
    {
        for (auto& entry : owner.*m_member)
            delete entry.second;
        SerializableContainerAccess::clear(owner.*m_member);
    }

    bool equal(const Owner& a, const Owner& b, const SerializableTreeComparison& cmp) const override
    {
        const M& left = a.*m_member;
        const M& right = b.*m_member;
        if (SerializableContainerAccess::count(left) != SerializableContainerAccess::count(right))
            return false;
        auto r = right.begin();
        for (auto l = left.begin(); l != left.end(); ++l, ++r) {
            if (!(l->first == r->first) || !SerializableTreeOperations::objectsEqual(l->second, r->second, cmp))
                return false;
        }
        return true;
    }

    void copy(Owner& to, const Owner& from, SerializableTreeCopy& copy) const override
    {
        reset(to);
        for (const auto& entry : from.*m_member) {
            if (m_creator != nullptr) {
                if (T* made = entry.second != nullptr ? (to.*m_creator)(entry.first) : nullptr)
                    SerializableTreeOperations::copyObject(*made, *entry.second, copy);
                continue;
            }
            T* clone = SerializableTreeOperations::cloneAs<T>(entry.second, copy);
            if (clone != nullptr)
                SerializableContainerAccess::insert(to.*m_member, entry.first, clone);
        }
    }

    void fill(Owner& owner, uint32_t seed, int depth) const override
    {
        if (depth >= SerializableTreeOperations::kMaxFillDepth)
            return;
        reset(owner);
        for (uint32_t i = 0; i < 2; ++i) {
            if (m_creator != nullptr) {
                const K key = static_cast<K>(i + 1);
                if (T* made = (owner.*m_creator)(key)) {
                    SerializableTreeOperations::fillObject(*made, seed + i, depth + 1);
                    made->*m_key = key;
                }
                continue;
            }
            T* object = SerializableTreeOperations::createSample<T>(seed + i, depth + 1);
            if (object != nullptr && !take(owner, object))
                delete object;
        }
    }

private:
    // Takes the object into the map under its key; false when it is null or the key is taken (in a map that
    // keeps one entry per key).
    bool take(Owner& owner, T* object) const
    {
        if (object == nullptr
            || (!SerializableContainerAccess::KeepsEqualKeys<M>::value
                && SerializableContainerAccess::contains(owner.*m_member, object->*m_key)))
            return false;
        SerializableContainerAccess::insert(owner.*m_member, object->*m_key, object);
        return true;
    }

    M Owner::*m_member;
    K T::*m_key;
    Creator m_creator;
};
