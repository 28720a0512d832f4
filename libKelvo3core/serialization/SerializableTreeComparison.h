// SerializableTreeComparison: the two trees being compared; a link of one matches a link of the other when
// their targets stand at the same position of their trees (or are the same object outside both trees).
// Not thread-safe.
#pragma once

#include "serialization/SerializableTreeIndex.h"

class SerializableTreeComparison {
public:
    SerializableTreeComparison(const Serializable& left, const Serializable& right) : m_left(left), m_right(right) {}

    bool sameTarget(const Serializable* left, const Serializable* right) const;

private:
    SerializableTreeIndex m_left;
    SerializableTreeIndex m_right;
};
