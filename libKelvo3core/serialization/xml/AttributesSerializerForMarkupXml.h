// AttributesSerializerForMarkupXml: the typed attribute operations of the markup form, with the string values
// of every kind (OMString, std::string, VString, single or in lists) written as XML element text (see
// XmlValueText). The line syntax (serializeAttrOpen, serializeAttrClose) belongs to the XML writer.
// Thread rule: not thread-safe; one writer per call.
#pragma once

#include "serialization/markup/AttributesSerializerForMarkup.h"

class AttributesSerializerForMarkupXml : public AttributesSerializerForMarkup {
public:
    AttributesSerializerForMarkupXml() = default;
    ~AttributesSerializerForMarkupXml() override = default;

    void writeStringValue(OMString& target, const OMString& value) override;
    void writeStringValue(OMString& target, const std::string& value) override;
    void writeStringValue(OMString& target, const Veltrane::VString& value) override;
};
