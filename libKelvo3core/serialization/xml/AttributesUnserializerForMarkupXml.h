// AttributesUnserializerForMarkupXml: the typed attribute reads of the markup form, with the string values of
// every kind read back from XML element text (see XmlValueText): the OMString form replaces the target, the
// std::string and VString forms append to it.
// Thread rule: not thread-safe; one reader per call.
#pragma once

#include "serialization/markup/AttributesUnserializerForMarkup.h"

class AttributesUnserializerForMarkupXml : public AttributesUnserializerForMarkup {
public:
    AttributesUnserializerForMarkupXml() = default;
    ~AttributesUnserializerForMarkupXml() override = default;

    void copyStringValue(const char* data, uint32_t length, OMString& target) override;
    void copyStringValue(const char* data, uint32_t length, std::string& target) override;
    void copyStringValue(const char* data, uint32_t length, Veltrane::VString& target) override;
};
