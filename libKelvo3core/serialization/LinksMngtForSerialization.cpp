#include "serialization/LinksMngtForSerialization.h"

#include "serialization/Serializable.h"

bool LinksMngtForSerialization::getLinkIdForSerialization(const Serializable* object, bool asComposition,
                                                          uint32_t& linkId)
{
    if (object == nullptr) {
        KLOG(ERROR, m_unit, "getLinkIdForSerialization", "pSerializable is NULL");
        return false;
    }
    auto it = m_objects.find(object);
    if (it != m_objects.end()) {
        if (asComposition && it->second.bComposed) {
            KLOG(ERROR, m_unit, "getLinkIdForSerialization",
                 "Duplicated composition of " + object->getClassName());
            return false;
        }
        if (asComposition)
            it->second.bComposed = true;
        linkId = it->second.uiLinkId;
        return true;
    }
    const bool inserted =
        m_objects.emplace(object, CompositionInfosForSerialization(asComposition, m_nextLinkId)).second;
    if (!inserted) {
        KLOG(ERROR, m_unit, "getLinkIdForSerialization",
             "Unable to add new object in the map for " + object->getClassName());
        return false;
    }
    linkId = m_nextLinkId++;
    return true;
}

bool LinksMngtForSerialization::checkObjectsInstanciation()
{
    for (const auto& entry : m_objects) {
        if (!entry.second.bComposed) {
            KLOG(ERROR, m_unit, "checkObjectsInstanciation",
                 "Link has been stored without corresponding composition");
            return false;
        }
    }
    return true;
}

void LinksMngtForSerialization::clear()
{
    m_objects.clear();
    m_nextLinkId = 0;
}
