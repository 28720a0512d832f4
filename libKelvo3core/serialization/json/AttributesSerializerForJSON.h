// AttributesSerializerForJSON: the typed attribute writes of the JSON form. Each write turns the value into
// its JSON value text (JSONValueText) and sets it as the member of the attribute's name in the object being
// written: a name written again keeps its place and takes the new value. Numbers and booleans are bare
// values, texts and Base64 binaries strings, and every collection (C array, framework list, std::vector)
// an array of its elements' texts. The attribute number, the decimals and the separator arguments are not
// used. The document writers derive from this class and place the object in the document.
// Thread rule: not thread-safe; one writer per object being written.
#pragma once

#include "serialization/json/JSONObject.h"
#include "serialization/SerializerForAttributesAdapter.h"

#include <string>

class AttributesSerializerForJSON : public SerializerForAttributesAdapter<AttributesSerializerForJSON> {
public:
    AttributesSerializerForJSON() = default;
    ~AttributesSerializerForJSON() override = default;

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
    friend class SerializerForAttributesAdapter<AttributesSerializerForJSON>;
    // The attribute writes (see SerializerForAttributesAdapter).
    template <typename T>
    bool writeValue(Id, Name name, const T& value, int);
    template <typename T>
    bool writeArray(Id, Name name, const T* values, uint32_t count, int, const int*, char);
    template <typename Container>
    bool writeList(Id, Name name, const Container& values, int);

    bool setMember(Name name, std::string value);
};

extern template class SerializerForAttributesAdapter<AttributesSerializerForJSON>;
