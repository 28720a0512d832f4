// SerializableCompositionRow<Owner>: one composition of a class table: a group of objects the owner holds,
// written inside it and created by it when read. Thread rule: immutable once the table is built.
#pragma once

#include "framework/OMString.h"
#include "serialization/SerializableRowOptions.h"
#include "serialization/SerializableTreeOperations.h"
#include "serialization/SerializerForCompositions.h"

#include <cstdint>
#include <cstring>

template <typename Owner>
class SerializableCompositionRow {
public:
    explicit SerializableCompositionRow(const char* name)
        : m_name(name), m_nameLength(name != nullptr ? std::strlen(name) : 0)
    {
    }
    virtual ~SerializableCompositionRow() = default;
    SerializableCompositionRow(const SerializableCompositionRow&) = delete;
    SerializableCompositionRow& operator=(const SerializableCompositionRow&) = delete;

    const char* getName() const { return m_name; }
    std::size_t getNameLength() const { return m_nameLength; }
    SerializableRowOptions& options() { return m_options; }
    const SerializableRowOptions& getOptions() const { return m_options; }

    virtual void write(const Owner& owner, SerializerForCompositions& s) const = 0;
    // The object of that class for the member at index: attached to the owner at once, or a free object
    // (toBeFilled) that fillMap hands over after reading; null when the row refuses the class or index.
    virtual Serializable* create(Owner& owner, const OMString& className, unsigned index, bool& toBeFilled) const = 0;
    virtual bool fillMap(Owner&, Serializable*) const { return false; }
    // Deletes the owned objects and leaves the composition empty (objects held by value are reset).
    virtual void reset(Owner& owner) const = 0;
    // The reset of an owner being constructed: an object held by value was constructed (and reset) just
    // before by its own constructor.
    virtual void resetAtConstruction(Owner& owner) const { reset(owner); }
    // Deletes the owned objects as the owner goes (objects held by value are left to their own destructor).
    virtual void release(Owner& owner) const { reset(owner); }
    virtual bool equal(const Owner& a, const Owner& b, const SerializableTreeComparison& cmp) const = 0;
    virtual void copy(Owner& to, const Owner& from, SerializableTreeCopy& copy) const = 0;
    virtual void fill(Owner& owner, uint32_t seed, int depth) const = 0;

private:
    SerializableRowOptions m_options;
    const char* m_name;
    std::size_t m_nameLength;
};
