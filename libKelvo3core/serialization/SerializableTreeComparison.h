// SerializableTreeComparison: the two trees being compared; a link of one matches a link of the other when
// their targets stand at the same position of their trees (or are the same object outside both trees). The
// trees are indexed on the first link compared. Not thread-safe.
#pragma once

#include "serialization/SerializableTreeIndex.h"

#include <memory>

class SerializableTreeComparison {
public:
    SerializableTreeComparison(const Serializable& left, const Serializable& right)
        : m_leftRoot(left), m_rightRoot(right)
    {
    }

    bool sameTarget(const Serializable* left, const Serializable* right) const;

private:
    const Serializable& m_leftRoot;
    const Serializable& m_rightRoot;
    mutable std::unique_ptr<SerializableTreeIndex> m_left;
    mutable std::unique_ptr<SerializableTreeIndex> m_right;
};
