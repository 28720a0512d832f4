#include "serialization/SerializerForLinks.h"

bool SerializerForLinks::serializeLink(const char* linkName, const Serializable* target)
{
    std::vector<const Serializable*>& list = linkTargets();
    if (target != nullptr)
        list.push_back(target);
    return serializeLinkList(linkName, list);
}
