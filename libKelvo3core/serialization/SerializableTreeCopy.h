// SerializableTreeCopy: the pairs (source object, its copy) made while a tree is copied, so that links to
// objects of the copied tree are pointed at their copies. Not thread-safe.
#pragma once

#include <map>
#include <utility>
#include <vector>

class Serializable;

class SerializableTreeCopy {
public:
    void record(const Serializable* source, Serializable* copy);
    // The copy of source, or null when source was not copied.
    Serializable* copyOf(const Serializable* source) const;
    const std::vector<std::pair<const Serializable*, Serializable*>>& getPairs() const { return m_pairs; }

private:
    std::map<const Serializable*, Serializable*> m_copies;
    std::vector<std::pair<const Serializable*, Serializable*>> m_pairs;
};
