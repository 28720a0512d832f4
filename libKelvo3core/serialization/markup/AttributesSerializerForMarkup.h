// AttributesSerializerForMarkup: the typed attribute operations of the text forms. Each writes one attribute
// as the name (serializeAttrOpen), the value text, and the line end (serializeAttrClose); the line syntax
// belongs to the derived writer, which also chooses the output (a text, or a byte buffer).
// Multi-value forms: C arrays place the separator before (1) or after (0) each element, or nowhere;
// std::vector and OMList write each element followed by ",". A "," inside an element of a list of strings
// is written as the byte 0x1F so that the element reads back whole.
// Thread rule: not thread-safe; one writer per call.
#pragma once

#include "serialization/SerializerForAttributesAdapter.h"

#include <cstddef>

class AttributesSerializerForMarkup : public SerializerForAttributesAdapter<AttributesSerializerForMarkup> {
public:
    AttributesSerializerForMarkup() = default;
    ~AttributesSerializerForMarkup() override = default;

    // Line syntax of the form: the end of an attribute line, and its start up to the value.
    virtual bool serializeAttrClose(const char* name) = 0;
    virtual bool serializeAttrOpen(const char* name) = 0;

    // Append one string value to target, each line feed written as the byte 0x07.
    virtual void writeStringValue(OMString& target, const OMString& value);
    virtual void writeStringValue(OMString& target, const std::string& value);
    virtual void writeStringValue(OMString& target, const Veltrane::VString& value);

protected:
    // Appends to the output that is set; false when none is.
    bool appendToOutput(const char* data, std::size_t length);

    // True at the start of a serialisation; every write step ANDs its success into it.
    bool m_result = true;
    // The output: at most one is set, and only while a serialisation runs.
    RhpBinary* m_outBytes = nullptr;
    RhpString* m_outText = nullptr;

private:
    // The value text of the attribute being written to a byte output; kept between attributes.
    OMString m_valueText;
    friend class SerializerForAttributesAdapter<AttributesSerializerForMarkup>;
    // The attribute writes (see SerializerForAttributesAdapter); the attribute number is not used. The 32-bit
    // unsigned long arrives cut to 32 bits, as the binary form stores it. A std::vector of float or double
    // does not use the precision: its elements are written with "%.7g" or "%.10g".
    template <typename T>
    bool writeValue(Id, Name name, const T& value, int precision);
    template <typename T>
    bool writeArray(Id, Name name, const T* values, uint32_t count, int precision, const int* sepPlacement,
                    char separator);
    template <typename Container>
    bool writeList(Id, Name name, const Container& values, int precision);

    // Writes one attribute line whose value text appendValue appends to the text it is given.
    template <typename AppendValue>
    bool writeAttribute(Name name, const AppendValue& appendValue);
    template <typename Container>
    bool writeStringList(Name name, const Container& values);
};

extern template class SerializerForAttributesAdapter<AttributesSerializerForMarkup>;
