// SerializableTreeIndex: the objects of one tree (the root and everything composed under it) with their
// positions in writing order; links are compared and copied by these positions. Not thread-safe; the tree
// must not change while the index is used.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

class Serializable;

class SerializableTreeIndex {
public:
    explicit SerializableTreeIndex(const Serializable& root);

    // The object's position (the root is 0), or -1 when it is not in the tree.
    int64_t positionOf(const Serializable* object) const;
    const std::vector<Serializable*>& getObjects() const { return m_objects; }

private:
    void add(const Serializable& object);

    std::map<const Serializable*, uint32_t> m_positions;
    std::vector<Serializable*> m_objects;
};
