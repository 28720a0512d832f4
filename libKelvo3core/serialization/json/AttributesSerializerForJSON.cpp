#include "serialization/json/AttributesSerializerForJSON.h"

#include "base/VString.h"
#include "serialization/json/JSONValueText.h"
#include "base/RhpBinary.h"

#include <type_traits>
#include <vector>

namespace {

template <typename T> std::string elementText(const T& value)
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

} // namespace

bool AttributesSerializerForJSON::setMember(Name name, std::string value)
{
    m_object.set(name, std::move(value));
    return true;
}

template <typename T> bool AttributesSerializerForJSON::writeArray(Name name, const T* values, uint32_t count)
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

template <typename Container> bool AttributesSerializerForJSON::writeList(Name name, const Container& values)
{
    typedef typename Container::value_type Element;
    std::vector<std::string> elements;
    for (const auto& value : values)
        elements.push_back(elementText(static_cast<const Element&>(value)));
    return setMember(name, JSONValueText::arrayText(elements));
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, bool value)
{
    return setMember(name, JSONValueText::numberText(value));
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, int16_t value)
{
    return setMember(name, JSONValueText::numberText(value));
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, uint16_t value)
{
    return setMember(name, JSONValueText::numberText(value));
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, int32_t value)
{
    return setMember(name, JSONValueText::numberText(value));
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, uint32_t value)
{
    return setMember(name, JSONValueText::numberText(value));
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, int64_t value)
{
    return setMember(name, JSONValueText::numberText(value));
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, uint64_t value)
{
    return setMember(name, JSONValueText::numberText(value));
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, float value, int)
{
    return setMember(name, JSONValueText::numberText(value));
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, double value, int)
{
    return setMember(name, JSONValueText::numberText(value));
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const OMString& value)
{
    return setMember(name, JSONValueText::stringText(value.data(), value.length()));
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const RhpBinary& value)
{
    return setMember(name, JSONValueText::binaryText(value));
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const int16_t* values, uint32_t count, const int*,
                                                     char)
{
    return writeArray(name, values, count);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const float* values, uint32_t count, int,
                                                     const int*, char)
{
    return writeArray(name, values, count);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, int8_t value)
{
    return setMember(name, JSONValueText::numberText(value));
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, uint8_t value)
{
    return setMember(name, JSONValueText::numberText(value));
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const uint16_t* values, uint32_t count, const int*,
                                                     char)
{
    return writeArray(name, values, count);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const int32_t* values, uint32_t count, const int*,
                                                     char)
{
    return writeArray(name, values, count);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const uint32_t* values, uint32_t count, const int*,
                                                     char)
{
    return writeArray(name, values, count);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const bool* values, uint32_t count, const int*,
                                                     char)
{
    return writeArray(name, values, count);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const double* values, uint32_t count, int,
                                                     const int*, char)
{
    return writeArray(name, values, count);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const int64_t* values, uint32_t count, const int*,
                                                     char)
{
    return writeArray(name, values, count);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const uint64_t* values, uint32_t count, const int*,
                                                     char)
{
    return writeArray(name, values, count);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const int8_t* values, uint32_t count, const int*,
                                                     char)
{
    return writeArray(name, values, count);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const uint8_t* values, uint32_t count, const int*,
                                                     char)
{
    return writeArray(name, values, count);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const OMList<bool>& values)
{
    return writeList(name, values);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const OMList<int8_t>& values)
{
    return writeList(name, values);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const OMList<uint8_t>& values)
{
    return writeList(name, values);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const OMList<int16_t>& values)
{
    return writeList(name, values);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const OMList<int64_t>& values)
{
    return writeList(name, values);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const OMList<uint16_t>& values)
{
    return writeList(name, values);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const OMList<uint64_t>& values)
{
    return writeList(name, values);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const OMList<int32_t>& values)
{
    return writeList(name, values);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const OMList<float>& values, int)
{
    return writeList(name, values);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const OMList<uint32_t>& values)
{
    return writeList(name, values);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const OMList<double>& values, int)
{
    return writeList(name, values);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const OMList<RhpBinary>& values)
{
    return writeList(name, values);
}

bool AttributesSerializerForJSON::serializeAttributeULong(Id, Name name, unsigned long value)
{
    return setMember(name, JSONValueText::numberText(static_cast<uint32_t>(value)));
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const std::vector<bool>& values)
{
    return writeList(name, values);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const std::vector<int8_t>& values)
{
    return writeList(name, values);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const std::vector<uint8_t>& values)
{
    return writeList(name, values);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const std::vector<int16_t>& values)
{
    return writeList(name, values);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const std::vector<int64_t>& values)
{
    return writeList(name, values);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const std::vector<uint16_t>& values)
{
    return writeList(name, values);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const std::vector<uint64_t>& values)
{
    return writeList(name, values);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const std::vector<int32_t>& values)
{
    return writeList(name, values);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const std::vector<float>& values, int)
{
    return writeList(name, values);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const std::vector<uint32_t>& values)
{
    return writeList(name, values);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const std::vector<double>& values, int)
{
    return writeList(name, values);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const std::vector<RhpBinary>& values)
{
    return writeList(name, values);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const std::string& value)
{
    return setMember(name, JSONValueText::stringText(value));
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const std::vector<std::string>& values)
{
    return writeList(name, values);
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const Veltrane::VString& value)
{
    return setMember(name, JSONValueText::stringText(value.str()));
}

bool AttributesSerializerForJSON::serializeAttribute(Id, Name name, const std::vector<Veltrane::VString>& values)
{
    return writeList(name, values);
}
