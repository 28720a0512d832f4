#include "base/VString.h"

#include <cctype>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace Veltrane {

VString::VString(VString&& other) noexcept : m_s(std::move(other.m_s))
{
    other.m_s.clear();
}

VString::VString(std::string&& s) noexcept : m_s(std::move(s))
{
    s.clear();
}

VString& VString::operator=(VString&& other) noexcept
{
    if (this != &other) {
        m_s = std::move(other.m_s);
        other.m_s.clear();
    }
    return *this;
}

const char* VString::nonNull(const char* text)
{
    if (!text)
        throw std::logic_error("basic_string: construction from null is not valid");
    return text;
}

char* VString::resize(size_type n, char c)
{
    m_s.resize(n, c);
    return m_s.data();
}

void VString::shrink_to_fit()
{
    if (m_s.size() >= m_s.capacity())
        return;
    try {
        m_s.shrink_to_fit();
    } catch (...) {
        // Keeping the larger buffer is harmless.
    }
}

int VString::compareNoCase(const char* text) const
{
    if (!text)
        return -1;
    const char* mine = m_s.c_str();
    for (; *mine != '\0' && *text != '\0'; ++mine, ++text) {
        const int a = std::toupper(static_cast<signed char>(*mine));
        const int b = std::toupper(static_cast<signed char>(*text));
        if (a != b)
            return a - b;
    }
    return 0;
}

int VString::compareFirst(const char* text, size_type count) const
{
    return std::strncmp(m_s.c_str(), nonNull(text), count);
}

int VString::compareAt(const char* text, size_type count, size_type pos) const
{
    if (pos >= m_s.size())
        return -1;
    return std::strncmp(m_s.c_str() + pos, nonNull(text), count);
}

bool VString::startsWith(const char* text) const
{
    nonNull(text);
    for (std::size_t i = 0; text[i] != '\0'; ++i) {
        if (i >= m_s.size() || m_s[i] != text[i])
            return false;
    }
    return true;
}

bool VString::startsWith(const VString& text) const
{
    return text.m_s.size() <= m_s.size() && m_s.compare(0, text.m_s.size(), text.m_s) == 0;
}

void VString::replaceChar(char oldChar, char newChar)
{
    for (char& c : m_s) {
        if (c == oldChar)
            c = newChar;
    }
}

int VString::charAt(int32_t pos) const
{
    if (pos < 0 || static_cast<std::size_t>(pos) >= m_s.size())
        return 0;
    return static_cast<unsigned char>(m_s[static_cast<std::size_t>(pos)]);
}

} // namespace Veltrane
