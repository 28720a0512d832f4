// SerializableLinkRowBase: the part of a link row that does not depend on its class: name and options, and
// the row's operations on an owner given by its address (the class table's loops, made once instead of once a
// class, call them; SerializableLinkRow<Owner> gives them for its class). Thread rule: immutable once built.
#pragma once

#include "serialization/SerializableNamedRow.h"

#include <cstdint>
#include <vector>

class Serializable;
class SerializerForLinks;
class SerializableTreeComparison;
class SerializableTreeCopy;

class SerializableLinkRowBase : public SerializableNamedRow {
public:
    explicit SerializableLinkRowBase(const char* name) : SerializableNamedRow(name) {}
    virtual ~SerializableLinkRowBase() = default;
    SerializableLinkRowBase(const SerializableLinkRowBase&) = delete;
    SerializableLinkRowBase& operator=(const SerializableLinkRowBase&) = delete;

    // The row's operations on the owner at owner (see SerializableLinkRow).
    virtual void writeAt(const void* owner, SerializerForLinks& s) const = 0;
    virtual void resetAt(void* owner) const = 0;
    virtual bool equalAt(const void* a, const void* b, const SerializableTreeComparison& cmp) const = 0;
    virtual void copyLinksAt(void* to, const void* from, const SerializableTreeCopy& copy) const = 0;
    virtual void fillAt(void* owner, const std::vector<Serializable*>& candidates, uint32_t seed) const = 0;
};
