// SerializableClassTableOps: the SerializableClassOps of one class declared with a table, which the registry
// holds: each operation is its class table's (see SerializableClassTableBase). Part of the table, so that the
// class table of a class has no virtual functions of its own. Thread rule: immutable, shared by all threads.
#pragma once

#include "serialization/SerializableClassOps.h"

class SerializableClassTableBase;

class SerializableClassTableOps : public SerializableClassOps {
public:
    explicit SerializableClassTableOps(const SerializableClassTableBase& table) : m_table(table) {}
    SerializableClassTableOps(const SerializableClassTableOps&) = delete;
    SerializableClassTableOps& operator=(const SerializableClassTableOps&) = delete;

    bool equal(const Serializable& a, const Serializable& b, const SerializableTreeComparison& cmp) const override;
    void copy(Serializable& to, const Serializable& from, SerializableTreeCopy& copy) const override;
    void copyLinks(Serializable& to, const Serializable& from, const SerializableTreeCopy& copy) const override;
    void fill(Serializable& object, uint32_t seed, int depth) const override;
    void fillLinks(Serializable& object, const std::vector<Serializable*>& candidates, uint32_t seed) const override;
    bool check() const override;
    bool sameValue(const Serializable& a, const Serializable& b) const override;
    void assign(Serializable& to, const Serializable& from) const override;
    uint32_t attributeCount() const override;
    AttributeInfo changeAttribute(Serializable& object, uint32_t index, uint32_t seed) const override;

private:
    const SerializableClassTableBase& m_table;
};
