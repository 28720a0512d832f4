#include "serialization/SerializerForCompositions.h"

std::vector<const Serializable*>& SerializerForCompositions::singleList()
{
    if (m_depth == m_singleLists.size())
        m_singleLists.emplace_back();
    std::vector<const Serializable*>& list = m_singleLists[m_depth];
    list.clear();
    return list;
}

bool SerializerForCompositions::serializeComposition(const char* sCompName, const Serializable* object)
{
    std::vector<const Serializable*>& list = singleList();
    if (object != nullptr)
        list.push_back(object);
    ++m_depth;
    const bool result = serializeCompositionList(sCompName, list);
    --m_depth;
    return result;
}

bool SerializerForCompositions::serializeComposition(const char* sCompName, const Serializable& object)
{
    std::vector<const Serializable*>& list = singleList();
    list.push_back(&object);
    ++m_depth;
    const bool result = serializeCompositionList(sCompName, list);
    --m_depth;
    return result;
}
