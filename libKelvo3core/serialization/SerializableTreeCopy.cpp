#include "serialization/SerializableTreeCopy.h"

void SerializableTreeCopy::record(const Serializable* source, Serializable* copy)
{
    if (m_copies.emplace(source, copy).second)
        m_pairs.emplace_back(source, copy);
}

Serializable* SerializableTreeCopy::copyOf(const Serializable* source) const
{
    auto found = m_copies.find(source);
    return found == m_copies.end() ? nullptr : found->second;
}
