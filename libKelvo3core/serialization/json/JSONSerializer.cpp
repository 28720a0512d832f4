#include "serialization/json/JSONSerializer.h"

#include "serialization/json/JSONValueText.h"
#include "serialization/Serializable.h"

JSONSerializer::JSONSerializer() : JSONDocumentWriter("JSONSerializer") {}

std::unique_ptr<JSONDocumentWriter> JSONSerializer::makeNestedWriter() const
{
    return makeNestedWriterOf<JSONSerializer>();
}

std::string JSONSerializer::compositionEntry(const Serializable& object)
{
    const std::string text = serializeObject(object).text();
    JSONObject entry;
    entry.set(object.getClassName().str(), text);
    return entry.text();
}

void JSONSerializer::putUnder(const char* group, const char* name, std::string value)
{
    JSONObject members;
    if (const std::string* present = m_object.find(group))
        members = JSONObject::parse(*present);
    members.append(name, std::move(value));
    m_object.set(group, members.text());
}

bool JSONSerializer::serializeComposition(const char* sCompName, const Serializable* object)
{
    if (object != nullptr)
        putUnder("COMPOSITIONS", sCompName, compositionEntry(*object));
    return true;
}

bool JSONSerializer::serializeComposition(const char* sCompName, const Serializable& object)
{
    putUnder("COMPOSITIONS", sCompName, compositionEntry(object));
    return true;
}

bool JSONSerializer::serializeCompositionList(const char* sCompName, const std::vector<const Serializable*>& objects)
{
    std::vector<std::string> entries;
    for (const Serializable* object : objects) {
        if (object != nullptr)
            entries.push_back(compositionEntry(*object));
    }
    putUnder("COMPOSITIONS", sCompName, JSONValueText::arrayText(entries));
    return true;
}

bool JSONSerializer::serializeLink(const char* linkName, const Serializable* target)
{
    if (target == nullptr)
        return true;
    JSONObject entry;
    entry.set(target->getClassName().str(), JSONValueText::numberText(linkIdOf(*target)));
    putUnder("LINKS", linkName, entry.text());
    return true;
}

bool JSONSerializer::serializeLinkList(const char* linkName, const std::vector<const Serializable*>& targets)
{
    std::vector<std::string> ids;
    const Serializable* last = nullptr;
    for (const Serializable* target : targets) {
        if (target == nullptr)
            continue;
        ids.push_back(JSONValueText::numberText(linkIdOf(*target)));
        last = target;
    }
    if (last == nullptr)
        return true;
    JSONObject entry;
    entry.set(last->getClassName().str(), JSONValueText::arrayText(ids));
    putUnder("LINKS", linkName, entry.text());
    return true;
}
