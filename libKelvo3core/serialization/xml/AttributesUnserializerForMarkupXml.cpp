#include "serialization/xml/AttributesUnserializerForMarkupXml.h"

#include "base/VString.h"
#include "serialization/xml/XmlValueText.h"

void AttributesUnserializerForMarkupXml::copyStringValue(const char* data, uint32_t length, OMString& target)
{
    target = XmlValueText::unescaped(data, length);
}

void AttributesUnserializerForMarkupXml::copyStringValue(const char* data, uint32_t length, std::string& target)
{
    XmlValueText::appendUnescaped(target, data, length);
}

void AttributesUnserializerForMarkupXml::copyStringValue(const char* data, uint32_t length, Veltrane::VString& target)
{
    std::string text;
    XmlValueText::appendUnescaped(text, data, length);
    target.append(text.data(), static_cast<Veltrane::VString::size_type>(text.size()));
}
