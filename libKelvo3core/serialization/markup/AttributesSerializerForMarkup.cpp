/*
 * Writes each attribute through one path: writeValue, writeArray and writeList supply a function
 * that appends the value text, and writeAttribute places it between the opening and closing that
 * the derived writer defines. That function writes to an OMString, whichever output is set.
 * Success gathers in m_result, so after one failed step later writes also return false, though
 * they are still carried out.
 */
#include "serialization/markup/AttributesSerializerForMarkup.h"

#include "base/VString.h"
#include "serialization/markup/MarkupValueText.h"
#include "base/RhpBinary.h"

#include <type_traits>

namespace {

// Value text of one element; the precision is used by floating-point values only.
template <typename T>
void appendValue(OMString& out, T value, int precision)
{
    MarkupValueText::appendNumber(out, value, precision);
}
// A non-template overload, preferred over the template above for RhpBinary. It takes the unused
// precision so that callers can treat every element type alike.
void appendValue(OMString& out, const RhpBinary& value, int)
{
    MarkupValueText::appendHex(out, value);
}

} // namespace

template <typename AppendValue>
bool AttributesSerializerForMarkup::writeAttribute(Name name, const AppendValue& appendValue)
{
    // The call stands before "&& m_result" on purpose: the other way round, an earlier failure
    // would skip the opening and leave a value without its name.
    m_result = serializeAttrOpen(name) && m_result;
    if (m_outText != nullptr) {
        appendValue(*m_outText);
    } else if (m_outBytes != nullptr) {
        // A byte output cannot take the value directly, so it passes through m_valueText, which
        // must be emptied of the previous attribute first.
        m_valueText.clear();
        appendValue(m_valueText);
        m_outBytes->append(m_valueText.data(), static_cast<uint32_t>(m_valueText.length()));
    }
    m_result = serializeAttrClose(name) && m_result;
    return m_result;
}

template <typename T>
bool AttributesSerializerForMarkup::writeValue(Id, Name name, const T& value, int precision)
{
    return writeAttribute(name, [&](OMString& out) {
        // Strings go through the virtual writeStringValue, so a derived writer that overrides it
        // changes single values and list elements together.
        if constexpr (std::is_same_v<
                          T, OMString> || std::is_same_v<T, std::string> || std::is_same_v<T, Veltrane::VString>)
            writeStringValue(out, value);
        else
            appendValue(out, value, precision);
    });
}

template <typename T>
bool AttributesSerializerForMarkup::writeArray(Id, Name name, const T* values, uint32_t count, int precision,
                                               const int* sepPlacement, char separator)
{
    // With "," and the values 1, 2, 3, placement 1 gives ",1,2,3", placement 0 gives "1,2,3," and
    // anything else gives "123". A null array is written as an attribute with an empty value.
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
bool AttributesSerializerForMarkup::writeList(Id, Name name, const Container& values, int precision)
{
    typedef typename Container::value_type T;
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Veltrane::VString>) {
        return writeStringList(name, values);
    } else {
        if constexpr (std::is_same_v<Container, std::vector<T>> && std::is_floating_point_v<T>)
            precision = -1;
        return writeAttribute(name, [&](OMString& out) {
            for (const auto& value : values) {
                appendValue(out, value, precision);
                out += ',';
            }
        });
    }
}

template <typename Container>
bool AttributesSerializerForMarkup::writeStringList(Name name, const Container& values)
{
    return writeAttribute(name, [&](OMString& out) {
        for (const auto& value : values) {
            // Marks where this element begins, so that the replacement touches its commas and not
            // the separators already written. The elements "a,b" and "c" give a, 0x1F, b, then
            // ",c,".
            const std::size_t start = out.length();
            writeStringValue(out, value);
            MarkupValueText::replaceByte(out.data() + start, out.length() - start, ',',
                                         MarkupValueText::kStoredListComma);
            // The comma after the last element also tells a list of one empty string (",") from an
            // empty list (no text).
            out += ',';
        }
    });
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

// The member templates that the adapter relies on are defined in this file, so it is instantiated
// here; the extern declaration in the header keeps other sources from trying.
template class SerializerForAttributesAdapter<AttributesSerializerForMarkup>;
