#include "serialization/xml/XMLMarkupUnserializer.h"

#include "serialization/InputExcerpt.h"
#include "serialization/DummySerializable.h"
#include "serialization/markup/MarkupValueText.h"
#include "serialization/ObjectElementWalk.h"
#include "serialization/Serializable.h"

#include <cstring>
#include <iostream>
#include <string_view>

namespace {
const char* const kXMLMarkupUnserializerUnit = "XMLMarkupUnserializer";
const char* const kWhile = " while unserialize into class ";

constexpr std::string_view kTypeAttr = " type=\"attr\"";
constexpr std::string_view kTypeClass = " type=\"class\"";
constexpr std::string_view kTypeLink = " type=\"link\"";
constexpr std::string_view kTypePersSupport = " type=\"pers_support\"";
constexpr std::string_view kIdentValue = "obj_ident value=\"";
constexpr std::string_view kXmlVersion = "xml version";
constexpr std::string_view kStyleSheetOpen = "xml-stylesheet href=\"";
constexpr std::string_view kStyleSheetClose = ".xsl\" type=\"text/xsl\"";

// Position of the last occurrence of what in text that starts after its first character, or npos.
std::size_t lastAfterFirst(std::string_view text, std::string_view what)
{
    const std::size_t at = text.rfind(what);
    return at != std::string_view::npos && at >= 1 ? at : std::string_view::npos;
}
} // namespace

bool XMLMarkupUnserializer::unserialize(const char* data, unsigned size, Serializable& object, OMString& mainName,
                                        OMString& styleSheet)
{
    m_result = true;
    m_elementKind = ELEMENT_NONE;
    m_elementName.clear();
    m_depth = 0;
    if (!initBuffer(reinterpret_cast<const uint8_t*>(data), size)) {
        m_result = false;
        return false;
    }
    LinksMngtForUnserialization::clear();
    m_result = unserializeMainObject(object, mainName, styleSheet) && m_result;
    LinksMngtForUnserialization::clear();
    clearAttributes();
    releaseBuffer();
    return m_result;
}

bool XMLMarkupUnserializer::unserializeClassName(const char* data, unsigned size, OMString& className)
{
    m_classNameOnly = true;
    DummySerializable dummy;
    OMString mainName;
    OMString styleSheet;
    const bool result = unserialize(data, size, dummy, mainName, styleSheet);
    if (result)
        className = m_unserializedClassName;
    m_classNameOnly = false;
    return result;
}

void XMLMarkupUnserializer::parseNextElement()
{
    m_elementKind = ELEMENT_NONE;
    if (pBuffer == nullptr || uiPosition >= uiSize)
        return;
    const char* text = reinterpret_cast<const char*>(pBuffer);
    const std::string_view rest(text + uiPosition, uiSize - uiPosition);
    const std::size_t open = rest.find('<');
    const std::size_t close = rest.find('>');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return;
    const uint32_t lt = uiPosition + static_cast<uint32_t>(open);
    const uint32_t gt = uiPosition + static_cast<uint32_t>(close);
    uiPosition = gt + 1;
    const char after = text[lt + 1];
    if (after == '?' && gt - lt >= 3 && text[gt - 1] == '?') {
        classifyInstruction(text + lt + 2, gt - lt - 3);
        return;
    }
    if (after == '!') {
        classifyInstruction(text + lt + 2, gt - lt - 2);
        return;
    }
    if (after == '/') {
        m_elementName = OMString(text + lt + 2, gt - lt - 2);
        if (!m_elementName.empty())
            m_elementKind = ELEMENT_CLOSE;
        return;
    }
    classifyElement(lt, gt);
}

void XMLMarkupUnserializer::classifyInstruction(const char* text, uint32_t length)
{
    const std::string_view instruction(text, length);
    m_elementName = OMString(text, length);
    if (instruction.substr(0, kXmlVersion.size()) == kXmlVersion) {
        m_elementKind = ELEMENT_XMLHEADER;
        return;
    }
    if (instruction.substr(0, kStyleSheetOpen.size()) == kStyleSheetOpen) {
        const std::size_t end = instruction.rfind(kStyleSheetClose);
        if (end != std::string_view::npos && end > kStyleSheetOpen.size()) {
            m_elementKind = ELEMENT_XSLHEADER;
            m_elementName = OMString(text + kStyleSheetOpen.size(), end - kStyleSheetOpen.size());
            return;
        }
    }
    m_elementKind = ELEMENT_UNDEFINEDHEADER;
    KLOG(WARNING, kXMLMarkupUnserializerUnit, "parseNextElement",
         "Unknown XML header found=|" + InputExcerpt::of(m_elementName) + "|");
}

void XMLMarkupUnserializer::classifyElement(uint32_t lt, uint32_t gt)
{
    const char* text = reinterpret_cast<const char*>(pBuffer);
    const bool empty = gt > lt + 1 && text[gt - 1] == '/';
    const std::string_view element(text + lt + 1, (empty ? gt - 1 : gt) - lt - 1);

    std::size_t at = lastAfterFirst(element, kTypeAttr);
    if (at != std::string_view::npos) {
        m_attributeName.assign(element.data(), at);
        m_elementName = OMString(m_attributeName);
        m_valuePosition = uiPosition;
        m_valueLength = 0;
        if (empty) {
            m_elementKind = ELEMENT_ATTRIBUTE;
            return;
        }
        const std::string closing = "</" + m_attributeName + ">";
        const std::string_view rest(text + uiPosition, uiSize - uiPosition);
        const std::size_t end = rest.find(closing);
        if (end == std::string_view::npos)
            return;
        m_valueLength = static_cast<uint32_t>(end);
        uiPosition += static_cast<uint32_t>(end + closing.size());
        m_elementKind = ELEMENT_ATTRIBUTE;
        return;
    }

    at = element.find(kIdentValue);
    if (at != std::string_view::npos) {
        m_elementName = OMString(element.data(), element.size());
        if (!empty)
            return;
        const std::size_t first = at + kIdentValue.size();
        const std::size_t last = element.rfind('"');
        if (last != std::string_view::npos && last > first)
            m_identity = MarkupValueText::toIdentity(element.data() + first, last - first);
        m_elementKind = ELEMENT_LINKIDENT;
        return;
    }

    static const struct {
        std::string_view type;
        int open;
        int emptyKind;
    } blocks[] = {{kTypeClass, ELEMENT_OPEN_CLASS, ELEMENT_EMPTY_CLASS},
                  {kTypeLink, ELEMENT_OPEN_LINK, ELEMENT_EMPTY_LINK},
                  {kTypePersSupport, ELEMENT_OPEN_PERSSUPPORT, ELEMENT_NONE}};
    for (const auto& block : blocks) {
        at = lastAfterFirst(element, block.type);
        if (at != std::string_view::npos) {
            m_elementName = OMString(element.data(), at);
            m_elementKind = empty ? block.emptyKind : block.open;
            return;
        }
    }
    m_elementName = OMString(element.data(), element.size());
}

OMString XMLMarkupUnserializer::lastData() const
{
    return ", last data=|" + InputExcerpt::of(m_elementName) + "|";
}

bool XMLMarkupUnserializer::unserializeMainObject(Serializable& object, OMString& mainName, OMString& styleSheet)
{
    const char* const method = "unserializeMainObject";
    parseNextElement();
    if (m_elementKind != ELEMENT_XMLHEADER) {
        KLOG(ERROR, kXMLMarkupUnserializerUnit, method,
             "XML header not found" + OMString(kWhile) + object.getClassName() + lastData());
        return false;
    }
    parseNextElement();
    while (m_elementKind == ELEMENT_XSLHEADER || m_elementKind == ELEMENT_UNDEFINEDHEADER) {
        if (m_elementKind == ELEMENT_XSLHEADER)
            styleSheet = m_elementName;
        parseNextElement();
    }
    if (m_elementKind != ELEMENT_OPEN_PERSSUPPORT) {
        KLOG(ERROR, kXMLMarkupUnserializerUnit, method,
             "Root node opening not found" + OMString(kWhile) + object.getClassName() + lastData());
        return false;
    }
    mainName = m_elementName;
    const OMString rootName = m_elementName;

    parseNextElement();
    if (m_elementKind != ELEMENT_LINKIDENT) {
        KLOG(ERROR, kXMLMarkupUnserializerUnit, method,
             "Link ident of main object not found" + OMString(kWhile) + object.getClassName() + lastData());
        return false;
    }
    if (!registerObject(static_cast<uint32_t>(m_identity), &object)) {
        KLOG(ERROR, kXMLMarkupUnserializerUnit, method,
             "Failed to register link id of main object" + OMString(kWhile) + object.getClassName());
        return false;
    }
    object.resetToDefault();

    parseNextElement();
    if (m_elementKind != ELEMENT_OPEN_CLASS && m_elementKind != ELEMENT_EMPTY_CLASS) {
        KLOG(ERROR, kXMLMarkupUnserializerUnit, method,
             "Main object open not found" + OMString(kWhile) + object.getClassName() + lastData());
        return false;
    }
    if (!unserializeObject(object))
        return false;
    if (m_classNameOnly)
        return true;
    if (!callSetLinkCallbacks())
        return false;

    parseNextElement();
    if (m_elementKind != ELEMENT_CLOSE) {
        KLOG(ERROR, kXMLMarkupUnserializerUnit, method,
             "Root node closing not found" + OMString(kWhile) + object.getClassName() + lastData());
        return false;
    }
    if (m_elementName != rootName) {
        KLOG(ERROR, kXMLMarkupUnserializerUnit, method,
             "Root node name incoherent" + OMString(kWhile) + object.getClassName());
        return false;
    }
    callIsDoneCallbacks();
    return true;
}

bool XMLMarkupUnserializer::unserializeObject(Serializable& object, const OMString* storedName)
{
    const char* const method = "unserializeObject";
    const OMString className = object.getClassName();
    const OMString& tagName = storedName != nullptr ? *storedName : className;
    if (m_elementKind != ELEMENT_OPEN_CLASS && m_elementKind != ELEMENT_EMPTY_CLASS) {
        KLOG(ERROR, kXMLMarkupUnserializerUnit, method, "Opening tag not found for class " + className + lastData());
        return false;
    }
    if (m_classNameOnly) {
        m_unserializedClassName = m_elementName;
        return true;
    }
    if (m_elementName != tagName) {
        KLOG(ERROR, kXMLMarkupUnserializerUnit, method,
             "Unexpected opening class name found (" + InputExcerpt::of(m_elementName) + ") for class " + className);
        return false;
    }
    if (m_elementKind == ELEMENT_EMPTY_CLASS)
        return true;
    if (m_depth >= kMaxNesting) {
        KLOG(ERROR, kXMLMarkupUnserializerUnit, method,
             OMString::format("Objects nested deeper than %d", kMaxNesting) + kWhile + className);
        return false;
    }

    parseNextElement();
    clearAttributes();
    useNamesOf(&object.getClassName());
    return ObjectElementWalk::objectElement<ELEMENT_ATTRIBUTE, ELEMENT_OPEN_LINK, ELEMENT_EMPTY_LINK, ELEMENT_CLOSE>(
        *this, object, tagName, kXMLMarkupUnserializerUnit, method);
}

std::string_view XMLMarkupUnserializer::currentAttributeName() const
{
    return m_attributeName;
}

bool XMLMarkupUnserializer::addCurrentAttribute()
{
    return addAttributeLocation(Veltrane::VStringView(m_attributeName), m_valuePosition, m_valueLength);
}

bool XMLMarkupUnserializer::unserializeCompositionOrLink(Serializable& owner)
{
    const char* const method = "unserializeCompositionOrLink";
    if (m_elementKind != ELEMENT_OPEN_LINK) {
        KLOG(ERROR, kXMLMarkupUnserializerUnit, method, "Opening tag of composition or link not found" + lastData());
        return false;
    }
    const OMString role = m_elementName;
    parseNextElement();
    return ObjectElementWalk::roleElement<ELEMENT_LINKIDENT, ELEMENT_OPEN_CLASS, ELEMENT_EMPTY_CLASS, ELEMENT_CLOSE>(
        *this, owner, role, kXMLMarkupUnserializerUnit, method);
}

bool XMLMarkupUnserializer::readOwnedMember(Serializable& owner, const OMString& role, unsigned index, uint32_t id)
{
    const OMString className = m_elementName;
    // An empty class element has nothing to pass over; a refused map entry is dropped and reading goes on.
    const bool empty = m_elementKind == ELEMENT_EMPTY_CLASS;
    const auto read = [this, &className](Serializable& object) { return unserializeObject(object, &className); };
    const auto skip = [this, empty, &className] { return empty || skipDummyData(className); };
    return unserializeOwnedObject(owner, role, className, index, id, kXMLMarkupUnserializerUnit, read, skip, false);
}

bool XMLMarkupUnserializer::skipDummyData(const OMString& className)
{
    int depth = 1;
    while (m_elementKind == ELEMENT_ATTRIBUTE || m_elementKind == ELEMENT_LINKIDENT
           || (m_elementKind >= ELEMENT_OPEN_CLASS && m_elementKind <= ELEMENT_CLOSE)) {
        parseNextElement();
        if (m_elementKind == ELEMENT_OPEN_CLASS || m_elementKind == ELEMENT_OPEN_LINK) {
            ++depth;
        } else if (m_elementKind == ELEMENT_CLOSE) {
            if (--depth == 0)
                return m_elementName == className;
        }
    }
    return false;
}

void XMLMarkupUnserializer::dumpElements()
{
    for (;;) {
        parseNextElement();
        const std::string name = m_elementName.str();
        switch (m_elementKind) {
        case ELEMENT_XMLHEADER:
            std::cout << "Found ELEMENT_XMLHEADER\n";
            break;
        case ELEMENT_XSLHEADER:
            std::cout << "Found ELEMENT_XSLHEADER, name=|" << name << "|\n";
            break;
        case ELEMENT_UNDEFINEDHEADER:
            std::cout << "Found ELEMENT_UNDEFINEDHEADER\n";
            break;
        case ELEMENT_ATTRIBUTE:
            std::cout << "Found ELEMENT_ATTRIBUTE, name=|" << m_attributeName << "|, size=" << m_valueLength << '\n';
            break;
        case ELEMENT_LINKIDENT:
            std::cout << "Found ELEMENT_LINKIDENT, link id value=" << m_identity << '\n';
            break;
        case ELEMENT_OPEN_PERSSUPPORT:
            std::cout << "Found ELEMENT_OPEN_PERSSUPPORT, name=|" << name << "|\n";
            break;
        case ELEMENT_OPEN_CLASS:
        case ELEMENT_EMPTY_CLASS:
            std::cout << "Found ELEMENT_OPEN_CLASS, name=|" << name << "|\n";
            break;
        case ELEMENT_OPEN_LINK:
        case ELEMENT_EMPTY_LINK:
            std::cout << "Found ELEMENT_OPEN_LINK, name=|" << name << "|\n";
            break;
        case ELEMENT_CLOSE:
            std::cout << "Found ELEMENT_CLOSE, name=|" << name << "|\n";
            break;
        default:
            std::cout << "Found default error\n" << std::flush;
            return;
        }
    }
}
