#include "serialization/LinksMngtForSerialization.h"

#include "serialization/Serializable.h"

#include <algorithm>

std::size_t LinksMngtForSerialization::homeOf(const Serializable* object, std::size_t mask)
{
    const uint64_t address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(object));
    return static_cast<std::size_t>(((address >> 4) * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

void LinksMngtForSerialization::growIndex()
{
    const std::size_t count = m_index.empty() ? 64 : m_index.size() * 2;
    m_index.assign(count, 0);
    const std::size_t mask = count - 1;
    for (std::size_t id = 0; id < m_objects.size(); ++id) {
        std::size_t bucket = homeOf(m_objects[id].object, mask);
        while (m_index[bucket] != 0)
            bucket = (bucket + 1) & mask;
        m_index[bucket] = static_cast<uint32_t>(id + 1);
    }
}

bool LinksMngtForSerialization::getLinkIdForSerialization(const Serializable* object, bool asComposition,
                                                          uint32_t& linkId)
{
    // (the reports out of line: every object written passes here)
    if (object == nullptr) {
        KLOG_COLD(ERROR, m_unit, "getLinkIdForSerialization", "pSerializable is NULL");
        return false;
    }
    if ((m_objects.size() + 1) * 2 > m_index.size())
        growIndex();
    const std::size_t mask = m_index.size() - 1;
    std::size_t bucket = homeOf(object, mask);
    for (; m_index[bucket] != 0; bucket = (bucket + 1) & mask) {
        Met& met = m_objects[m_index[bucket] - 1];
        if (met.object != object)
            continue;
        if (asComposition && met.composed) {
            KLOG_COLD(ERROR, m_unit, "getLinkIdForSerialization",
                      "Duplicated composition of " + object->getClassName());
            return false;
        }
        if (asComposition)
            met.composed = true;
        linkId = m_index[bucket] - 1;
        return true;
    }
    // A tree holds some tens of objects: room for them at once rather than growing step by step.
    if (m_objects.empty())
        m_objects.reserve(64);
    m_objects.push_back(Met{object, asComposition});
    m_index[bucket] = static_cast<uint32_t>(m_objects.size());
    linkId = static_cast<uint32_t>(m_objects.size() - 1);
    return true;
}

bool LinksMngtForSerialization::checkObjectsInstanciation()
{
    for (const Met& met : m_objects) {
        if (!met.composed) {
            KLOG(ERROR, m_unit, "checkObjectsInstanciation", "Link has been stored without corresponding composition");
            return false;
        }
    }
    return true;
}

void LinksMngtForSerialization::clear()
{
    if (m_objects.empty())
        return;
    // An index that the objects fill well is cleared at once; a sparse one bucket by bucket.
    if (m_index.size() <= 8 * m_objects.size()) {
        std::fill(m_index.begin(), m_index.end(), 0u);
        m_objects.clear();
        return;
    }
    const std::size_t mask = m_index.size() - 1;
    for (const Met& met : m_objects) {
        // Every bucket an object may sit in: from its home to the first free one.
        for (std::size_t bucket = homeOf(met.object, mask); m_index[bucket] != 0; bucket = (bucket + 1) & mask)
            m_index[bucket] = 0;
    }
    m_objects.clear();
}
