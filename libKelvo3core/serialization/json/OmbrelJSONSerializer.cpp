/*
 * Builds the document by setting members on the m_object of the writer. A composed object is first
 * turned into complete text by composedObject and then stored under its name in the owner, so
 * nesting grows from the inside out. Links store an identifier from linkIdOf instead of the
 * content of the target. The overrides here return true in every case, also when a null pointer
 * made them write nothing.
 */
#include "serialization/json/OmbrelJSONSerializer.h"

#include "serialization/json/JSONValueText.h"
#include "serialization/Serializable.h"

OmbrelJSONSerializer::OmbrelJSONSerializer() : JSONDocumentWriter("OmbrelJSONSerializer") {}

std::unique_ptr<JSONDocumentWriter> OmbrelJSONSerializer::makeNestedWriter() const
{
    return makeNestedWriterOf<OmbrelJSONSerializer>();
}

std::string OmbrelJSONSerializer::composedObject(const Serializable& object)
{
    JSONObject composed = serializeObject(object);
    // Set after the members of the object, so the class name replaces the value of a member that
    // is itself called LINK_NAME.
    composed.set("LINK_NAME", JSONValueText::stringText(object.getClassName().str()));
    return composed.text();
}

bool OmbrelJSONSerializer::serializeComposition(const char* sCompName, const Serializable* object)
{
    if (object != nullptr)
        m_object.set(sCompName, composedObject(*object));
    return true;
}

bool OmbrelJSONSerializer::serializeComposition(const char* sCompName, const Serializable& object)
{
    m_object.set(sCompName, composedObject(object));
    return true;
}

bool OmbrelJSONSerializer::serializeCompositionList(const char* sCompName,
                                                    const std::vector<const Serializable*>& objects)
{
    std::vector<std::string> texts;
    for (const Serializable* object : objects) {
        // Skipping nulls closes the gap: A, null, B gives an array of two, so positions may differ
        // from those in the vector.
        if (object != nullptr)
            texts.push_back(composedObject(*object));
    }
    // Set even when no element is left, whereas a single null composition adds no member at all.
    m_object.set(sCompName, JSONValueText::arrayText(texts));
    return true;
}

bool OmbrelJSONSerializer::serializeLink(const char* linkName, const Serializable* target)
{
    if (target == nullptr)
        return true;
    JSONObject link;
    link.set("LINK_NAME", JSONValueText::stringText(target->getClassName().str()));
    link.set("LINK_ID", JSONValueText::numberText(linkIdOf(*target)));
    m_object.set(linkName, link.text());
    return true;
}

bool OmbrelJSONSerializer::serializeLinkList(const char* linkName, const std::vector<const Serializable*>& targets)
{
    std::vector<std::string> texts;
    for (const Serializable* target : targets) {
        if (target == nullptr)
            continue;
        JSONObject link;
        link.set("LINK_ID", JSONValueText::numberText(linkIdOf(*target)));
        texts.push_back(link.text());
    }
    m_object.set(linkName, JSONValueText::arrayText(texts));
    return true;
}
