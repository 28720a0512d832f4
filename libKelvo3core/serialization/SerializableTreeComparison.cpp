#include "serialization/SerializableTreeComparison.h"

bool SerializableTreeComparison::sameTarget(const Serializable* left, const Serializable* right) const
{
    if (left == nullptr || right == nullptr)
        return left == right;
    if (!m_left) {
        m_left.reset(new SerializableTreeIndex(m_leftRoot));
        m_right.reset(new SerializableTreeIndex(m_rightRoot));
    }
    const int64_t l = m_left->positionOf(left);
    const int64_t r = m_right->positionOf(right);
    if (l < 0 && r < 0)
        return left == right;
    return l == r;
}
