// AttributesSerializerForJSON: the typed attribute writes of the JSON form. Each write turns the value into
// its JSON value text (JSONValueText) and sets it as the member of the attribute's name in the object being
// written: a name written again keeps its place and takes the new value. Numbers and booleans are bare
// values, texts and Base64 binaries strings, and every collection (C array, framework list, std::vector)
// an array of its elements' texts. The attribute number, the decimals and the separator arguments are not
// used. The document writers derive from this class and place the object in the document.
// Thread rule: not thread-safe; one writer per object being written.
#pragma once

#include "serialization/json/JSONObject.h"
#include "serialization/SerializerForAttributes.h"

#include <string>

class AttributesSerializerForJSON : public SerializerForAttributes {
public:
    AttributesSerializerForJSON() = default;
    ~AttributesSerializerForJSON() override = default;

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
    bool serializeAttributeULong(Id id, Name name, unsigned long value) override;
    bool serializeAttribute(Id id, Name name, const std::vector<bool>& values) override;
    bool serializeAttribute(Id id, Name name, const std::vector<int8_t>& values) override;
    bool serializeAttribute(Id id, Name name, const std::vector<uint8_t>& values) override;
    bool serializeAttribute(Id id, Name name, const std::vector<int16_t>& values) override;
    bool serializeAttribute(Id id, Name name, const std::vector<int64_t>& values) override;
    bool serializeAttribute(Id id, Name name, const std::vector<uint16_t>& values) override;
    bool serializeAttribute(Id id, Name name, const std::vector<uint64_t>& values) override;
    bool serializeAttribute(Id id, Name name, const std::vector<int32_t>& values) override;
    bool serializeAttribute(Id id, Name name, const std::vector<float>& values, int precision) override;
    bool serializeAttribute(Id id, Name name, const std::vector<uint32_t>& values) override;
    bool serializeAttribute(Id id, Name name, const std::vector<double>& values, int precision) override;
    bool serializeAttribute(Id id, Name name, const std::vector<RhpBinary>& values) override;
    bool serializeAttribute(Id id, Name name, const std::string& value) override;
    bool serializeAttribute(Id id, Name name, const std::vector<std::string>& values) override;
    bool serializeAttribute(Id id, Name name, const Veltrane::VString& value) override;
    bool serializeAttribute(Id id, Name name, const std::vector<Veltrane::VString>& values) override;

    // The members written so far.
    JSONObject& getAttributeObject() { return m_object; }
    const JSONObject& getAttributeObject() const { return m_object; }
    // Replaces the members by those of object.
    void setAttributeObject(const JSONObject& object) { m_object = object; }
    // Result of the serialisation running; the writes leave it as it is.
    bool getStatus() const { return m_status; }
    void setStatus(bool status) { m_status = status; }

protected:
    bool m_status = true;
    JSONObject m_object;

private:
    bool setMember(Name name, std::string value);
    template <typename T> bool writeArray(Name name, const T* values, uint32_t count);
    template <typename Container> bool writeList(Name name, const Container& values);
};
