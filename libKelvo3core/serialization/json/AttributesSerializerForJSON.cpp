#include "serialization/json/AttributesSerializerForJSON.h"

#include "base/VString.h"
#include "serialization/json/JSONValueText.h"
#include "base/RhpBinary.h"

#include <type_traits>
#include <vector>

namespace {

template <typename T>
std::string elementText(const T& value)
{
    return JSONValueText::numberText(value);
}
std::string elementText(const RhpBinary& value)
{
    return JSONValueText::binaryText(value);
}
std::string elementText(const std::string& value)
{
    return JSONValueText::stringText(value);
}
std::string elementText(const Veltrane::VString& value)
{
    return JSONValueText::stringText(value.str());
}
std::string elementText(const OMString& value)
{
    return JSONValueText::stringText(value.data(), value.length());
}

} // namespace

bool AttributesSerializerForJSON::setMember(Name name, std::string value)
{
    m_object.set(name, std::move(value));
    return true;
}

template <typename T>
bool AttributesSerializerForJSON::writeValue(Id, Name name, const T& value, int)
{
    return setMember(name, elementText(value));
}

template <typename T>
bool AttributesSerializerForJSON::writeArray(Id, Name name, const T* values, uint32_t count, int, const int*, char)
{
    std::vector<std::string> elements;
    if (values != nullptr) {
        elements.reserve(count);
        for (uint32_t i = 0; i < count; ++i) {
            // A bool element is one byte, true when it is not 0.
            if constexpr (std::is_same_v<T, bool>)
                elements.push_back(elementText(reinterpret_cast<const uint8_t*>(values)[i] != 0));
            else
                elements.push_back(elementText(values[i]));
        }
    }
    return setMember(name, JSONValueText::arrayText(elements));
}

template <typename Container>
bool AttributesSerializerForJSON::writeList(Id, Name name, const Container& values, int)
{
    typedef typename Container::value_type Element;
    std::vector<std::string> elements;
    for (const auto& value : values)
        elements.push_back(elementText(static_cast<const Element&>(value)));
    return setMember(name, JSONValueText::arrayText(elements));
}

template class SerializerForAttributesAdapter<AttributesSerializerForJSON>;
