// SerializableClassOps: what the table layer can do with an object of one declared class without knowing its
// type: compare, copy and fill it (see SerializableTable.h). A serialisable class without a table that can be
// part of a tree registers small ops of its own. Thread rule: immutable, shared by all threads; the objects
// handed to it follow their own rule.
#pragma once

#include "serialization/SerializableRowOptions.h"

#include <cstdint>
#include <vector>

class Serializable;
class SerializableTreeComparison;
class SerializableTreeCopy;

class SerializableClassOps {
public:
    SerializableClassOps() = default;
    virtual ~SerializableClassOps() = default;

    // Attributes, compositions (deep) and links (by target position) of two objects of the class.
    virtual bool equal(const Serializable& a, const Serializable& b, const SerializableTreeComparison& cmp) const = 0;
    // Copies attributes and clones compositions of from into to; links follow in copyLinks.
    virtual void copy(Serializable& to, const Serializable& from, SerializableTreeCopy& copy) const = 0;
    virtual void copyLinks(Serializable& to, const Serializable& from, const SerializableTreeCopy& copy) const = 0;
    // Gives every attribute a generated value other than its default (within its range) and creates
    // composed objects down to a fixed depth; links are filled afterwards from the objects of the tree.
    virtual void fill(Serializable& object, uint32_t seed, int depth) const = 0;
    virtual void fillLinks(Serializable& object, const std::vector<Serializable*>& candidates, uint32_t seed) const = 0;
    // True when attribute numbers and names, composition names and link names are unique in the class
    // (its table levels together); each clash is logged.
    virtual bool check() const = 0;

    // The class's own equality (its operator==) and copy (its assignment, else the tree copy).
    virtual bool sameValue(const Serializable& a, const Serializable& b) const = 0;
    virtual void assign(Serializable& to, const Serializable& from) const = 0;

    // One attribute row of the class (its table levels from the base up, attributes then in-memory fields).
    struct AttributeInfo {
        const char* name = "";
        SerializableRowOptions options;
    };
    virtual uint32_t attributeCount() const { return 0; }
    // Gives the attribute at index a generated value other than its default; its name and options.
    virtual AttributeInfo changeAttribute(Serializable&, uint32_t, uint32_t) const { return AttributeInfo(); }
};
