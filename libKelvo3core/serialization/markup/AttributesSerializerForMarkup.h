// AttributesSerializerForMarkup: the typed attribute operations of the text forms. Each writes one attribute
// as the name (serializeAttrOpen), the value text, and the line end (serializeAttrClose); the line syntax
// belongs to the derived writer, which also chooses the output (a text, or a byte buffer).
// Multi-value forms: C arrays place the separator before (1) or after (0) each element, or nowhere;
// std::vector and OMList write each element followed by ",". A "," inside an element of a list of strings
// is written as the byte 0x1F so that the element reads back whole.
// Thread rule: not thread-safe; one writer per call.
#pragma once

#include "serialization/SerializerForAttributes.h"

#include <cstddef>

class AttributesSerializerForMarkup : public SerializerForAttributes {
public:
    AttributesSerializerForMarkup() = default;
    ~AttributesSerializerForMarkup() override = default;

    bool serializeAttribute(Id id, Name name, bool value) override;
    bool serializeAttribute(Id id, Name name, int16_t value) override;
    bool serializeAttribute(Id id, Name name, uint16_t value) override;
    bool serializeAttribute(Id id, Name name, int32_t value) override;
    bool serializeAttribute(Id id, Name name, uint32_t value) override;
    bool serializeAttribute(Id id, Name name, int64_t value) override;
    bool serializeAttribute(Id id, Name name, uint64_t value) override;
    bool serializeAttribute(Id id, Name name, float value, int precision) override;
    bool serializeAttribute(Id id, Name name, double value, int precision) override;
    bool serializeAttribute(Id id, Name name, const OMString& value) override;
    bool serializeAttribute(Id id, Name name, const RhpBinary& value) override;
    bool serializeAttribute(Id id, Name name, const int16_t* values, uint32_t count, const int* sepPlacement,
                            char separator) override;
    bool serializeAttribute(Id id, Name name, const float* values, uint32_t count, int precision,
                            const int* sepPlacement, char separator) override;
    bool serializeAttribute(Id id, Name name, int8_t value) override;
    bool serializeAttribute(Id id, Name name, uint8_t value) override;
    bool serializeAttribute(Id id, Name name, const uint16_t* values, uint32_t count, const int* sepPlacement,
                            char separator) override;
    bool serializeAttribute(Id id, Name name, const int32_t* values, uint32_t count, const int* sepPlacement,
                            char separator) override;
    bool serializeAttribute(Id id, Name name, const uint32_t* values, uint32_t count, const int* sepPlacement,
                            char separator) override;
    bool serializeAttribute(Id id, Name name, const bool* values, uint32_t count, const int* sepPlacement,
                            char separator) override;
    bool serializeAttribute(Id id, Name name, const double* values, uint32_t count, int precision,
                            const int* sepPlacement, char separator) override;
    bool serializeAttribute(Id id, Name name, const int64_t* values, uint32_t count, const int* sepPlacement,
                            char separator) override;
    bool serializeAttribute(Id id, Name name, const uint64_t* values, uint32_t count, const int* sepPlacement,
                            char separator) override;
    bool serializeAttribute(Id id, Name name, const int8_t* values, uint32_t count, const int* sepPlacement,
                            char separator) override;
    bool serializeAttribute(Id id, Name name, const uint8_t* values, uint32_t count, const int* sepPlacement,
                            char separator) override;
    bool serializeAttribute(Id id, Name name, const OMList<bool>& values) override;
    bool serializeAttribute(Id id, Name name, const OMList<int8_t>& values) override;
    bool serializeAttribute(Id id, Name name, const OMList<uint8_t>& values) override;
    bool serializeAttribute(Id id, Name name, const OMList<int16_t>& values) override;
    bool serializeAttribute(Id id, Name name, const OMList<int64_t>& values) override;
    bool serializeAttribute(Id id, Name name, const OMList<uint16_t>& values) override;
    bool serializeAttribute(Id id, Name name, const OMList<uint64_t>& values) override;
    bool serializeAttribute(Id id, Name name, const OMList<int32_t>& values) override;
    bool serializeAttribute(Id id, Name name, const OMList<float>& values, int precision) override;
    bool serializeAttribute(Id id, Name name, const OMList<uint32_t>& values) override;
    bool serializeAttribute(Id id, Name name, const OMList<double>& values, int precision) override;
    bool serializeAttribute(Id id, Name name, const OMList<RhpBinary>& values) override;
    // The 32-bit "unsigned long": the value is written cut to 32 bits, as the binary form stores it.
    bool serializeAttributeULong(Id id, Name name, unsigned long value) override;
    bool serializeAttribute(Id id, Name name, const std::vector<bool>& values) override;
    bool serializeAttribute(Id id, Name name, const std::vector<int8_t>& values) override;
    bool serializeAttribute(Id id, Name name, const std::vector<uint8_t>& values) override;
    bool serializeAttribute(Id id, Name name, const std::vector<int16_t>& values) override;
    bool serializeAttribute(Id id, Name name, const std::vector<int64_t>& values) override;
    bool serializeAttribute(Id id, Name name, const std::vector<uint16_t>& values) override;
    bool serializeAttribute(Id id, Name name, const std::vector<uint64_t>& values) override;
    bool serializeAttribute(Id id, Name name, const std::vector<int32_t>& values) override;
    // The precision is not used: elements are written with "%.7g".
    bool serializeAttribute(Id id, Name name, const std::vector<float>& values, int precision) override;
    bool serializeAttribute(Id id, Name name, const std::vector<uint32_t>& values) override;
    // The precision is not used: elements are written with "%.10g".
    bool serializeAttribute(Id id, Name name, const std::vector<double>& values, int precision) override;
    bool serializeAttribute(Id id, Name name, const std::vector<RhpBinary>& values) override;
    bool serializeAttribute(Id id, Name name, const std::string& value) override;
    bool serializeAttribute(Id id, Name name, const std::vector<std::string>& values) override;
    bool serializeAttribute(Id id, Name name, const Veltrane::VString& value) override;
    bool serializeAttribute(Id id, Name name, const std::vector<Veltrane::VString>& values) override;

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
    // Writes one attribute line whose value text appendValue appends to the text it is given.
    template <typename AppendValue>
    bool writeAttribute(Name name, const AppendValue& appendValue);
    template <typename T>
    bool writeArray(Name name, const T* values, uint32_t count, int precision, const int* sepPlacement,
                    char separator);
    template <typename Container>
    bool writeList(Name name, const Container& values, int precision);
    template <typename Container>
    bool writeStringList(Name name, const Container& values);
};
