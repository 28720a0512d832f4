#include "serialization/xml/AttributesSerializerForMarkupXml.h"

#include "base/VString.h"
#include "serialization/xml/XmlValueText.h"

void AttributesSerializerForMarkupXml::writeStringValue(OMString& target, const OMString& value)
{
    XmlValueText::appendEscaped(target, value.data(), value.length());
}

void AttributesSerializerForMarkupXml::writeStringValue(OMString& target, const std::string& value)
{
    XmlValueText::appendEscaped(target, value.data(), value.size());
}

void AttributesSerializerForMarkupXml::writeStringValue(OMString& target, const Veltrane::VString& value)
{
    XmlValueText::appendEscaped(target, value.data(), value.size());
}
