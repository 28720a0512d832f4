#include "serialization/SerializerForCompositions.h"

std::vector<const Serializable*>& SerializerForCompositions::listOfDepth()
{
    auto& byDepth = m_lists->byDepth;
    while (byDepth.size() <= m_depth)
        byDepth.push_back(std::make_unique<std::vector<const Serializable*>>());
    std::vector<const Serializable*>& list = *byDepth[m_depth];
    list.clear();
    return list;
}

bool SerializerForCompositions::serializeListOfDepth(const char* sCompName,
                                                     const std::vector<const Serializable*>& objects)
{
    ++m_depth;
    const bool result = serializeCompositionList(sCompName, objects);
    --m_depth;
    return result;
}

bool SerializerForCompositions::serializeComposition(const char* sCompName, const Serializable* object)
{
    std::vector<const Serializable*>& list = listOfDepth();
    if (object != nullptr)
        list.push_back(object);
    return serializeListOfDepth(sCompName, list);
}

bool SerializerForCompositions::serializeComposition(const char* sCompName, const Serializable& object)
{
    std::vector<const Serializable*>& list = listOfDepth();
    list.push_back(&object);
    return serializeListOfDepth(sCompName, list);
}
