// SerializableTableOps<Derived>: the type-free operations of one class declared with a table, registered with
// it (see SerializableTable.h). Thread rule: immutable, shared by all threads.
#pragma once

#include "serialization/Serializable.h"
#include "serialization/SerializableClassOps.h"

#include <type_traits>

template <typename Derived>
class SerializableTableOps : public SerializableClassOps {
public:
    bool equal(const Serializable& a, const Serializable& b, const SerializableTreeComparison& cmp) const override
    {
        const Derived* da = dynamic_cast<const Derived*>(&a);
        const Derived* db = dynamic_cast<const Derived*>(&b);
        return da != nullptr && db != nullptr && Derived::levelEqual(*da, *db, cmp);
    }
    void copy(Serializable& to, const Serializable& from, SerializableTreeCopy& copy) const override
    {
        Derived* dt = dynamic_cast<Derived*>(&to);
        const Derived* df = dynamic_cast<const Derived*>(&from);
        if (dt != nullptr && df != nullptr)
            Derived::levelCopy(*dt, *df, copy);
    }
    void copyLinks(Serializable& to, const Serializable& from, const SerializableTreeCopy& copy) const override
    {
        Derived* dt = dynamic_cast<Derived*>(&to);
        const Derived* df = dynamic_cast<const Derived*>(&from);
        if (dt != nullptr && df != nullptr)
            Derived::levelCopyLinks(*dt, *df, copy);
    }
    void fill(Serializable& object, uint32_t seed, int depth) const override
    {
        if (Derived* d = dynamic_cast<Derived*>(&object))
            Derived::levelFill(*d, seed, depth);
    }
    void fillLinks(Serializable& object, const std::vector<Serializable*>& candidates, uint32_t seed) const override
    {
        if (Derived* d = dynamic_cast<Derived*>(&object))
            Derived::levelFillLinks(*d, candidates, seed);
    }
    bool check() const override { return Derived::checkTable(); }

    bool sameValue(const Serializable& a, const Serializable& b) const override
    {
        const Derived* da = dynamic_cast<const Derived*>(&a);
        const Derived* db = dynamic_cast<const Derived*>(&b);
        return da != nullptr && db != nullptr && *da == *db;
    }
    void assign(Serializable& to, const Serializable& from) const override
    {
        Derived* dt = dynamic_cast<Derived*>(&to);
        const Derived* df = dynamic_cast<const Derived*>(&from);
        if (dt == nullptr || df == nullptr)
            return;
        if constexpr (std::is_copy_assignable_v<Derived>)
            *dt = *df;
        else
            dt->copyFrom(*df);
    }
    uint32_t attributeCount() const override { return Derived::levelAttributeCount(); }
    AttributeInfo changeAttribute(Serializable& object, uint32_t index, uint32_t seed) const override
    {
        AttributeInfo info;
        if (Derived* d = dynamic_cast<Derived*>(&object))
            Derived::levelChangeAttribute(*d, index, seed, info);
        return info;
    }
};
