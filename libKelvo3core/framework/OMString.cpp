#include "framework/OMString.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>

int OMString::CompareNoCase(const OMString& o) const
{
    const std::size_t n = m_s.size() < o.m_s.size() ? m_s.size() : o.m_s.size();
    for (std::size_t i = 0; i < n; ++i) {
        const int a = std::toupper(static_cast<unsigned char>(m_s[i]));
        const int b = std::toupper(static_cast<unsigned char>(o.m_s[i]));
        if (a != b)
            return a - b;
    }
    if (m_s.size() == o.m_s.size())
        return 0;
    return m_s.size() < o.m_s.size() ? -1 : 1;
}

OMString OMString::format(const char* fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    va_list ap2;
    va_copy(ap2, ap);
    const int n = std::vsnprintf(nullptr, 0, fmt, ap);
    va_end(ap);
    OMString out;
    if (n > 0) {
        out.m_s.resize(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(&out.m_s[0], out.m_s.size(), fmt, ap2);
        out.m_s.resize(static_cast<std::size_t>(n));
    }
    va_end(ap2);
    return out;
}
