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
#include "serialization/UnserializerForAttributesAdapter.h"

#include <string>
#include <utility>
#include <vector>

class AttributesUnserializerForJSON : public virtual Loggable,
                                      public UnserializerForAttributesAdapter<AttributesUnserializerForJSON> {
public:
    AttributesUnserializerForJSON() = default;
    // Reads from the members of object.
    explicit AttributesUnserializerForJSON(const JSONObject& object) : m_current(object) {}
    // Reads from the members of an object node of a parsed document.
    explicit AttributesUnserializerForJSON(JSONObjectView object) : m_current(std::move(object)) {}
    ~AttributesUnserializerForJSON() override = default;

    const JSONObjectView& getCurrentObject() const { return m_current; }

protected:
    // Result of the read running; the attribute reads leave it as it is.
    bool m_success = true;
    // The object being read.
    JSONObjectView m_current;

private:
    friend class UnserializerForAttributesAdapter<AttributesUnserializerForJSON>;
    // The attribute reads (see UnserializerForAttributesAdapter).
    template <typename T>
    bool readValue(Id, Name name, T* value);
    template <typename T>
    bool readArray(Id, Name name, T* values, uint32_t capacity, const int*, char);
    template <typename Container>
    bool readList(Id, Name name, Container* values);

    template <typename T>
    bool readNumber(Name name, T* value);
    template <typename Text>
    bool readText(Name name, Text* value);
    // Appends the elements; false, nothing appended, when the value has none.
    template <typename Container>
    bool appendElements(Name name, Container* values);
    // Replaces the content by the elements.
    template <typename T>
    bool replaceElements(Name name, std::vector<T>* values);
};

extern template class UnserializerForAttributesAdapter<AttributesUnserializerForJSON>;
