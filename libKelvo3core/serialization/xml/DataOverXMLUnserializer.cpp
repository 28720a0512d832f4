#include "serialization/xml/DataOverXMLUnserializer.h"

#include "serialization/InputExcerpt.h"
#include "serialization/DummySerializable.h"
#include "serialization/Serializable.h"

#include <string_view>

namespace {

const char* const kDataOverXMLUnserializerUnit = "DataOverXMLUnserializer";

// The text between the first "<tag>" at or after from and the first "</tag>" after it; false when either is
// missing. from moves past the closing tag.
bool findElement(std::string_view text, const char* tag, std::size_t& from, std::string_view& content)
{
    const std::string open = std::string("<") + tag + ">";
    const std::string close = std::string("</") + tag + ">";
    const std::size_t start = text.find(open, from);
    if (start == std::string_view::npos)
        return false;
    const std::size_t end = text.find(close, start + open.size());
    if (end == std::string_view::npos)
        return false;
    content = text.substr(start + open.size(), end - start - open.size());
    from = end + close.size();
    return true;
}

// The leading decimal digits, kept to 16 bits.
unsigned short leadingNumber(std::string_view text)
{
    unsigned value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        value = (value * 10u + static_cast<unsigned>(c - '0')) & 0xFFFFu;
    }
    return static_cast<unsigned short>(value);
}

} // namespace

bool DataOverXMLUnserializer::unserialize(const char* data, unsigned size, Serializable& object)
{
    const char* const method = "unserialize";
    m_result = true;
    if (data == nullptr || size < kMinimumSize) {
        KLOG(ERROR, kDataOverXMLUnserializerUnit, method,
             OMString::format("ERROR <SIZE> %u vs %u", data != nullptr ? size : 0u, kMinimumSize));
        return m_result = false;
    }
    const std::string_view text(data, size);
    const std::string_view envelope = "<data_encapsulated_in_xml>";
    if (text.substr(0, envelope.size()) != envelope
        || text.find("</data_encapsulated_in_xml>") == std::string_view::npos) {
        KLOG(ERROR, kDataOverXMLUnserializerUnit, method, "ERROR <TAG> <data_encapsulated_in_xml>");
        return m_result = false;
    }
    std::size_t from = envelope.size();
    std::string_view version;
    if (!findElement(text, "storage_version", from, version)) {
        KLOG(ERROR, kDataOverXMLUnserializerUnit, method, "ERROR <TAG> <storage_version>");
        return m_result = false;
    }
    if (version != "1.0") {
        KLOG(ERROR, kDataOverXMLUnserializerUnit, method, "ERROR <VERSION> " + InputExcerpt::of(version) + " vs 1.0");
        return m_result = false;
    }
    std::string_view type;
    if (!findElement(text, "type", from, type)) {
        KLOG(ERROR, kDataOverXMLUnserializerUnit, method, "ERROR <TAG> <type>");
        return m_result = false;
    }
    if (!m_classNameOnly && OMString(type.data(), type.size()) != object.getClassName()) {
        KLOG(ERROR, kDataOverXMLUnserializerUnit, method,
             "ERROR <TYPE> " + InputExcerpt::of(type) + " vs " + object.getClassName());
        return m_result = false;
    }
    std::string_view escaped;
    if (!findElement(text, "data", from, escaped)) {
        KLOG(ERROR, kDataOverXMLUnserializerUnit, method, "ERROR <TAG> <data>");
        return m_result = false;
    }
    std::string_view checksumText;
    if (!findElement(text, "data_checksum", from, checksumText)) {
        KLOG(ERROR, kDataOverXMLUnserializerUnit, method, "ERROR <TAG> <data_checksum>");
        return m_result = false;
    }
    if (!object.unserializeDataOverXML(OMString(escaped.data(), escaped.size()), leadingNumber(checksumText),
                                       m_className, m_classNameOnly)) {
        KLOG(ERROR, kDataOverXMLUnserializerUnit, method, "ERROR unserializeDataOverXML !");
        return m_result = false;
    }
    return m_result;
}

bool DataOverXMLUnserializer::unserializeClassName(const char* data, unsigned size, OMString& className)
{
    m_classNameOnly = true;
    DummySerializable dummy;
    const bool result = unserialize(data, size, dummy);
    if (result)
        className = m_className;
    m_classNameOnly = false;
    return result;
}
