#include "base/VStringView.h"

#include "framework/OMString.h"

#include <algorithm>
#include <cstring>

namespace Veltrane {

VStringView::VStringView(const char* data, uint32_t size) : m_data(data), m_size(data ? size : 0) {}

VStringView::VStringView(const char* text) : m_data(text), m_size(text ? static_cast<uint32_t>(std::strlen(text)) : 0)
{
}

VStringView::VStringView(const OMString& text) : m_data(text.data()), m_size(static_cast<uint32_t>(text.size())) {}

VStringView::VStringView(const std::string& text) : m_data(text.data()), m_size(static_cast<uint32_t>(text.size())) {}

void VStringView::swap(VStringView& other)
{
    std::swap(m_data, other.m_data);
    std::swap(m_size, other.m_size);
}

int VStringView::at(uint32_t pos) const
{
    return pos < m_size ? static_cast<unsigned char>(m_data[pos]) : -1;
}

int VStringView::front() const
{
    return at(0);
}

int VStringView::back() const
{
    return m_size == 0 ? -1 : at(m_size - 1);
}

int VStringView::compare(const VStringView& other) const
{
    const uint32_t common = std::min(m_size, other.m_size);
    if (common != 0) {
        const int r = std::memcmp(m_data, other.m_data, common);
        if (r != 0)
            return r;
    }
    const int64_t diff = static_cast<int64_t>(m_size) - static_cast<int64_t>(other.m_size);
    return diff < INT32_MIN ? INT32_MIN : diff > INT32_MAX ? INT32_MAX : static_cast<int>(diff);
}

uint32_t VStringView::copy(char* dest, uint32_t capacity) const
{
    const uint32_t n = std::min(m_size, capacity);
    if (n != 0)
        std::memcpy(dest, m_data, n);
    return n;
}

VStringView VStringView::substr(uint32_t pos, uint32_t count) const
{
    if (pos >= m_size)
        return VStringView("", 0);
    const char* start = m_data + pos;
    const bool toEnd = count == npos || static_cast<uint64_t>(pos) + count >= m_size;
    return VStringView(start, toEnd ? m_size - pos : count);
}

bool VStringView::startsWith(char c) const
{
    return m_size != 0 && m_data[0] == c;
}

bool VStringView::startsWith(const VStringView& prefix) const
{
    if (prefix.m_size > m_size)
        return false;
    return prefix.m_size == 0 || std::memcmp(m_data, prefix.m_data, prefix.m_size) == 0;
}

bool VStringView::endsWith(char c) const
{
    return m_size != 0 && m_data[m_size - 1] == c;
}

bool VStringView::endsWith(const VStringView& suffix) const
{
    if (suffix.m_size > m_size)
        return false;
    return suffix.m_size == 0 || std::memcmp(m_data + (m_size - suffix.m_size), suffix.m_data, suffix.m_size) == 0;
}

bool VStringView::contains(char c) const
{
    return find(c) != -1;
}

bool VStringView::contains(const VStringView& needle) const
{
    return find(needle) != -1;
}

int32_t VStringView::find(char c) const
{
    for (uint32_t i = 0; i < m_size; ++i) {
        if (m_data[i] == c)
            return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t VStringView::find(const VStringView& needle) const
{
    if (m_size == 0 || needle.m_size > m_size)
        return -1;
    if (needle.m_size == 0)
        return 0;
    for (uint32_t i = 0; i + needle.m_size <= m_size; ++i) {
        if (std::memcmp(m_data + i, needle.m_data, needle.m_size) == 0)
            return static_cast<int32_t>(i);
    }
    return -1;
}

void VStringView::removePrefix()
{
    if (m_size != 0) {
        ++m_data;
        --m_size;
    }
}

uint32_t VStringView::removeSuffix()
{
    if (m_size != 0)
        --m_size;
    return m_size;
}

} // namespace Veltrane
