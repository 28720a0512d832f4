// SerializableLinkRow<Owner>: one link of a class table: references to objects composed elsewhere in the same
// tree, written as link ids and set after the whole tree is read. Thread rule: immutable once built.
#pragma once

#include "serialization/SerializableRowOptions.h"
#include "serialization/SerializableTreeComparison.h"
#include "serialization/SerializableTreeCopy.h"
#include "serialization/SerializerForLinks.h"

#include <cstdint>
#include <cstring>
#include <vector>

class Serializable;

template <typename Owner>
class SerializableLinkRow {
public:
    explicit SerializableLinkRow(const char* name) : m_name(name), m_nameLength(name != nullptr ? std::strlen(name) : 0)
    {
    }
    virtual ~SerializableLinkRow() = default;
    SerializableLinkRow(const SerializableLinkRow&) = delete;
    SerializableLinkRow& operator=(const SerializableLinkRow&) = delete;

    const char* getName() const { return m_name; }
    std::size_t getNameLength() const { return m_nameLength; }
    SerializableRowOptions& options() { return m_options; }
    const SerializableRowOptions& getOptions() const { return m_options; }

    virtual void write(const Owner& owner, SerializerForLinks& s) const = 0;
    // Sets the target at index; false when the target is of another class or the index does not fit.
    virtual bool set(Owner& owner, unsigned index, Serializable* target) const = 0;
    virtual void reset(Owner& owner) const = 0;
    virtual bool equal(const Owner& a, const Owner& b, const SerializableTreeComparison& cmp) const = 0;
    // Points the copy's link at the copies of the targets (targets outside the copied tree are kept).
    virtual void copyLinks(Owner& to, const Owner& from, const SerializableTreeCopy& copy) const = 0;
    // Targets chosen by the seed among the candidates of the right class.
    virtual void fill(Owner& owner, const std::vector<Serializable*>& candidates, uint32_t seed) const = 0;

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

private:
    SerializableRowOptions m_options;
    const char* m_name;
    std::size_t m_nameLength;
};
