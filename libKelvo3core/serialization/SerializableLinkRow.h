// SerializableLinkRow<Owner>: one link of a class table: references to objects composed elsewhere in the same
// tree, written as link ids and set after the whole tree is read. Thread rule: immutable once built.
#pragma once

#include "serialization/SerializableLinkRowBase.h"
#include "serialization/SerializableTreeComparison.h"
#include "serialization/SerializableTreeCopy.h"
#include "serialization/SerializerForLinks.h"

#include <cstdint>
#include <cstring>
#include <vector>

class Serializable;

template <typename Owner>
class SerializableLinkRow : public SerializableLinkRowBase {
public:
    explicit SerializableLinkRow(const char* name) : SerializableLinkRowBase(name) {}
    ~SerializableLinkRow() override = default;
    SerializableLinkRow(const SerializableLinkRow&) = delete;
    SerializableLinkRow& operator=(const SerializableLinkRow&) = delete;

    virtual void write(const Owner& owner, SerializerForLinks& s) const = 0;
    // Sets the target at index; false when the target is of another class or the index does not fit.
    virtual bool set(Owner& owner, unsigned index, Serializable* target) const = 0;
    virtual void reset(Owner& owner) const = 0;
    virtual bool equal(const Owner& a, const Owner& b, const SerializableTreeComparison& cmp) const = 0;
    // Points the copy's link at the copies of the targets (targets outside the copied tree are kept).
    virtual void copyLinks(Owner& to, const Owner& from, const SerializableTreeCopy& copy) const = 0;
    // Targets chosen by the seed among the candidates of the right class.
    virtual void fill(Owner& owner, const std::vector<Serializable*>& candidates, uint32_t seed) const = 0;

    // The operations on an owner given by its address, for the class table's loops: the address is that of an
    // Owner.
    void writeAt(const void* owner, SerializerForLinks& s) const final { write(*static_cast<const Owner*>(owner), s); }
    void resetAt(void* owner) const final { reset(*static_cast<Owner*>(owner)); }
    bool equalAt(const void* a, const void* b, const SerializableTreeComparison& cmp) const final
    {
        return equal(*static_cast<const Owner*>(a), *static_cast<const Owner*>(b), cmp);
    }
    void copyLinksAt(void* to, const void* from, const SerializableTreeCopy& copy) const final
    {
        copyLinks(*static_cast<Owner*>(to), *static_cast<const Owner*>(from), copy);
    }
    void fillAt(void* owner, const std::vector<Serializable*>& candidates, uint32_t seed) const final
    {
        fill(*static_cast<Owner*>(owner), candidates, seed);
    }

protected:
    template <typename T>
    static T* mapped(T* target, const SerializableTreeCopy& copy)
    {
        Serializable* copied = copy.copyOf(target);
        return copied == nullptr ? target : dynamic_cast<T*>(copied);
    }

    // The copy of target made by this copy, or null when target was not copied.
    template <typename T>
    static T* copiedTarget(T* target, const SerializableTreeCopy& copy)
    {
        return target == nullptr ? nullptr : dynamic_cast<T*>(copy.copyOf(target));
    }

    template <typename T>
    static std::vector<T*> targetsOfClass(const std::vector<Serializable*>& candidates)
    {
        std::vector<T*> targets;
        for (Serializable* candidate : candidates) {
            if (T* target = dynamic_cast<T*>(candidate))
                targets.push_back(target);
        }
        return targets;
    }
};
