#include "serialization/xml/XmlValueText.h"

#include "serialization/markup/MarkupValueText.h"

#include <cstring>

namespace {

// The characters of one reference after its "&" up to the ";" ("amp", "#10", "#x41"...).
bool decodeReference(const char* name, std::size_t length, std::string& out)
{
    static const struct {
        const char* name;
        char character;
    } entities[] = {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto& entity : entities) {
        if (length == std::strlen(entity.name) && std::memcmp(name, entity.name, length) == 0) {
            out += entity.character;
            return true;
        }
    }
    if (length < 2 || name[0] != '#')
        return false;
    const bool hex = name[1] == 'x';
    std::size_t i = hex ? 2 : 1;
    if (i == length)
        return false;
    unsigned long code = 0;
    for (; i < length; ++i) {
        const char c = name[i];
        unsigned digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (hex && c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (hex && c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            return false;
        code = code * (hex ? 16u : 10u) + digit;
        if (code > 0x10FFFF)
            return false;
    }
    if (code == 0 || (code >= 0xD800 && code <= 0xDFFF))
        return false;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return true;
}

// Longest reference name looked at ("#x10FFFF" and a few leading zeros).
constexpr std::size_t kMaxReference = 12;

} // namespace

void XmlValueText::appendEscaped(OMString& out, const char* data, std::size_t length)
{
    if (data == nullptr)
        return;
    const char* end = data + length;
    while (data < end) {
        const char* plain = data;
        while (data < end && *data != '&' && *data != '<' && *data != '>' && *data != '\n')
            ++data;
        out.append(plain, static_cast<std::size_t>(data - plain));
        if (data == end)
            break;
        switch (*data++) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += "&#10;";
            break;
        }
    }
}

void XmlValueText::appendUnescaped(std::string& out, const char* data, std::size_t length)
{
    if (data == nullptr)
        return;
    const char* end = data + length;
    while (data < end) {
        const char* plain = data;
        while (data < end && *data != '&' && *data != MarkupValueText::kStoredLineFeed)
            ++data;
        out.append(plain, static_cast<std::size_t>(data - plain));
        if (data == end)
            break;
        if (*data == MarkupValueText::kStoredLineFeed) {
            out += '\n';
            ++data;
            continue;
        }
        const std::size_t span = static_cast<std::size_t>(end - data - 1);
        const char* semicolon = static_cast<const char*>(
            std::memchr(data + 1, ';', span < kMaxReference ? span : kMaxReference));
        if (semicolon != nullptr && decodeReference(data + 1, static_cast<std::size_t>(semicolon - data - 1), out)) {
            data = semicolon + 1;
        } else {
            out += '&';
            ++data;
        }
    }
}

OMString XmlValueText::unescaped(const char* data, std::size_t length)
{
    std::string out;
    out.reserve(length);
    appendUnescaped(out, data, length);
    return OMString(std::move(out));
}
