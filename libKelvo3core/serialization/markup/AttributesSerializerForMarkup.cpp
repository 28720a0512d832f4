#include "serialization/markup/AttributesSerializerForMarkup.h"

#include "base/VString.h"
#include "serialization/markup/MarkupValueText.h"
#include "base/RhpBinary.h"

namespace {

// Value text of one element; the precision is used by floating-point values only.
template <typename T>
void appendValue(OMString& out, T value, int precision)
{
    MarkupValueText::appendNumber(out, value, precision);
}
void appendValue(OMString& out, const RhpBinary& value, int)
{
    MarkupValueText::appendHex(out, value);
}

} // namespace

template <typename AppendValue>
bool AttributesSerializerForMarkup::writeAttribute(Name name, const AppendValue& appendValue)
{
    m_result = serializeAttrOpen(name) && m_result;
    if (m_outText != nullptr) {
        appendValue(*m_outText);
    } else if (m_outBytes != nullptr) {
        m_valueText.clear();
        appendValue(m_valueText);
        m_outBytes->appendText(m_valueText);
    }
    m_result = serializeAttrClose(name) && m_result;
    return m_result;
}

template <typename T>
bool AttributesSerializerForMarkup::writeArray(Name name, const T* values, uint32_t count, int precision,
                                               const int* sepPlacement, char separator)
{
    const int placement = sepPlacement != nullptr ? *sepPlacement : -1;
    if (values == nullptr)
        count = 0;
    return writeAttribute(name, [&](OMString& out) {
        for (uint32_t i = 0; i < count; ++i) {
            if (placement == 1)
                out += separator;
            appendValue(out, values[i], precision);
            if (placement == 0)
                out += separator;
        }
    });
}

template <typename Container>
bool AttributesSerializerForMarkup::writeList(Name name, const Container& values, int precision)
{
    return writeAttribute(name, [&](OMString& out) {
        for (const auto& value : values) {
            appendValue(out, value, precision);
            out += ',';
        }
    });
}

template <typename Container>
bool AttributesSerializerForMarkup::writeStringList(Name name, const Container& values)
{
    return writeAttribute(name, [&](OMString& out) {
        for (const auto& value : values) {
            const std::size_t start = out.length();
            writeStringValue(out, value);
            MarkupValueText::replaceByte(out.data() + start, out.length() - start, ',',
                                         MarkupValueText::kStoredListComma);
            out += ',';
        }
    });
}

// Single values.

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, bool value)
{
    return writeAttribute(name, [&](OMString& out) { appendValue(out, value, 0); });
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, int16_t value)
{
    return writeAttribute(name, [&](OMString& out) { appendValue(out, value, 0); });
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, uint16_t value)
{
    return writeAttribute(name, [&](OMString& out) { appendValue(out, value, 0); });
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, int32_t value)
{
    return writeAttribute(name, [&](OMString& out) { appendValue(out, value, 0); });
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, uint32_t value)
{
    return writeAttribute(name, [&](OMString& out) { appendValue(out, value, 0); });
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, int64_t value)
{
    return writeAttribute(name, [&](OMString& out) { appendValue(out, value, 0); });
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, uint64_t value)
{
    return writeAttribute(name, [&](OMString& out) { appendValue(out, value, 0); });
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, float value, int precision)
{
    return writeAttribute(name, [&](OMString& out) { appendValue(out, value, precision); });
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, double value, int precision)
{
    return writeAttribute(name, [&](OMString& out) { appendValue(out, value, precision); });
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const OMString& value)
{
    return writeAttribute(name, [&](OMString& out) { writeStringValue(out, value); });
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const RhpBinary& value)
{
    return writeAttribute(name, [&](OMString& out) { appendValue(out, value, 0); });
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, int8_t value)
{
    return writeAttribute(name, [&](OMString& out) { appendValue(out, value, 0); });
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, uint8_t value)
{
    return writeAttribute(name, [&](OMString& out) { appendValue(out, value, 0); });
}

bool AttributesSerializerForMarkup::serializeAttributeULong(Id, Name name, unsigned long value)
{
    const uint32_t value32 = static_cast<uint32_t>(value);
    return writeAttribute(name, [&](OMString& out) { appendValue(out, value32, 0); });
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const std::string& value)
{
    return writeAttribute(name, [&](OMString& out) { writeStringValue(out, value); });
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const Veltrane::VString& value)
{
    return writeAttribute(name, [&](OMString& out) { writeStringValue(out, value); });
}

// C arrays.

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const int16_t* values, uint32_t count,
                                                       const int* sepPlacement, char separator)
{
    return writeArray(name, values, count, 0, sepPlacement, separator);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const float* values, uint32_t count,
                                                       int precision, const int* sepPlacement, char separator)
{
    return writeArray(name, values, count, precision, sepPlacement, separator);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const uint16_t* values, uint32_t count,
                                                       const int* sepPlacement, char separator)
{
    return writeArray(name, values, count, 0, sepPlacement, separator);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const int32_t* values, uint32_t count,
                                                       const int* sepPlacement, char separator)
{
    return writeArray(name, values, count, 0, sepPlacement, separator);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const uint32_t* values, uint32_t count,
                                                       const int* sepPlacement, char separator)
{
    return writeArray(name, values, count, 0, sepPlacement, separator);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const bool* values, uint32_t count,
                                                       const int* sepPlacement, char separator)
{
    return writeArray(name, values, count, 0, sepPlacement, separator);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const double* values, uint32_t count,
                                                       int precision, const int* sepPlacement, char separator)
{
    return writeArray(name, values, count, precision, sepPlacement, separator);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const int64_t* values, uint32_t count,
                                                       const int* sepPlacement, char separator)
{
    return writeArray(name, values, count, 0, sepPlacement, separator);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const uint64_t* values, uint32_t count,
                                                       const int* sepPlacement, char separator)
{
    return writeArray(name, values, count, 0, sepPlacement, separator);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const int8_t* values, uint32_t count,
                                                       const int* sepPlacement, char separator)
{
    return writeArray(name, values, count, 0, sepPlacement, separator);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const uint8_t* values, uint32_t count,
                                                       const int* sepPlacement, char separator)
{
    return writeArray(name, values, count, 0, sepPlacement, separator);
}

// OMList.

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const OMList<bool>& values)
{
    return writeList(name, values, 0);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const OMList<int8_t>& values)
{
    return writeList(name, values, 0);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const OMList<uint8_t>& values)
{
    return writeList(name, values, 0);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const OMList<int16_t>& values)
{
    return writeList(name, values, 0);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const OMList<int64_t>& values)
{
    return writeList(name, values, 0);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const OMList<uint16_t>& values)
{
    return writeList(name, values, 0);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const OMList<uint64_t>& values)
{
    return writeList(name, values, 0);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const OMList<int32_t>& values)
{
    return writeList(name, values, 0);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const OMList<float>& values, int precision)
{
    return writeList(name, values, precision);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const OMList<uint32_t>& values)
{
    return writeList(name, values, 0);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const OMList<double>& values, int precision)
{
    return writeList(name, values, precision);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const OMList<RhpBinary>& values)
{
    return writeList(name, values, 0);
}

// std::vector.

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const std::vector<bool>& values)
{
    return writeAttribute(name, [&](OMString& out) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            appendValue(out, static_cast<bool>(values[i]), 0);
            out += ',';
        }
    });
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const std::vector<int8_t>& values)
{
    return writeList(name, values, 0);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const std::vector<uint8_t>& values)
{
    return writeList(name, values, 0);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const std::vector<int16_t>& values)
{
    return writeList(name, values, 0);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const std::vector<int64_t>& values)
{
    return writeList(name, values, 0);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const std::vector<uint16_t>& values)
{
    return writeList(name, values, 0);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const std::vector<uint64_t>& values)
{
    return writeList(name, values, 0);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const std::vector<int32_t>& values)
{
    return writeList(name, values, 0);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const std::vector<float>& values, int)
{
    return writeList(name, values, -1);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const std::vector<uint32_t>& values)
{
    return writeList(name, values, 0);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const std::vector<double>& values, int)
{
    return writeList(name, values, -1);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const std::vector<RhpBinary>& values)
{
    return writeList(name, values, 0);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name, const std::vector<std::string>& values)
{
    return writeStringList(name, values);
}

bool AttributesSerializerForMarkup::serializeAttribute(Id, Name name,
                                                       const std::vector<Veltrane::VString>& values)
{
    return writeStringList(name, values);
}

bool AttributesSerializerForMarkup::appendToOutput(const char* data, std::size_t length)
{
    if (m_outText != nullptr) {
        m_outText->append(data, length);
        return true;
    }
    if (m_outBytes != nullptr) {
        m_outBytes->append(data, static_cast<uint32_t>(length));
        return true;
    }
    return false;
}

// String values.

void AttributesSerializerForMarkup::writeStringValue(OMString& target, const OMString& value)
{
    MarkupValueText::appendEscaped(target, value.data(), value.length());
}

void AttributesSerializerForMarkup::writeStringValue(OMString& target, const std::string& value)
{
    MarkupValueText::appendEscaped(target, value.data(), value.size());
}

void AttributesSerializerForMarkup::writeStringValue(OMString& target, const Veltrane::VString& value)
{
    MarkupValueText::appendEscaped(target, value.data(), value.size());
}
