#include "serialization/markup/MarkupUnserializer.h"

#include "serialization/InputExcerpt.h"
#include "serialization/InternedNames.h"
#include "serialization/DummySerializable.h"
#include "serialization/markup/MarkupValueText.h"
#include "serialization/ObjectElementWalk.h"
#include "serialization/Serializable.h"

#include <cstring>
#include <iostream>
#include <string_view>

namespace {
const char* const kMarkupUnserializerUnit = "MarkupUnserializer";
const char* const kWhile = " while unserialize into class ";
const char kIdentPrefix[] = "__Ident : ";
constexpr uint32_t kIdentPrefixLength = sizeof kIdentPrefix - 1;
} // namespace

bool MarkupUnserializer::unserialize(const char* data, unsigned size, Serializable& object, OMString& mainName)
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
    m_result = unserializeMainObject(object, mainName) && m_result;
    LinksMngtForUnserialization::clear();
    clearAttributes();
    releaseBuffer();
    return m_result;
}

bool MarkupUnserializer::unserializeClassName(const char* data, unsigned size, OMString& className)
{
    m_classNameOnly = true;
    DummySerializable dummy;
    OMString rootName;
    const bool result = unserialize(data, size, dummy, rootName);
    if (result)
        className = m_unserializedClassName;
    m_classNameOnly = false;
    return result;
}

void MarkupUnserializer::parseNextElement()
{
    if (pBuffer == nullptr || uiPosition >= uiSize) {
        m_elementKind = ELEMENT_ENDOFDATA;
        return;
    }
    const char* text = reinterpret_cast<const char*>(pBuffer);
    const uint32_t start = uiPosition;
    const void* lineFeed = std::memchr(text + start, '\n', uiSize - start);
    uint32_t end = uiSize;
    if (lineFeed != nullptr) {
        end = static_cast<uint32_t>(static_cast<const char*>(lineFeed) - text);
        uiPosition = end + 1;
        if (end > start && text[end - 1] == '\r')
            --end;
    } else {
        uiPosition = uiSize;
    }
    classifyLine(start, end);
}

void MarkupUnserializer::classifyLine(uint32_t start, uint32_t end)
{
    const char* line = reinterpret_cast<const char*>(pBuffer) + start;
    const uint32_t length = end - start;
    const std::string_view view(line, length);

    if (length > kIdentPrefixLength && std::memcmp(line, kIdentPrefix, kIdentPrefixLength) == 0) {
        m_elementKind = ELEMENT_LINKIDENT;
        m_identity = MarkupValueText::toIdentity(line + kIdentPrefixLength, length - kIdentPrefixLength);
        return;
    }
    const std::size_t separator = view.find(" : ", 1);
    if (separator != std::string_view::npos) {
        m_elementKind = ELEMENT_ATTRIBUTE;
        m_attributeNamePosition = start;
        m_attributeNameLength = static_cast<uint32_t>(separator);
        m_valuePosition = start + static_cast<uint32_t>(separator) + 3;
        m_valueLength = length - static_cast<uint32_t>(separator) - 3;
        return;
    }
    const std::size_t open = view.find('<');
    const std::size_t close = view.rfind('>');
    if (open != std::string_view::npos && close != std::string_view::npos && close > open) {
        if (line[open + 1] == '/') {
            m_elementKind = ELEMENT_CLOSE;
            m_elementName.str().assign(line + open + 2, close - open - 2);
        } else {
            m_elementKind = ELEMENT_OPEN;
            m_elementName.str().assign(line + open + 1, close - open - 1);
        }
        return;
    }
    m_elementKind = ELEMENT_NONE;
    m_elementName.str().assign(line, length);
}

const OMString& MarkupUnserializer::keptName(const OMString& name, OMString& storage)
{
    if (const OMString* interned = InternedNames::intern(name.data(), name.length()))
        return *interned;
    storage = name;
    return storage;
}

OMString MarkupUnserializer::lastData() const
{
    return ", last data=|" + InputExcerpt::of(m_elementName) + "|";
}

bool MarkupUnserializer::unserializeMainObject(Serializable& object, OMString& mainName)
{
    const char* const method = "unserializeMainObject";
    parseNextElement();
    if (m_elementKind != ELEMENT_OPEN) {
        KLOG(ERROR, kMarkupUnserializerUnit, method,
             "Root node opening not found while unserialize into class " + object.getClassName() + lastData());
        return false;
    }
    mainName = m_elementName;
    const OMString rootName = m_elementName;

    parseNextElement();
    if (m_elementKind != ELEMENT_LINKIDENT) {
        KLOG(ERROR, kMarkupUnserializerUnit, method,
             "Link ident of main object not found while unserialize into class " + object.getClassName() + lastData());
        return false;
    }
    if (!registerObject(static_cast<uint32_t>(m_identity), &object)) {
        KLOG(ERROR, kMarkupUnserializerUnit, method,
             "Failed to register link id of main object while unserialize into class " + object.getClassName());
        return false;
    }
    object.resetToDefault();

    parseNextElement();
    if (m_elementKind != ELEMENT_OPEN) {
        KLOG(ERROR, kMarkupUnserializerUnit, method,
             "Main object open not found while unserialize into class " + object.getClassName() + lastData());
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
        KLOG(ERROR, kMarkupUnserializerUnit, method,
             "Root node closing not found while unserialize into class " + object.getClassName() + lastData());
        return false;
    }
    if (m_elementName != rootName) {
        KLOG(ERROR, kMarkupUnserializerUnit, method,
             "Root node name incoherent while unserialize into class " + object.getClassName());
        return false;
    }
    callIsDoneCallbacks();
    return true;
}

bool MarkupUnserializer::unserializeObject(Serializable& object, const OMString* storedName)
{
    const char* const method = "unserializeObject";
    const OMString& className = object.getClassName();
    const OMString& tagName = storedName != nullptr ? *storedName : className;
    if (m_elementKind != ELEMENT_OPEN) {
        KLOG(ERROR, kMarkupUnserializerUnit, method, "Opening tag not found for class " + className + lastData());
        return false;
    }
    if (m_classNameOnly) {
        m_unserializedClassName = m_elementName;
        return true;
    }
    if (m_elementName != tagName) {
        KLOG(ERROR, kMarkupUnserializerUnit, method,
             "Unexpected opening class name found (" + InputExcerpt::of(m_elementName) + ") for class " + className);
        return false;
    }
    if (m_depth >= kMaxNesting) {
        KLOG(ERROR, kMarkupUnserializerUnit, method,
             OMString::format("Objects nested deeper than %d", kMaxNesting) + kWhile + className);
        return false;
    }

    clearAttributes();
    useNamesOf(&className);
    parseNextElement();
    return ObjectElementWalk::objectElement<ELEMENT_ATTRIBUTE, ELEMENT_OPEN, ELEMENT_NONE - 1, ELEMENT_CLOSE>(
        *this, object, tagName, kMarkupUnserializerUnit, method);
}

std::string_view MarkupUnserializer::currentAttributeName() const
{
    return {reinterpret_cast<const char*>(pBuffer) + m_attributeNamePosition, m_attributeNameLength};
}

bool MarkupUnserializer::addCurrentAttribute()
{
    return addAttributeLocationInPlace(currentAttributeName().data(), m_attributeNameLength, m_valuePosition,
                                       m_valueLength);
}

bool MarkupUnserializer::unserializeCompositionOrLink(Serializable& owner)
{
    const char* const method = "unserializeCompositionOrLink";
    if (m_elementKind != ELEMENT_OPEN) {
        KLOG(ERROR, kMarkupUnserializerUnit, method, "Opening tag of composition or link not found" + lastData());
        return false;
    }
    // The element name changes as the reading goes on: the role is kept as the thread's interned name.
    OMString ownRole;
    const OMString& role = keptName(m_elementName, ownRole);
    parseNextElement();
    return ObjectElementWalk::roleElement<ELEMENT_LINKIDENT, ELEMENT_OPEN, ELEMENT_NONE - 1, ELEMENT_CLOSE>(
        *this, owner, role, kMarkupUnserializerUnit, method);
}

bool MarkupUnserializer::readOwnedMember(Serializable& owner, const OMString& role, unsigned index, uint32_t id)
{
    OMString ownClassName;
    const OMString& className = keptName(m_elementName, ownClassName);
    const auto read = [this, &className](Serializable& object) { return unserializeObject(object, &className); };
    const auto skip = [this, &className] { return skipDummyData(className); };
    return unserializeOwnedObject(owner, role, className, index, id, kMarkupUnserializerUnit, read, skip, true);
}

bool MarkupUnserializer::skipDummyData(const OMString& className)
{
    int depth = 1;
    while (m_elementKind >= ELEMENT_OPEN && m_elementKind <= ELEMENT_LINKIDENT) {
        parseNextElement();
        if (m_elementKind == ELEMENT_OPEN) {
            ++depth;
        } else if (m_elementKind == ELEMENT_CLOSE) {
            if (--depth == 0)
                return m_elementName == className;
        }
    }
    return false;
}

void MarkupUnserializer::dumpElements()
{
    for (;;) {
        parseNextElement();
        std::string line;
        switch (m_elementKind) {
        case ELEMENT_OPEN:
            line = "Found ELEMENT_OPEN, name=|" + m_elementName.str() + "|";
            break;
        case ELEMENT_CLOSE:
            line = "Found ELEMENT_CLOSE, name=|" + m_elementName.str() + "|";
            break;
        case ELEMENT_ATTRIBUTE:
            line = "Found ELEMENT_ATTRIBUTE, name=|"
                   + std::string(reinterpret_cast<const char*>(pBuffer) + m_attributeNamePosition,
                                 m_attributeNameLength)
                   + "|, size=" + std::to_string(m_valueLength);
            break;
        case ELEMENT_LINKIDENT:
            line = "Found ELEMENT_LINKIDENT, link id value=" + std::to_string(m_identity);
            break;
        case ELEMENT_ENDOFDATA:
            std::cout << "Found ELEMENT_ENDOFDATA\n" << std::flush;
            return;
        default:
            std::cout << "Found default error\n" << std::flush;
            return;
        }
        std::cout << line << '\n';
    }
}
