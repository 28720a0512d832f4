#include "serialization/json/JSONDocumentWriter.h"

#include "serialization/json/JSONValueText.h"
#include "serialization/LinksMngtForSerialization.h"
#include "base/RhpBinary.h"
#include "serialization/Serializable.h"

#include <algorithm>

JSONDocumentWriter::JSONDocumentWriter(const char* unit)
    : m_unit(unit), m_path(std::make_shared<std::vector<const Serializable*>>())
{
}

JSONDocumentWriter::~JSONDocumentWriter() = default;

void JSONDocumentWriter::nestUnder(const JSONDocumentWriter& parent)
{
    m_linkIds = parent.m_linkIds;
    m_path = parent.m_path;
}

bool JSONDocumentWriter::serialize(const Serializable& object, RhpBinary& out)
{
    RhpString text;
    const bool result = serialize(object, text);
    out.assignString(text);
    return result;
}

bool JSONDocumentWriter::serialize(const Serializable& object, RhpString& out)
{
    m_status = true;
    m_object = JSONObject();
    m_status = serializeMainObject(object) && m_status;
    out = OMString(m_object.text());
    return m_status;
}

bool JSONDocumentWriter::serializeMainObject(const Serializable& object)
{
    m_ownedLinkIds = std::make_unique<LinksMngtForSerialization>(m_unit);
    m_linkIds = m_ownedLinkIds.get();
    m_path->clear();
    uint32_t linkId = kNoLinkId;
    if (!getLinkIdForSerialization(&object, true, linkId)) {
        m_status = false;
        KLOG(ERROR, m_unit, "serializeMainObject", "Failed to get the link id.");
    }
    m_object.set("LINK_ID", JSONValueText::numberText(linkId));
    writeContent(object);
    return m_status;
}

JSONObject JSONDocumentWriter::serializeObject(const Serializable& object)
{
    std::unique_ptr<JSONDocumentWriter> nested = makeNestedWriter();
    uint32_t linkId = kNoLinkId;
    if (!nested->getLinkIdForSerialization(&object, true, linkId)) {
        m_status = false;
        KLOG(ERROR, m_unit, "serializeObject", "Failed to get the link id.");
    }
    nested->m_object.set("LINK_ID", JSONValueText::numberText(linkId));
    if (std::find(m_path->begin(), m_path->end(), &object) == m_path->end())
        nested->writeContent(object);
    m_status = m_status && nested->m_status;
    return std::move(nested->m_object);
}

bool JSONDocumentWriter::getLinkIdForSerialization(const Serializable* object, bool asComposition, uint32_t& linkId)
{
    return m_linkIds != nullptr && m_linkIds->getLinkIdForSerialization(object, asComposition, linkId);
}

uint32_t JSONDocumentWriter::linkIdOf(const Serializable& target)
{
    uint32_t linkId = kNoLinkId;
    m_status = getLinkIdForSerialization(&target, false, linkId) && m_status;
    return linkId;
}

void JSONDocumentWriter::writeContent(const Serializable& object)
{
    m_path->push_back(&object);
    object.serializeAttributes(*this);
    object.serializeCompositions(*this);
    object.serializeLinks(*this);
    m_path->pop_back();
}
