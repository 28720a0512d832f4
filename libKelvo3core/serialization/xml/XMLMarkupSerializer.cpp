#include "serialization/xml/XMLMarkupSerializer.h"

#include "serialization/markup/MarkupValueText.h"
#include "base/RhpBinary.h"
#include "serialization/Serializable.h"
#include "serialization/xml/XMLHeader.h"
#include "serialization/xml/XSLRef.h"

namespace {
const char* const kXMLMarkupSerializerUnit = "XMLMarkupSerializer";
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
    const bool result = serializeMainObject(object, mainName.empty() ? OMString("XMLFile") : mainName, styleSheet)
                        && m_result;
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
    m_result = serializeTree(object) && m_result;
    m_result = serializeNodeClose(rootName) && m_result;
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
    KLOG(ERROR, kXMLMarkupSerializerUnit, method, "Data container not set");
    return false;
}
