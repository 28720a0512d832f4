#include "serialization/SerializerForCompositions.h"

bool SerializerForCompositions::serializeComposition(const char* sCompName, const Serializable* object)
{
    std::vector<const Serializable*> list;
    if (object != nullptr)
        list.push_back(object);
    return serializeCompositionList(sCompName, list);
}

bool SerializerForCompositions::serializeComposition(const char* sCompName, const Serializable& object)
{
    return serializeCompositionList(sCompName, std::vector<const Serializable*>{&object});
}
