#include "serialization/UniqueIdentifier.h"

#include <cstring>

namespace {
OMString ownText(const UniqueIdentifier& id)
{
    return id.getUUIDStringForceFormat(id.getFormat());
}
void setText(UniqueIdentifier& id, const OMString& text)
{
    id.setFromUUIDString(text);
}
// 32 hexadecimal digits made from the seed, never all zero.
OMString sampleText(uint32_t seed)
{
    return OMString::format("%08X%08X%08X%08X", seed * 2654435761u + 1u, seed + 7u, ~seed, seed * 40503u + 3u);
}
} // namespace

UniqueIdentifier::UniqueIdentifier()
{
    clear();
}

UniqueIdentifier::UniqueIdentifier(const UniqueIdentifier& other) : Loggable(), SerializableTable<UniqueIdentifier>()
{
    *this = other;
}

UniqueIdentifier& UniqueIdentifier::operator=(const UniqueIdentifier& other)
{
    if (this != &other) {
        iKey = other.iKey;
        std::memcpy(parts, other.parts, sizeof parts);
        format = other.format;
    }
    return *this;
}

void UniqueIdentifier::declareTable(SerializableClassTable<UniqueIdentifier>& table)
{
    table.name("UniqueIdentifier")
        .accessor<OMString>(1, "sUid", &ownText, &setText, OMString(), -1, nullptr, &sampleText)
        .attribute(2, "iKey", &UniqueIdentifier::iKey, 0);
}

void UniqueIdentifier::clear()
{
    format = 1;
    iKey = 0;
    std::memset(parts, 0, sizeof parts);
}

bool UniqueIdentifier::isNull() const
{
    return parts[0] == 0 && parts[1] == 0 && parts[2] == 0 && parts[3] == 0;
}

bool UniqueIdentifier::operator==(const UniqueIdentifier& other) const
{
    return iKey == other.iKey && std::memcmp(parts, other.parts, sizeof parts) == 0;
}

OMString UniqueIdentifier::getUUIDString() const
{
    if (isNull())
        return OMString();
    return OMString::format("%08X%08X%08X%08X", parts[0], parts[1], parts[2], parts[3]);
}

OMString UniqueIdentifier::getUUIDStringForceFormat(int32_t textFormat) const
{
    if (textFormat == 0)
        return OMString::format("%08X-%04X-%04X-%04X-%04X%08X", parts[0], parts[1] >> 16, parts[1] & 0xFFFFu,
                                parts[2] >> 16, parts[2] & 0xFFFFu, parts[3]);
    if (textFormat == 1)
        return getUUIDString();
    KLOG(Loggable::ERROR, "UniqueIdentifier", "getUUIDStringForceFormat", "Invalid format value.");
    return OMString();
}

bool UniqueIdentifier::parseHex(const char* text, int length, uint32_t& value)
{
    uint32_t result = 0;
    for (int i = 0; i < length; ++i) {
        const char c = text[i];
        uint32_t digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<uint32_t>(c - '0');
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<uint32_t>(c - 'A' + 10);
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<uint32_t>(c - 'a' + 10);
        else
            return false;
        result = result * 16u + digit;
    }
    value = result;
    return true;
}

void UniqueIdentifier::setFromUUIDString(const OMString& text)
{
    const char* t = text.c_str();
    const std::size_t length = text.length();
    uint32_t read[4] = {0, 0, 0, 0};
    bool ok = false;
    if (length == 36 && t[8] == '-' && t[13] == '-' && t[18] == '-' && t[23] == '-') {
        uint32_t g[4] = {0, 0, 0, 0};
        ok = parseHex(t, 8, read[0]) && parseHex(t + 9, 4, g[0]) && parseHex(t + 14, 4, g[1]) &&
             parseHex(t + 19, 4, g[2]) && parseHex(t + 24, 4, g[3]) && parseHex(t + 28, 8, read[3]);
        read[1] = (g[0] << 16) | g[1];
        read[2] = (g[2] << 16) | g[3];
    } else if (length == 32 && std::strchr(t, '-') == nullptr) {
        ok = parseHex(t, 8, read[0]) && parseHex(t + 8, 8, read[1]) && parseHex(t + 16, 8, read[2]) &&
             parseHex(t + 24, 8, read[3]);
    }
    if (!ok) {
        std::memset(parts, 0, sizeof parts);
        if (length != 0)
            KLOG(Loggable::ERROR, "UniqueIdentifier", "setFromUUIDString",
                 "Invalid GUID string format, GUID part are now set to 0");
        return;
    }
    std::memcpy(parts, read, sizeof parts);
}

void UniqueIdentifier::setFromHexString(const OMString& text)
{
    uint32_t read[4] = {0, 0, 0, 0};
    const char* t = text.c_str();
    if (text.length() == 32 && parseHex(t, 8, read[0]) && parseHex(t + 8, 8, read[1]) &&
        parseHex(t + 16, 8, read[2]) && parseHex(t + 24, 8, read[3])) {
        std::memcpy(parts, read, sizeof parts);
        return;
    }
    std::memset(parts, 0, sizeof parts);
}
