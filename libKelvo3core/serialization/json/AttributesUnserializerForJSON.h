// AttributesUnserializerForJSON: the typed attribute reads of the JSON form. Each read looks the attribute's
// name up among the members of the object being read (the first member of that name; the attribute number is
// not used) and converts its value text; a missing member, or a value that does not convert, gives false and
// leaves the destination untouched.
// - Numbers: the number at the start of the value (characters after it are ignored), refused when it lies
//   outside the destination's range; a string holds no number, except "inf", "-inf" and "nan" for reals.
// - bool: true for the bare word true, false for any other value.
// - Texts: a string's characters with its escapes resolved; any other value's text as it is.
// - RhpBinary: a string decoded from Base64 (an empty string gives no byte).
// - Collections: the elements of an array value, each converted as above, except that a string element
//   holding a number or "true" counts as that number or true. A value that is not an array, or that holds an
//   element that does not convert, has no elements. C arrays take the elements from index 0 and keep the
//   positions after them; elements beyond the capacity are dropped with a warning. std::vector takes exactly
//   the elements (none when the value has none); OMList, and std::vector of RhpBinary or of VString, append
//   them and stay as they were when the value has none.
// Thread rule: not thread-safe; one reader per object being read.
#pragma once

#include "base/Loggable.h"
#include "serialization/json/JSONObject.h"
#include "serialization/json/JSONObjectView.h"
#include "serialization/UnserializerForAttributes.h"

#include <string>
#include <utility>
#include <vector>

class AttributesUnserializerForJSON : public virtual Loggable, public UnserializerForAttributes {
public:
    AttributesUnserializerForJSON() = default;
    // Reads from the members of object.
    explicit AttributesUnserializerForJSON(const JSONObject& object) : m_current(object) { }
    // Reads from the members of an object node of a parsed document.
    explicit AttributesUnserializerForJSON(JSONObjectView object) : m_current(std::move(object)) { }
    ~AttributesUnserializerForJSON() override = default;

    bool unserializeAttribute(Id id, Name name, int32_t* value) override;
    bool unserializeAttribute(Id id, Name name, uint32_t* value) override;
    bool unserializeAttribute(Id id, Name name, OMString* value) override;
    bool unserializeAttribute(Id id, Name name, double* value) override;
    bool unserializeAttribute(Id id, Name name, bool* value) override;
    bool unserializeAttribute(Id id, Name name, float* value) override;
    bool unserializeAttribute(Id id, Name name, int16_t* value) override;
    bool unserializeAttribute(Id id, Name name, uint16_t* value) override;
    bool unserializeAttribute(Id id, Name name, int64_t* value) override;
    bool unserializeAttribute(Id id, Name name, uint64_t* value) override;
    bool unserializeAttribute(Id id, Name name, int16_t* values, uint32_t count, const int* sepPlacement,
                              char separator) override;
    bool unserializeAttribute(Id id, Name name, RhpBinary* value) override;
    bool unserializeAttribute(Id id, Name name, int8_t* value) override;
    bool unserializeAttribute(Id id, Name name, uint8_t* value) override;
    bool unserializeAttribute(Id id, Name name, uint16_t* values, uint32_t count, const int* sepPlacement,
                              char separator) override;
    bool unserializeAttribute(Id id, Name name, int32_t* values, uint32_t count, const int* sepPlacement,
                              char separator) override;
    bool unserializeAttribute(Id id, Name name, double* values, uint32_t count, const int* sepPlacement,
                              char separator) override;
    bool unserializeAttribute(Id id, Name name, uint32_t* values, uint32_t count, const int* sepPlacement,
                              char separator) override;
    bool unserializeAttribute(Id id, Name name, bool* values, uint32_t count, const int* sepPlacement,
                              char separator) override;
    bool unserializeAttribute(Id id, Name name, float* values, uint32_t count, const int* sepPlacement,
                              char separator) override;
    bool unserializeAttribute(Id id, Name name, int8_t* values, uint32_t count, const int* sepPlacement,
                              char separator) override;
    bool unserializeAttribute(Id id, Name name, uint8_t* values, uint32_t count, const int* sepPlacement,
                              char separator) override;
    bool unserializeAttribute(Id id, Name name, int64_t* values, uint32_t count, const int* sepPlacement,
                              char separator) override;
    bool unserializeAttribute(Id id, Name name, uint64_t* values, uint32_t count, const int* sepPlacement,
                              char separator) override;
    bool unserializeAttribute(Id id, Name name, OMList<bool>* values) override;
    bool unserializeAttribute(Id id, Name name, OMList<int8_t>* values) override;
    bool unserializeAttribute(Id id, Name name, OMList<uint8_t>* values) override;
    bool unserializeAttribute(Id id, Name name, OMList<int64_t>* values) override;
    bool unserializeAttribute(Id id, Name name, OMList<int16_t>* values) override;
    bool unserializeAttribute(Id id, Name name, OMList<uint64_t>* values) override;
    bool unserializeAttribute(Id id, Name name, OMList<uint16_t>* values) override;
    bool unserializeAttribute(Id id, Name name, OMList<float>* values) override;
    bool unserializeAttribute(Id id, Name name, OMList<int32_t>* values) override;
    bool unserializeAttribute(Id id, Name name, OMList<double>* values) override;
    bool unserializeAttribute(Id id, Name name, OMList<uint32_t>* values) override;
    bool unserializeAttribute(Id id, Name name, OMList<RhpBinary>* values) override;
    bool unserializeAttributeULong(Id id, Name name, unsigned long* value) override;
    bool unserializeAttribute(Id id, Name name, std::vector<bool>* values) override;
    bool unserializeAttribute(Id id, Name name, std::vector<int8_t>* values) override;
    bool unserializeAttribute(Id id, Name name, std::vector<uint8_t>* values) override;
    bool unserializeAttribute(Id id, Name name, std::vector<int64_t>* values) override;
    bool unserializeAttribute(Id id, Name name, std::vector<int16_t>* values) override;
    bool unserializeAttribute(Id id, Name name, std::vector<uint64_t>* values) override;
    bool unserializeAttribute(Id id, Name name, std::vector<uint16_t>* values) override;
    bool unserializeAttribute(Id id, Name name, std::vector<float>* values) override;
    bool unserializeAttribute(Id id, Name name, std::vector<int32_t>* values) override;
    bool unserializeAttribute(Id id, Name name, std::vector<double>* values) override;
    bool unserializeAttribute(Id id, Name name, std::vector<uint32_t>* values) override;
    bool unserializeAttribute(Id id, Name name, std::vector<RhpBinary>* values) override;
    bool unserializeAttribute(Id id, Name name, std::vector<std::string>* values) override;
    bool unserializeAttribute(Id id, Name name, std::vector<Veltrane::VString>* values) override;
    bool unserializeAttribute(Id id, Name name, Veltrane::VString* value) override;
    bool unserializeAttribute(Id id, Name name, std::string* value) override;

    const JSONObjectView& getCurrentObject() const { return m_current; }

protected:
    // Result of the read running; the attribute reads leave it as it is.
    bool m_success = true;
    // The object being read.
    JSONObjectView m_current;

private:
    template <typename T> bool readNumber(Name name, T* value);
    template <typename Text> bool readText(Name name, Text* value);
    template <typename T> bool readArray(Name name, T* values, uint32_t capacity);
    // Appends the elements; false, nothing appended, when the value has none.
    template <typename Container> bool appendElements(Name name, Container* values);
    // Replaces the content by the elements.
    template <typename T> bool replaceElements(Name name, std::vector<T>* values);
};
