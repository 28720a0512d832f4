// SerializableCompositionRow<Owner>: one composition of a class table: a group of objects the owner holds,
// written inside it and created by it when read. Thread rule: immutable once the table is built.
#pragma once

#include "framework/OMString.h"
#include "serialization/SerializableCompositionRowBase.h"
#include "serialization/SerializableTreeOperations.h"
#include "serialization/SerializerForCompositions.h"

#include <cstdint>
#include <cstring>

template <typename Owner>
class SerializableCompositionRow : public SerializableCompositionRowBase {
public:
    explicit SerializableCompositionRow(const char* name) : SerializableCompositionRowBase(name) {}
    ~SerializableCompositionRow() override = default;
    SerializableCompositionRow(const SerializableCompositionRow&) = delete;
    SerializableCompositionRow& operator=(const SerializableCompositionRow&) = delete;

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

    // The operations on an owner given by its address, for the class table's loops: the address is that of an
    // Owner.
    void writeAt(const void* owner, SerializerForCompositions& s) const final
    {
        write(*static_cast<const Owner*>(owner), s);
    }
    void resetAt(void* owner, bool constructing) const final
    {
        Owner& o = *static_cast<Owner*>(owner);
        if (constructing)
            resetAtConstruction(o);
        else
            reset(o);
    }
    void releaseAt(void* owner) const final { release(*static_cast<Owner*>(owner)); }
    bool equalAt(const void* a, const void* b, const SerializableTreeComparison& cmp) const final
    {
        return equal(*static_cast<const Owner*>(a), *static_cast<const Owner*>(b), cmp);
    }
    void copyAt(void* to, const void* from, SerializableTreeCopy& copy) const final
    {
        this->copy(*static_cast<Owner*>(to), *static_cast<const Owner*>(from), copy);
    }
    void fillAt(void* owner, uint32_t seed, int depth) const final { fill(*static_cast<Owner*>(owner), seed, depth); }
};
