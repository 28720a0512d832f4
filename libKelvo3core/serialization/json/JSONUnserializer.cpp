#include "serialization/json/JSONUnserializer.h"

#include "serialization/json/JSONScanner.h"
#include "serialization/json/JSONValueText.h"
#include "serialization/LinksMngtForUnserialization.h"
#include "serialization/Serializable.h"

#include <cstring>

namespace {
const char* const kUnit = "JSONUnserializer";
} // namespace

JSONUnserializer::JSONUnserializer() = default;

JSONUnserializer::JSONUnserializer(const JSONObject& object, LinksMngtForUnserialization* links, int depth)
    : AttributesUnserializerForJSON(object), m_links(links), m_depth(depth)
{
}

JSONUnserializer::~JSONUnserializer() = default;

bool JSONUnserializer::unserialize(const char* data, unsigned size, Serializable& object)
{
    m_success = true;
    object.resetToDefault();
    std::size_t length = 0;
    if (data != nullptr) {
        const void* zero = std::memchr(data, '\0', size);
        length = zero != nullptr ? static_cast<std::size_t>(static_cast<const char*>(zero) - data) : size;
    }
    m_current = JSONObject::parse(data, length);
    if (m_current.getStatus() != JSONScanner::STATUS_OK) {
        m_success = false;
        return false;
    }
    m_success = unserializeMainObject(object) && m_success;
    return m_success;
}

bool JSONUnserializer::unserializeMainObject(Serializable& target)
{
    m_ownedLinks = std::make_unique<LinksMngtForUnserialization>(kUnit);
    m_links = m_ownedLinks.get();
    registerComposition(m_current, &target);
    m_success = unserializeObject(target) && m_success;
    m_links->callSetLinkCallbacks();
    m_links->callIsDoneCallbacks();
    return m_success;
}

bool JSONUnserializer::unserializeObject(Serializable& object)
{
    object.unserializeAttributes(*this);
    const bool compositions = unserializeCompositions(object);
    const bool links = unserializeLinks(object);
    return compositions && links;
}

bool JSONUnserializer::registerComposition(const JSONObject& json, Serializable* object)
{
    const std::string* text = json.find("LINK_ID");
    uint32_t linkId = 0;
    if (text == nullptr || JSONValueText::kindOf(*text) != JSONValueText::KIND_NUMBER ||
        !JSONValueText::toNumber(*text, linkId)) {
        KLOG(ERROR, kUnit, "registerComposition", "Composition without LINK_ID.");
        return false;
    }
    m_links->replaceObject(linkId, object);
    return true;
}

JSONObject JSONUnserializer::group(const char* name) const
{
    const std::string* text = m_current.find(name);
    if (text == nullptr || JSONValueText::kindOf(*text) != JSONValueText::KIND_OBJECT)
        return JSONObject();
    return JSONObject::parse(*text);
}

bool JSONUnserializer::unserializeCompositions(Serializable& owner)
{
    const JSONObject compositions = group("COMPOSITIONS");
    for (const JSONMember& member : compositions.getMembers()) {
        switch (JSONValueText::kindOf(member.value)) {
        case JSONValueText::KIND_OBJECT:
            handleComposition(member.name, JSONObject::parse(member.value), owner);
            break;
        case JSONValueText::KIND_ARRAY: {
            std::vector<std::string> texts;
            JSONScanner::splitArray(member.value.data(), member.value.size(), texts);
            std::vector<JSONObject> elements;
            elements.reserve(texts.size());
            for (const std::string& text : texts)
                elements.push_back(JSONValueText::kindOf(text) == JSONValueText::KIND_OBJECT ? JSONObject::parse(text)
                                                                                             : JSONObject());
            if (!handleCompositionList(member.name, elements, owner))
                return false;
            break;
        }
        default:
            return refuseMember("unserializeCompositions", member);
        }
    }
    return true;
}

bool JSONUnserializer::refuseMember(const char* method, const JSONMember& member)
{
    if (JSONValueText::kindOf(member.value) == JSONValueText::KIND_INVALID)
        KLOG(ERROR, kUnit, method, "Error while parsing: " + member.name);
    else
        KLOG(ERROR, kUnit, method, "Composition must be an object: " + member.name);
    return false;
}

bool JSONUnserializer::handleComposition(const std::string& name, const JSONObject& entry, Serializable& owner)
{
    if (entry.isEmpty()) {
        KLOG(WARNING, kUnit, "handleComposition", "Unfinished composition in the json");
        return true;
    }
    const JSONMember& first = entry.getMembers().front();
    if (JSONValueText::kindOf(first.value) != JSONValueText::KIND_OBJECT) {
        KLOG(WARNING, kUnit, "handleComposition", "Unknown value in the json.");
        return true;
    }
    mapAndUnserializeComposition(name, first.name, 0, JSONObject::parse(first.value), owner);
    return true;
}

bool JSONUnserializer::handleCompositionList(const std::string& name, const std::vector<JSONObject>& elements,
                                             Serializable& owner)
{
    for (std::size_t j = 0; j < elements.size(); ++j) {
        if (elements[j].isEmpty()) {
            KLOG(WARNING, kUnit, "handleCompositionList", "Empty composition object in composition: " + name);
            return false;
        }
        const JSONMember& first = elements[j].getMembers().front();
        mapAndUnserializeComposition(name, first.name, static_cast<unsigned>(j), JSONObject::parse(first.value), owner);
    }
    return true;
}

bool JSONUnserializer::mapAndUnserializeComposition(const std::string& name, const std::string& className,
                                                    unsigned index, const JSONObject& json, Serializable& owner)
{
    if (m_depth >= kMaxNesting) {
        KLOG(ERROR, kUnit, "mapAndUnserializeComposition",
             OMString::format("Objects nested deeper than %d", kMaxNesting));
        return false;
    }
    bool toBeFilled = false;
    Serializable* child =
        owner.unserializeGetCompositionPointer(OMString(name), OMString(className), index, toBeFilled);
    if (child == nullptr) {
        KLOG(ERROR, kUnit, "mapAndUnserializeComposition", "Unknown composition in the json.");
        return false;
    }
    // Whatever is registered from here on belongs to the child's subtree, and is forgotten with it.
    const LinksMngtForUnserialization::Mark before = m_links->mark();
    bool read = registerComposition(json, child);
    if (read) {
        JSONUnserializer nested(json, m_links, m_depth + 1);
        read = nested.unserializeObject(*child);
    }
    if (toBeFilled && (!read || !owner.unserializeFillMap(OMString(name), child))) {
        m_links->forgetSince(before);
        delete child;
    }
    return read;
}

bool JSONUnserializer::unserializeLinks(Serializable& owner)
{
    const JSONObject links = group("LINKS");
    for (const JSONMember& member : links.getMembers()) {
        switch (JSONValueText::kindOf(member.value)) {
        case JSONValueText::KIND_OBJECT:
            handleLink(member.name, JSONObject::parse(member.value), owner);
            break;
        default:
            return refuseMember("unserializeLinks", member);
        }
    }
    return true;
}

bool JSONUnserializer::handleLink(const std::string& name, const JSONObject& entry, Serializable& owner)
{
    if (entry.isEmpty()) {
        KLOG(WARNING, kUnit, "handleLink", "Unfinished composition in the json");
        return true;
    }
    const std::string& value = entry.getMembers().front().value;
    std::vector<std::string> ids;
    const JSONValueText::Kind kind = JSONValueText::kindOf(value);
    if (kind == JSONValueText::KIND_NUMBER)
        ids.push_back(value);
    else if (kind == JSONValueText::KIND_ARRAY)
        JSONScanner::splitArray(value.data(), value.size(), ids);
    else
        KLOG(WARNING, kUnit, "handleLink", "Unknown value in the json.");
    // The index is the target's position in its list (0 for a single link).
    for (std::size_t i = 0; i < ids.size(); ++i) {
        uint32_t linkId = 0;
        if (JSONValueText::kindOf(ids[i]) == JSONValueText::KIND_NUMBER && JSONValueText::toNumber(ids[i], linkId))
            m_links->addLink(&owner, OMString(name), static_cast<int>(i), linkId);
        else
            KLOG(WARNING, kUnit, "handleLink", "Unknown value in the json.");
    }
    return true;
}
