// SerializableAttributeRowRef<Owner>: an attribute row of a class table seen as a row of its class Owner
// (a class table keeps its attribute rows by their class-free part, SerializableAttributeRowBase): the row's
// operations on an Owner. Used as a pointer (row->read(owner, u)). Thread rule: as the row (immutable).
#pragma once

#include "serialization/SerializableAttributeRowBase.h"

#include <cstdint>

template <typename Owner>
class SerializableAttributeRowRef {
public:
    explicit SerializableAttributeRowRef(const SerializableAttributeRowBase* row) : m_row(row) {}

    const SerializableAttributeRowRef* operator->() const { return this; }

    uint32_t getNumber() const { return m_row->getNumber(); }
    const char* getName() const { return m_row->getName(); }

    void write(const Owner& owner, SerializerForAttributes& s) const { m_row->writeAt(&owner, s); }
    void read(Owner& owner, UnserializerForAttributes& u) const { m_row->readAt(&owner, u); }
    void reset(Owner& owner) const { m_row->resetAt(&owner); }
    // The row's own equality (no tolerance).
    bool equal(const Owner& a, const Owner& b) const { return m_row->equalAt(&a, &b, -1.0); }

private:
    const SerializableAttributeRowBase* m_row;
};
