// SerializableCompositionRowBase: the part of a composition row that does not depend on its class: name and
// options, and the row's operations on an owner given by its address (the class table's loops, made once
// instead of once a class, call them; SerializableCompositionRow<Owner> gives them for its class).
// Thread rule: immutable once the table is built.
#pragma once

#include "serialization/SerializableNamedRow.h"

#include <cstdint>

class SerializerForCompositions;
class SerializableTreeComparison;
class SerializableTreeCopy;

class SerializableCompositionRowBase : public SerializableNamedRow {
public:
    explicit SerializableCompositionRowBase(const char* name) : SerializableNamedRow(name) {}
    virtual ~SerializableCompositionRowBase() = default;
    SerializableCompositionRowBase(const SerializableCompositionRowBase&) = delete;
    SerializableCompositionRowBase& operator=(const SerializableCompositionRowBase&) = delete;

    // The row's operations on the owner at owner (see SerializableCompositionRow); constructing: the reset of
    // an owner being constructed.
    virtual void writeAt(const void* owner, SerializerForCompositions& s) const = 0;
    virtual void resetAt(void* owner, bool constructing) const = 0;
    virtual void releaseAt(void* owner) const = 0;
    virtual bool equalAt(const void* a, const void* b, const SerializableTreeComparison& cmp) const = 0;
    virtual void copyAt(void* to, const void* from, SerializableTreeCopy& copy) const = 0;
    virtual void fillAt(void* owner, uint32_t seed, int depth) const = 0;
};
