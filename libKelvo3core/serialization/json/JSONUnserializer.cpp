#include "serialization/json/JSONUnserializer.h"

#include "serialization/json/JSONScanner.h"
#include "serialization/json/JSONValueText.h"
#include "serialization/InputExcerpt.h"
#include "serialization/LinksMngtForUnserialization.h"
#include "serialization/Serializable.h"

#include <cstring>

namespace {
const char* const kJSONUnserializerUnit = "JSONUnserializer";
// Each composition level is at most four JSON levels deeper than its owner (object, "COMPOSITIONS", list,
// class wrapper); the tree keeps nodes a little beyond what the deepest reader allowed can look at.
const int kTreeDepth = 4 * (JSONUnserializer::kMaxNesting + 1) + 8;
} // namespace

JSONUnserializer::JSONUnserializer() = default;

JSONUnserializer::JSONUnserializer(const JSONTree& tree, int node, LinksMngtForUnserialization* links, int depth)
    : AttributesUnserializerForJSON(JSONObjectView(tree, node)),
      m_tree(&tree),
      m_node(node),
      m_links(links),
      m_depth(depth)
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
    m_ownedTree = std::make_unique<JSONTree>();
    m_tree = m_ownedTree.get();
    const bool parsed = m_ownedTree->parse(data, length, kTreeDepth);
    m_node = parsed ? JSONTree::kRoot : JSONTree::kNoNode;
    m_current = JSONObjectView(*m_tree, m_node);
    if (!parsed) {
        m_success = false;
        return false;
    }
    m_success = unserializeMainObject(object) && m_success;
    return m_success;
}

bool JSONUnserializer::unserializeMainObject(Serializable& target)
{
    m_ownedLinks = std::make_unique<LinksMngtForUnserialization>(kJSONUnserializerUnit);
    m_links = m_ownedLinks.get();
    registerComposition(m_node, &target);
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

bool JSONUnserializer::registerComposition(int node, Serializable* object)
{
    const JSONTree::Item* item = m_tree->find(node, "LINK_ID");
    uint32_t linkId = 0;
    if (item == nullptr || m_tree->kindOf(*item) != JSONValueText::KIND_NUMBER
        || !JSONValueText::toNumber(m_tree->text(*item), linkId)) {
        KLOG(ERROR, kJSONUnserializerUnit, "registerComposition", "Composition without LINK_ID.");
        return false;
    }
    m_links->replaceObject(linkId, object);
    return true;
}

int JSONUnserializer::objectNode(const JSONTree::Item& item) const
{
    return m_tree->kindOf(item) == JSONValueText::KIND_OBJECT ? item.node : JSONTree::kNoNode;
}

const JSONTree::Item* JSONUnserializer::firstMember(int node) const
{
    if (!m_tree->hasNode(node) || m_tree->node(node).items.empty())
        return nullptr;
    return &m_tree->node(node).items.front();
}

int JSONUnserializer::group(const char* name) const
{
    const JSONTree::Item* item = m_tree->find(m_node, name);
    return item != nullptr ? objectNode(*item) : JSONTree::kNoNode;
}

bool JSONUnserializer::unserializeCompositions(Serializable& owner)
{
    const int compositions = group("COMPOSITIONS");
    if (!m_tree->hasNode(compositions))
        return true;
    for (const JSONTree::Item& member : m_tree->node(compositions).items) {
        switch (m_tree->kindOf(member)) {
        case JSONValueText::KIND_OBJECT:
            handleComposition(member.name, member.node, owner);
            break;
        case JSONValueText::KIND_ARRAY:
            if (!handleCompositionList(member.name, member.node, owner))
                return false;
            break;
        default:
            return refuseMember("unserializeCompositions", member);
        }
    }
    return true;
}

bool JSONUnserializer::refuseMember(const char* method, const JSONTree::Item& member)
{
    if (m_tree->kindOf(member) == JSONValueText::KIND_INVALID)
        KLOG(ERROR, kJSONUnserializerUnit, method, "Error while parsing: " + InputExcerpt::of(member.name));
    else
        KLOG(ERROR, kJSONUnserializerUnit, method, "Composition must be an object: " + InputExcerpt::of(member.name));
    return false;
}

bool JSONUnserializer::handleComposition(const std::string& name, int entry, Serializable& owner)
{
    const JSONTree::Item* first = firstMember(entry);
    if (first == nullptr) {
        KLOG(WARNING, kJSONUnserializerUnit, "handleComposition", "Unfinished composition in the json");
        return true;
    }
    if (m_tree->kindOf(*first) != JSONValueText::KIND_OBJECT) {
        KLOG(WARNING, kJSONUnserializerUnit, "handleComposition", "Unknown value in the json.");
        return true;
    }
    mapAndUnserializeComposition(name, first->name, 0, first->node, owner);
    return true;
}

bool JSONUnserializer::handleCompositionList(const std::string& name, int list, Serializable& owner)
{
    if (!m_tree->hasNode(list))
        return true;
    const JSONTree::Node& elements = m_tree->node(list);
    // Only the elements that are objects or arrays have items, in element order.
    std::size_t next = 0;
    for (std::size_t j = 0; j < elements.count; ++j) {
        const JSONTree::Item* element = nullptr;
        if (next < elements.items.size() && elements.items[next].index == j)
            element = &elements.items[next++];
        const JSONTree::Item* first = element != nullptr ? firstMember(objectNode(*element)) : nullptr;
        if (first == nullptr) {
            KLOG(WARNING, kJSONUnserializerUnit, "handleCompositionList",
                 "Empty composition object in composition: " + InputExcerpt::of(name));
            return false;
        }
        mapAndUnserializeComposition(name, first->name, static_cast<unsigned>(j), objectNode(*first), owner);
    }
    return true;
}

bool JSONUnserializer::mapAndUnserializeComposition(const std::string& name, const std::string& className,
                                                    unsigned index, int node, Serializable& owner)
{
    if (m_depth >= kMaxNesting) {
        KLOG(ERROR, kJSONUnserializerUnit, "mapAndUnserializeComposition",
             OMString::format("Objects nested deeper than %d", kMaxNesting));
        return false;
    }
    bool toBeFilled = false;
    Serializable* child = owner.unserializeGetCompositionPointer(OMString(name), OMString(className), index,
                                                                 toBeFilled);
    if (child == nullptr) {
        KLOG(ERROR, kJSONUnserializerUnit, "mapAndUnserializeComposition", "Unknown composition in the json.");
        return false;
    }
    // Whatever is registered from here on belongs to the child's subtree, and is forgotten with it.
    const LinksMngtForUnserialization::Mark before = m_links->mark();
    bool read = registerComposition(node, child);
    if (read) {
        JSONUnserializer nested(*m_tree, node, m_links, m_depth + 1);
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
    const int links = group("LINKS");
    if (!m_tree->hasNode(links))
        return true;
    for (const JSONTree::Item& member : m_tree->node(links).items) {
        switch (m_tree->kindOf(member)) {
        case JSONValueText::KIND_OBJECT:
            handleLink(member.name, member.node, owner);
            break;
        default:
            return refuseMember("unserializeLinks", member);
        }
    }
    return true;
}

bool JSONUnserializer::handleLink(const std::string& name, int entry, Serializable& owner)
{
    const JSONTree::Item* first = firstMember(entry);
    if (first == nullptr) {
        KLOG(WARNING, kJSONUnserializerUnit, "handleLink", "Unfinished composition in the json");
        return true;
    }
    const std::string value = m_tree->text(*first);
    std::vector<std::string> ids;
    const JSONValueText::Kind kind = m_tree->kindOf(*first);
    if (kind == JSONValueText::KIND_NUMBER)
        ids.push_back(value);
    else if (kind == JSONValueText::KIND_ARRAY)
        JSONScanner::splitArray(value.data(), value.size(), ids);
    else
        KLOG(WARNING, kJSONUnserializerUnit, "handleLink", "Unknown value in the json.");
    // The index is the target's position in its list (0 for a single link).
    for (std::size_t i = 0; i < ids.size(); ++i) {
        uint32_t linkId = 0;
        if (JSONValueText::kindOf(ids[i]) == JSONValueText::KIND_NUMBER && JSONValueText::toNumber(ids[i], linkId))
            m_links->addLink(&owner, OMString(name), static_cast<int>(i), linkId);
        else
            KLOG(WARNING, kJSONUnserializerUnit, "handleLink", "Unknown value in the json.");
    }
    return true;
}
