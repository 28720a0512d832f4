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
template <typename T>
bool convertElement(const std::string& element, T& value)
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
template <typename T>
bool convertElements(const std::string& text, std::vector<T>& values)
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

template <typename T>
bool AttributesUnserializerForJSON::readNumber(Name name, T* value)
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

template <typename Text>
bool AttributesUnserializerForJSON::readText(Name name, Text* value)
{
    const std::string* text = m_current.find(name);
    if (value == nullptr || text == nullptr)
        return false;
    assignText(*value, JSONValueText::contentOf(*text));
    return true;
}

template <typename T>
bool AttributesUnserializerForJSON::readArray(Id, Name name, T* values, uint32_t capacity, const int*, char)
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

template <typename Container>
bool AttributesUnserializerForJSON::appendElements(Name name, Container* values)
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

template <typename T>
bool AttributesUnserializerForJSON::replaceElements(Name name, std::vector<T>* values)
{
    const std::string* text = m_current.find(name);
    if (values == nullptr || text == nullptr)
        return false;
    std::vector<T> elements;
    convertElements(*text, elements);
    *values = std::move(elements);
    return true;
}

template <typename T>
bool AttributesUnserializerForJSON::readValue(Id, Name name, T* value)
{
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, RhpBinary>) {
        const std::string* text = m_current.find(name);
        if (value == nullptr || text == nullptr)
            return false;
        if constexpr (std::is_same_v<T, bool>)
            *value = JSONValueText::isTrue(*text);
        else
            *value = binaryOf(JSONValueText::contentOf(*text));
        return true;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return readNumber(name, value);
    } else {
        return readText(name, value);
    }
}

// OMList appends; std::vector is replaced, except a std::vector of RhpBinary or of VString, which appends.
template <typename Container>
bool AttributesUnserializerForJSON::readList(Id, Name name, Container* values)
{
    typedef typename Container::value_type T;
    if constexpr (std::is_same_v<
                      Container,
                      std::vector<T>> && !std::is_same_v<T, RhpBinary> && !std::is_same_v<T, Veltrane::VString>)
        return replaceElements(name, values);
    else
        return appendElements(name, values);
}

template class UnserializerForAttributesAdapter<AttributesUnserializerForJSON>;
