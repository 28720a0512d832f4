#include "serialization/json/AttributesUnserializerForJSON.h"

#include "base/VString.h"
#include "serialization/json/JSONScanner.h"
#include "serialization/json/JSONValueText.h"
#include "base/RhpBinary.h"
#include "utilities/Kelvo3Converter.h"

#include <cmath>
#include <type_traits>

namespace {

RhpBinary binaryOf(const std::string& base64)
{
    if (base64.empty())
        return RhpBinary();
    return Kelvo3Converter::base64Decode(OMString(base64));
}

void assignText(OMString& to, std::string&& text)
{
    to = OMString(std::move(text));
}
void assignText(std::string& to, std::string&& text)
{
    to = std::move(text);
}
void assignText(Veltrane::VString& to, std::string&& text)
{
    to = Veltrane::VString(std::move(text));
}

// One element of an array value, as written.
template <typename T> bool convertElement(const std::string& element, T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        value = JSONValueText::isTrue(JSONValueText::contentOf(element));
        return true;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return JSONValueText::toNumber(JSONValueText::contentOf(element), value);
    } else if constexpr (std::is_same_v<T, RhpBinary>) {
        value = binaryOf(JSONValueText::contentOf(element));
        return true;
    } else {
        assignText(value, JSONValueText::contentOf(element));
        return true;
    }
}

// The converted elements of an array value; false, none, when it is no array or an element does not convert.
template <typename T> bool convertElements(const std::string& text, std::vector<T>& values)
{
    values.clear();
    std::vector<std::string> elements;
    if (!JSONScanner::splitArray(text.data(), text.size(), elements))
        return false;
    values.reserve(elements.size());
    for (const std::string& element : elements) {
        T value{};
        if (!convertElement(element, value)) {
            values.clear();
            return false;
        }
        values.push_back(std::move(value));
    }
    return true;
}

} // namespace

template <typename T> bool AttributesUnserializerForJSON::readNumber(Name name, T* value)
{
    const std::string* text = m_current.find(name);
    if (value == nullptr || text == nullptr)
        return false;
    T parsed{};
    if (JSONValueText::kindOf(*text) == JSONValueText::KIND_TEXT) {
        // Reals that JSON numbers cannot hold are written as strings.
        if constexpr (std::is_floating_point_v<T>) {
            if (!JSONValueText::toNumber(JSONValueText::contentOf(*text), parsed) || std::isfinite(parsed))
                return false;
        } else {
            return false;
        }
    } else if (!JSONValueText::toNumber(*text, parsed)) {
        return false;
    }
    *value = parsed;
    return true;
}

template <typename Text> bool AttributesUnserializerForJSON::readText(Name name, Text* value)
{
    const std::string* text = m_current.find(name);
    if (value == nullptr || text == nullptr)
        return false;
    assignText(*value, JSONValueText::contentOf(*text));
    return true;
}

template <typename T> bool AttributesUnserializerForJSON::readArray(Name name, T* values, uint32_t capacity)
{
    const std::string* text = m_current.find(name);
    std::vector<T> elements;
    if (values == nullptr || text == nullptr || !convertElements(*text, elements))
        return false;
    if (elements.size() > capacity) {
        KLOG(WARNING, "AttributesUnserializerForJSON", "unserializeAttribute",
             "Serialized attribute has more data than available space in class array");
        elements.resize(capacity);
    }
    for (std::size_t i = 0; i < elements.size(); ++i)
        values[i] = elements[i];
    return true;
}

template <typename Container> bool AttributesUnserializerForJSON::appendElements(Name name, Container* values)
{
    typedef typename Container::value_type Element;
    const std::string* text = m_current.find(name);
    std::vector<Element> elements;
    if (values == nullptr || text == nullptr || !convertElements(*text, elements))
        return false;
    for (auto&& element : elements) {
        if constexpr (std::is_same_v<Container, std::vector<Element>>)
            values->push_back(std::move(element));
        else
            values->add(element);
    }
    return true;
}

template <typename T> bool AttributesUnserializerForJSON::replaceElements(Name name, std::vector<T>* values)
{
    const std::string* text = m_current.find(name);
    if (values == nullptr || text == nullptr)
        return false;
    std::vector<T> elements;
    convertElements(*text, elements);
    *values = std::move(elements);
    return true;
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, int32_t* value)
{
    return readNumber(name, value);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, uint32_t* value)
{
    return readNumber(name, value);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, OMString* value)
{
    return readText(name, value);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, double* value)
{
    return readNumber(name, value);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, bool* value)
{
    const std::string* text = m_current.find(name);
    if (value == nullptr || text == nullptr)
        return false;
    *value = JSONValueText::isTrue(*text);
    return true;
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, float* value)
{
    return readNumber(name, value);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, int16_t* value)
{
    return readNumber(name, value);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, uint16_t* value)
{
    return readNumber(name, value);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, int64_t* value)
{
    return readNumber(name, value);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, uint64_t* value)
{
    return readNumber(name, value);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, int16_t* values, uint32_t count, const int*,
                                                         char)
{
    return readArray(name, values, count);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, RhpBinary* value)
{
    const std::string* text = m_current.find(name);
    if (value == nullptr || text == nullptr)
        return false;
    *value = binaryOf(JSONValueText::contentOf(*text));
    return true;
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, int8_t* value)
{
    return readNumber(name, value);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, uint8_t* value)
{
    return readNumber(name, value);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, uint16_t* values, uint32_t count, const int*,
                                                         char)
{
    return readArray(name, values, count);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, int32_t* values, uint32_t count, const int*,
                                                         char)
{
    return readArray(name, values, count);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, double* values, uint32_t count, const int*,
                                                         char)
{
    return readArray(name, values, count);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, uint32_t* values, uint32_t count, const int*,
                                                         char)
{
    return readArray(name, values, count);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, bool* values, uint32_t count, const int*, char)
{
    return readArray(name, values, count);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, float* values, uint32_t count, const int*, char)
{
    return readArray(name, values, count);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, int8_t* values, uint32_t count, const int*,
                                                         char)
{
    return readArray(name, values, count);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, uint8_t* values, uint32_t count, const int*,
                                                         char)
{
    return readArray(name, values, count);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, int64_t* values, uint32_t count, const int*,
                                                         char)
{
    return readArray(name, values, count);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, uint64_t* values, uint32_t count, const int*,
                                                         char)
{
    return readArray(name, values, count);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, OMList<bool>* values)
{
    return appendElements(name, values);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, OMList<int8_t>* values)
{
    return appendElements(name, values);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, OMList<uint8_t>* values)
{
    return appendElements(name, values);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, OMList<int64_t>* values)
{
    return appendElements(name, values);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, OMList<int16_t>* values)
{
    return appendElements(name, values);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, OMList<uint64_t>* values)
{
    return appendElements(name, values);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, OMList<uint16_t>* values)
{
    return appendElements(name, values);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, OMList<float>* values)
{
    return appendElements(name, values);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, OMList<int32_t>* values)
{
    return appendElements(name, values);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, OMList<double>* values)
{
    return appendElements(name, values);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, OMList<uint32_t>* values)
{
    return appendElements(name, values);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, OMList<RhpBinary>* values)
{
    return appendElements(name, values);
}

bool AttributesUnserializerForJSON::unserializeAttributeULong(Id, Name name, unsigned long* value)
{
    uint32_t value32 = 0;
    if (value == nullptr || !readNumber(name, &value32))
        return false;
    *value = value32;
    return true;
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, std::vector<bool>* values)
{
    return replaceElements(name, values);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, std::vector<int8_t>* values)
{
    return replaceElements(name, values);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, std::vector<uint8_t>* values)
{
    return replaceElements(name, values);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, std::vector<int64_t>* values)
{
    return replaceElements(name, values);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, std::vector<int16_t>* values)
{
    return replaceElements(name, values);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, std::vector<uint64_t>* values)
{
    return replaceElements(name, values);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, std::vector<uint16_t>* values)
{
    return replaceElements(name, values);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, std::vector<float>* values)
{
    return replaceElements(name, values);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, std::vector<int32_t>* values)
{
    return replaceElements(name, values);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, std::vector<double>* values)
{
    return replaceElements(name, values);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, std::vector<uint32_t>* values)
{
    return replaceElements(name, values);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, std::vector<RhpBinary>* values)
{
    return appendElements(name, values);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, std::vector<std::string>* values)
{
    return replaceElements(name, values);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, std::vector<Veltrane::VString>* values)
{
    return appendElements(name, values);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, Veltrane::VString* value)
{
    return readText(name, value);
}

bool AttributesUnserializerForJSON::unserializeAttribute(Id, Name name, std::string* value)
{
    return readText(name, value);
}
