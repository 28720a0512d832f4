#include "serialization/markup/TreeSerializerForMarkup.h"

#include "serialization/Serializable.h"

#include "serialization/InternedNames.h"

#include <algorithm>
#include <cstring>

namespace {
// The relation's name as an OMString: the thread's interned one, else storage filled with it.
const OMString& roleName(const char* name, OMString& storage)
{
    const char* text = name != nullptr ? name : "";
    if (const OMString* interned = InternedNames::intern(text, std::strlen(text)))
        return *interned;
    storage = text;
    return storage;
}
} // namespace

bool TreeSerializerForMarkup::serializeTree(const Serializable& object)
{
    clear();
    m_path.clear();
    serializeObject(object);
    result() = checkObjectsInstanciation() && result();
    clear();
    return result();
}

bool TreeSerializerForMarkup::serializeObject(const Serializable& object)
{
    bool& flag = result();
    uint32_t id = kNoIdentity;
    flag = getLinkIdForSerialization(&object, true, id) && flag;
    flag = writeIdentity(id) && flag;
    const OMString& className = object.getClassName();
    flag = writeObjectOpen(className) && flag;
    if (std::find(m_path.begin(), m_path.end(), &object) == m_path.end()) {
        m_path.push_back(&object);
        object.serializeAttributes(attributeWriter());
        object.serializeCompositions(*this);
        object.serializeLinks(*this);
        m_path.pop_back();
    } else {
        // The object owns itself through its own compositions: its content is not written again.
        flag = false;
    }
    flag = writeClose(className) && flag;
    return flag;
}

bool TreeSerializerForMarkup::serializeCompositionList(const char* sCompName,
                                                       const std::vector<const Serializable*>& objects)
{
    bool& flag = result();
    if (objects.empty())
        return flag;
    OMString ownRole;
    const OMString& role = roleName(sCompName, ownRole);
    flag = writeRelationOpen(role) && flag;
    for (const Serializable* object : objects) {
        if (object == nullptr) {
            // Reported by the link manager; a null entry has nothing to write.
            uint32_t unused = kNoIdentity;
            flag = getLinkIdForSerialization(nullptr, true, unused) && flag;
            continue;
        }
        serializeObject(*object);
    }
    flag = writeClose(role) && flag;
    return flag;
}

bool TreeSerializerForMarkup::serializeLinkList(const char* linkName, const std::vector<const Serializable*>& targets)
{
    bool& flag = result();
    if (targets.empty())
        return flag;
    OMString ownRole;
    const OMString& role = roleName(linkName, ownRole);
    flag = writeRelationOpen(role) && flag;
    for (const Serializable* target : targets) {
        uint32_t id = kNoIdentity;
        flag = getLinkIdForSerialization(target, false, id) && flag;
        flag = writeIdentity(id) && flag;
    }
    flag = writeClose(role) && flag;
    return flag;
}
