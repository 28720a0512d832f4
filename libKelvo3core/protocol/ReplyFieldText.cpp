#include "protocol/ReplyFieldText.h"

#include <cstdio>
#include <cstring>

bool ReplyFieldText::readInt(const char* text, int32_t& value)
{
    value = PayloadNumbers::readInt(text);
    return true;
}

bool ReplyFieldText::readUnsignedAutoBase(const char* text, uint32_t& value)
{
    value = PayloadNumbers::readAutomaticBase(text);
    return true;
}

bool ReplyFieldText::readIntAsUnsigned(const char* text, uint32_t& value)
{
    value = static_cast<uint32_t>(PayloadNumbers::readInt(text));
    return true;
}

bool ReplyFieldText::readFlag(const char* text, bool& value)
{
    value = PayloadNumbers::readInt(text) == 1;
    return true;
}

bool ReplyFieldText::readInputDirection(const char* text, bool& value)
{
    value = PayloadNumbers::readInt(text) != 1;
    return true;
}

bool ReplyFieldText::readText(const char* text, RhpString& value)
{
    value = text;
    return true;
}

namespace {
// Calls item for every non-empty item of text between separators.
template <typename F>
void forEachItem(const char* text, char separator, F item)
{
    const char* start = text;
    for (const char* p = text;; ++p) {
        if (*p == separator || *p == '\0') {
            if (p != start)
                item(RhpString(std::string(start, static_cast<std::size_t>(p - start))));
            if (*p == '\0')
                return;
            start = p + 1;
        }
    }
}
} // namespace

bool ReplyFieldText::readTextList(const char* text, OMList<RhpString>& value)
{
    value.removeAll();
    forEachItem(text, ',', [&value](const RhpString& item) { value.add(item); });
    return true;
}

bool ReplyFieldText::readNumberList(const char* text, OMList<uint32_t>& value)
{
    value.removeAll();
    forEachItem(text, ',', [&value](const RhpString& item) {
        value.add(static_cast<uint32_t>(PayloadNumbers::readInt(item.c_str())));
    });
    return true;
}

bool ReplyFieldText::toDeviceParameterId(int32_t value, int32_t& parameterId)
{
    if (value > kLastDeviceParameterId)
        return false;
    parameterId = value;
    return true;
}

bool ReplyFieldText::readDeviceParameterId(const char* text, int32_t& value)
{
    return toDeviceParameterId(PayloadNumbers::readInt(text), value);
}

bool ReplyFieldText::readColonNumberList(const char* text, OMList<uint32_t>& value)
{
    value.removeAll();
    forEachItem(text, ':', [&value](const RhpString& item) {
        value.add(static_cast<uint32_t>(PayloadNumbers::readInt(item.c_str())));
    });
    return true;
}

bool ReplyFieldText::readColonTextList(const char* text, OMList<RhpString>& value)
{
    value.removeAll();
    forEachItem(text, ':', [&value](const RhpString& item) { value.add(item); });
    return true;
}

namespace {
// Cuts an entry once at ":": the first run of non-colons after any leading colons, and the text behind the
// colon that ends it (empty without one). False for an entry of colons only.
bool cutEntry(const RhpString& entry, RhpString& first, const char*& rest)
{
    const char* p = entry.c_str();
    while (*p == ':')
        ++p;
    if (*p == '\0')
        return false;
    const char* end = std::strchr(p, ':');
    first = end == nullptr ? RhpString(p) : RhpString(p, static_cast<std::size_t>(end - p));
    rest = end == nullptr ? "" : end + 1;
    return true;
}
} // namespace

bool ReplyFieldText::readNumberMap(const char* text, std::map<uint32_t, int32_t>& value)
{
    value.clear();
    forEachItem(text, ',', [&value](const RhpString& entry) {
        RhpString first;
        const char* rest = nullptr;
        if (cutEntry(entry, first, rest))
            value.emplace(static_cast<uint32_t>(PayloadNumbers::readInt(first.c_str())), PayloadNumbers::readInt(rest));
    });
    return true;
}

bool ReplyFieldText::readPairList(const char* text, OMList<TextAndNumber>& value)
{
    value.removeAll();
    forEachItem(text, ',', [&value](const RhpString& entry) {
        TextAndNumber pair;
        const char* rest = nullptr;
        if (cutEntry(entry, pair.text, rest)) {
            pair.number = static_cast<uint32_t>(PayloadNumbers::readInt(rest));
            value.add(pair);
        }
    });
    return true;
}

void ReplyFieldText::readRights(const char* text, bool& read, bool& write, bool& execute)
{
    read = std::strchr(text, 'r') == text;
    write = std::strchr(text, 'w') == text + 1;
    execute = std::strchr(text, 'x') == text + 2;
}

RhpString ReplyFieldText::rightsText(bool read, bool write, bool execute)
{
    RhpString out;
    out += read ? 'r' : '-';
    out += write ? 'w' : '-';
    out += execute ? 'x' : '-';
    return out;
}

RhpString ReplyFieldText::intText(int32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%i", static_cast<int>(value));
    return buffer;
}

RhpString ReplyFieldText::unsignedText(uint32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%u", static_cast<unsigned>(value));
    return buffer;
}

RhpString ReplyFieldText::textListText(const OMList<RhpString>& value)
{
    RhpString out;
    for (const RhpString& item : value) {
        out += item;
        out += ',';
    }
    return out;
}

RhpString ReplyFieldText::numberListText(const OMList<uint32_t>& value)
{
    RhpString out;
    for (uint32_t item : value) {
        out += unsignedText(item);
        out += ',';
    }
    return out;
}

RhpString ReplyFieldText::colonNumberListText(const OMList<uint32_t>& value)
{
    RhpString out;
    for (uint32_t item : value) {
        out += unsignedText(item);
        out += ':';
    }
    return out;
}

RhpString ReplyFieldText::colonTextListText(const OMList<RhpString>& value)
{
    RhpString out;
    for (const RhpString& item : value) {
        out += item;
        out += ':';
    }
    return out;
}

RhpString ReplyFieldText::numberMapText(const std::map<uint32_t, int32_t>& value)
{
    RhpString out;
    for (const auto& entry : value) {
        out += unsignedText(entry.first);
        out += ':';
        out += intText(entry.second);
        out += ',';
    }
    return out;
}

RhpString ReplyFieldText::pairListText(const OMList<TextAndNumber>& value)
{
    RhpString out;
    for (const TextAndNumber& pair : value) {
        out += pair.text;
        out += ':';
        out += unsignedText(pair.number);
        out += ',';
    }
    return out;
}
