#include "serialization/SerializerForLinks.h"

bool SerializerForLinks::serializeLink(const char* linkName, const Serializable* target)
{
    std::vector<const Serializable*>& list = linkTargets();
    if (target != nullptr)
        list.push_back(target);
    return serializeLinkList(linkName, list);
}

// The row's name is the lasting one while its links are written (through the form's own functions).
bool SerializerForLinks::serializeRowLink(const char* rowName, const Serializable* target)
{
    m_lastingName = rowName;
    const bool result = serializeLink(rowName, target);
    m_lastingName = nullptr;
    return result;
}

bool SerializerForLinks::serializeRowLinkList(const char* rowName, const std::vector<const Serializable*>& targets)
{
    m_lastingName = rowName;
    const bool result = serializeLinkList(rowName, targets);
    m_lastingName = nullptr;
    return result;
}
