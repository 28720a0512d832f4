#include "serialization/XMLMarkupSerializer.h"

#include "serialization/MarkupValueText.h"
#include "serialization/RhpBinary.h"
#include "serialization/Serializable.h"
#include "serialization/XMLHeader.h"
#include "serialization/XSLRef.h"

#include <algorithm>

namespace {
const char* const kUnit = "XMLMarkupSerializer";
} // namespace

bool XMLMarkupSerializer::serialize(const Serializable& object, RhpBinary& bytes, const OMString& mainName,
                                    const OMString& styleSheet)
{
    bytes.setGrowthMode();
    m_outBytes = &bytes;
    m_outText = nullptr;
    return serializeDocument(object, mainName, styleSheet);
}

bool XMLMarkupSerializer::serialize(const Serializable& object, RhpString& text, const OMString& mainName,
                                    const OMString& styleSheet)
{
    m_outText = &text;
    m_outBytes = nullptr;
    return serializeDocument(object, mainName, styleSheet);
}

bool XMLMarkupSerializer::serializeDocument(const Serializable& object, const OMString& mainName,
                                            const OMString& styleSheet)
{
    m_result = true;
    const bool result =
        serializeMainObject(object, mainName.empty() ? OMString("XMLFile") : mainName, styleSheet) && m_result;
    m_outText = nullptr;
    m_outBytes = nullptr;
    return result;
}

bool XMLMarkupSerializer::serializeMainObject(const Serializable& object, const OMString& rootName,
                                              const OMString& styleSheet)
{
    m_result = serializeXmlHeader() && m_result;
    if (!styleSheet.empty())
        m_result = serializeXmlStylesheet(styleSheet) && m_result;
    m_result = serializeNodeOpen(rootName, "pers_support") && m_result;
    clear();
    m_path.clear();
    serializeObject(object);
    m_result = checkObjectsInstanciation() && m_result;
    clear();
    m_result = serializeNodeClose(rootName) && m_result;
    return m_result;
}

bool XMLMarkupSerializer::serializeObject(const Serializable& object)
{
    uint32_t id = kNoIdentity;
    m_result = getLinkIdForSerialization(&object, true, id) && m_result;
    m_result = serializeLinkIdent(id) && m_result;
    const OMString className = object.getClassName();
    m_result = serializeNodeOpen(className, "class") && m_result;
    if (std::find(m_path.begin(), m_path.end(), &object) == m_path.end()) {
        m_path.push_back(&object);
        object.serializeAttributes(*this);
        object.serializeCompositions(*this);
        object.serializeLinks(*this);
        m_path.pop_back();
    } else {
        // The object owns itself through its own compositions: its content is not written again.
        m_result = false;
    }
    m_result = serializeNodeClose(className) && m_result;
    return m_result;
}

bool XMLMarkupSerializer::serializeCompositionList(const char* sCompName,
                                                   const std::vector<const Serializable*>& objects)
{
    if (objects.empty())
        return m_result;
    const OMString role(sCompName);
    m_result = serializeNodeOpen(role, "link") && m_result;
    for (const Serializable* object : objects) {
        if (object == nullptr) {
            // Reported by the link manager; a null entry has nothing to write.
            uint32_t unused = kNoIdentity;
            m_result = getLinkIdForSerialization(nullptr, true, unused) && m_result;
            continue;
        }
        serializeObject(*object);
    }
    m_result = serializeNodeClose(role) && m_result;
    return m_result;
}

bool XMLMarkupSerializer::serializeLinkList(const char* linkName, const std::vector<const Serializable*>& targets)
{
    if (targets.empty())
        return m_result;
    const OMString role(linkName);
    m_result = serializeNodeOpen(role, "link") && m_result;
    for (const Serializable* target : targets) {
        uint32_t id = kNoIdentity;
        m_result = getLinkIdForSerialization(target, false, id) && m_result;
        m_result = serializeLinkIdent(id) && m_result;
    }
    m_result = serializeNodeClose(role) && m_result;
    return m_result;
}

bool XMLMarkupSerializer::serializeXmlHeader()
{
    return writeLine("serializeXmlHeader", XMLHeader().getText());
}

bool XMLMarkupSerializer::serializeXmlStylesheet(const OMString& name)
{
    XSLRef reference;
    reference.setName(name);
    return writeLine("serializeXmlStylesheet", reference.getText());
}

bool XMLMarkupSerializer::serializeNodeOpen(const OMString& name, const char* typeWord)
{
    return writeLine("serializeNodeOpen", "<" + name + " type=\"" + typeWord + "\">\n");
}

bool XMLMarkupSerializer::serializeNodeClose(const OMString& name)
{
    return writeLine("serializeNodeClose", "</" + name + ">\n");
}

bool XMLMarkupSerializer::serializeLinkIdent(uint32_t id)
{
    OMString line("<obj_ident value=\"");
    MarkupValueText::appendUInt(line, id);
    line += "\"/>\n";
    return writeLine("serializeLinkIdent", line);
}

bool XMLMarkupSerializer::serializeAttrOpen(const char* name)
{
    return writeLine("serializeAttrOpen", "<" + OMString(name) + " type=\"attr\">");
}

bool XMLMarkupSerializer::serializeAttrClose(const char* name)
{
    return writeLine("serializeAttrClose", "</" + OMString(name) + ">\n");
}

bool XMLMarkupSerializer::writeLine(const char* method, const OMString& line)
{
    if (appendToOutput(line.data(), line.length()))
        return true;
    KLOG(ERROR, kUnit, method, "Data container not set");
    return false;
}
