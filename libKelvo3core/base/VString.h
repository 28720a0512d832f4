// VString: an owning byte string wrapping one std::string, with unsigned 32-bit positions and lengths.
// Standard operations keep the standard meaning and raise the standard exceptions; a null C text is
// refused with the standard "null not valid" logic error. Plain value: not thread-safe.
#pragma once

#include "base/VStringView.h"

#include <cstdint>
#include <string>

namespace Veltrane {

class VString {
public:
    typedef uint32_t size_type;
    typedef std::string::iterator iterator;
    typedef std::string::const_iterator const_iterator;
    // Returned by searches that find nothing; as a count it means "up to the end".
    static constexpr size_type npos = 0xFFFFFFFFu;

    // Construction.
    VString() = default;
    VString(size_type count, char c) : m_s(count, c) {}
    VString(const char* text) : m_s(nonNull(text)) {}
    VString(const char* data, size_type length) : m_s(data, length) {}
    VString(const VString& other) = default;
    VString(const std::string& s) : m_s(s) {}
    VString(VString&& other) noexcept;
    VString(std::string&& s) noexcept;
    VString(const VString& other, size_type pos, size_type count = npos) : m_s(other.m_s, pos, count) {}
    VString(const std::string& s, size_type pos, size_type count = npos) : m_s(s, pos, count) {}
    virtual ~VString() {}

    VString& operator=(const VString& other) = default;
    VString& operator=(VString&& other) noexcept;

    // Access.
    char& at(size_type pos) { return m_s.at(pos); }
    const char& at(size_type pos) const { return m_s.at(pos); }
    char& front() { return at(0); }
    const char& front() const { return at(0); }
    char& back() { return at(size() - 1); }
    const char& back() const { return at(size() - 1); }
    char& operator[](size_type pos) { return m_s[pos]; }
    const char& operator[](size_type pos) const { return m_s[pos]; }
    const char* c_str() const { return m_s.c_str(); }
    const char* data() const { return m_s.data(); }
    char* data() { return m_s.data(); }
    iterator begin() { return m_s.begin(); }
    iterator end() { return m_s.end(); }
    const_iterator begin() const { return m_s.begin(); }
    const_iterator end() const { return m_s.end(); }
    std::string& str() { return m_s; }
    const std::string& str() const { return m_s; }

    // Size.
    size_type size() const { return static_cast<size_type>(m_s.size()); }
    size_type length() const { return size(); }
    size_type capacity() const { return static_cast<size_type>(m_s.capacity()); }
    bool empty() const { return m_s.empty(); }
    void reserve(size_type n) { m_s.reserve(n); }
    void resize(size_type n) { m_s.resize(n); }
    // Resizes, filling with c, and returns the characters afterwards.
    char* resize(size_type n, char c);
    void shrink_to_fit();
    void clear() { m_s.clear(); }

    // Appending.
    VString& append(const VString& t)
    {
        m_s.append(t.m_s);
        return *this;
    }
    VString& append(const VStringView& t)
    {
        m_s.append(viewData(t), t.size());
        return *this;
    }
    VString& append(const std::string& t)
    {
        m_s.append(t);
        return *this;
    }
    VString& append(const char* t)
    {
        m_s.append(nonNull(t));
        return *this;
    }
    VString& append(const char* t, size_type n)
    {
        m_s.append(t, n);
        return *this;
    }
    VString& append(size_type count, char c)
    {
        m_s.append(count, c);
        return *this;
    }
    VString& append(const VString& t, size_type pos, size_type count = npos)
    {
        m_s.append(t.m_s, pos, count);
        return *this;
    }
    VString& append(const std::string& t, size_type pos, size_type count = npos)
    {
        m_s.append(t, pos, count);
        return *this;
    }
    void push_back(char c) { m_s.push_back(c); }
    VString& operator+=(char c)
    {
        m_s.push_back(c);
        return *this;
    }
    void pop_back() { m_s.pop_back(); }

    // Assigning.
    VString& assign(const VString& t)
    {
        m_s.assign(t.m_s);
        return *this;
    }
    VString& assign(const VStringView& t)
    {
        m_s.assign(viewData(t), t.size());
        return *this;
    }
    VString& assign(const std::string& t)
    {
        m_s.assign(t);
        return *this;
    }
    VString& assign(const char* t)
    {
        m_s.assign(nonNull(t));
        return *this;
    }
    VString& assign(const char* t, size_type n)
    {
        m_s.assign(t, n);
        return *this;
    }
    VString& assign(size_type count, char c)
    {
        m_s.assign(count, c);
        return *this;
    }
    VString& assign(char c)
    {
        m_s.assign(1, c);
        return *this;
    }

    // Inserting.
    VString& insert(size_type pos, const VString& t)
    {
        m_s.insert(pos, t.m_s);
        return *this;
    }
    VString& insert(size_type pos, const VStringView& t)
    {
        m_s.insert(pos, viewData(t), t.size());
        return *this;
    }
    VString& insert(size_type pos, const std::string& t)
    {
        m_s.insert(pos, t);
        return *this;
    }
    VString& insert(size_type pos, const char* t)
    {
        m_s.insert(pos, nonNull(t));
        return *this;
    }
    VString& insert(size_type pos, const char* t, size_type n)
    {
        m_s.insert(pos, t, n);
        return *this;
    }
    VString& insert(size_type pos, const VString& t, size_type subpos, size_type sublen = npos)
    {
        m_s.insert(pos, t.m_s, subpos, sublen);
        return *this;
    }
    VString& insert(size_type pos, const std::string& t, size_type subpos, size_type sublen = npos)
    {
        m_s.insert(pos, t, subpos, sublen);
        return *this;
    }
    VString& insert(size_type pos, size_type count, char c)
    {
        m_s.insert(pos, count, c);
        return *this;
    }
    iterator insert(const_iterator p, char c) { return m_s.insert(p, c); }
    iterator insert(const_iterator p, size_type count, char c) { return m_s.insert(p, count, c); }

    // Erasing (the count is cut at the end).
    VString& erase(size_type pos = 0, size_type count = npos)
    {
        m_s.erase(pos, count);
        return *this;
    }
    iterator erase(const_iterator p) { return m_s.erase(p); }
    iterator erase(const_iterator first, const_iterator last) { return m_s.erase(first, last); }

    // Replacing (the replaced count is cut at the end).
    VString& replace(size_type pos, size_type count, const VString& t)
    {
        m_s.replace(pos, count, t.m_s);
        return *this;
    }
    VString& replace(size_type pos, size_type count, const VStringView& t)
    {
        m_s.replace(pos, count, viewData(t), t.size());
        return *this;
    }
    VString& replace(size_type pos, size_type count, const std::string& t)
    {
        m_s.replace(pos, count, t);
        return *this;
    }
    VString& replace(size_type pos, size_type count, const char* t)
    {
        m_s.replace(pos, count, nonNull(t));
        return *this;
    }
    VString& replace(size_type pos, size_type count, const char* t, size_type n)
    {
        m_s.replace(pos, count, t, n);
        return *this;
    }
    VString& replace(size_type pos, size_type count, const VString& t, size_type subpos, size_type sublen = npos)
    {
        m_s.replace(pos, count, t.m_s, subpos, sublen);
        return *this;
    }
    VString& replace(size_type pos, size_type count, const std::string& t, size_type subpos, size_type sublen = npos)
    {
        m_s.replace(pos, count, t, subpos, sublen);
        return *this;
    }
    VString& replace(size_type pos, size_type count, size_type n, char c)
    {
        m_s.replace(pos, count, n, c);
        return *this;
    }
    VString& replace(const_iterator first, const_iterator last, const VString& t)
    {
        m_s.replace(first, last, t.m_s);
        return *this;
    }
    VString& replace(const_iterator first, const_iterator last, const VStringView& t)
    {
        m_s.replace(first, last, viewData(t), t.size());
        return *this;
    }
    VString& replace(const_iterator first, const_iterator last, const std::string& t)
    {
        m_s.replace(first, last, t);
        return *this;
    }
    VString& replace(const_iterator first, const_iterator last, const char* t)
    {
        m_s.replace(first, last, nonNull(t));
        return *this;
    }
    VString& replace(const_iterator first, const_iterator last, const char* t, size_type n)
    {
        m_s.replace(first, last, t, n);
        return *this;
    }
    VString& replace(const_iterator first, const_iterator last, size_type n, char c)
    {
        m_s.replace(first, last, n, c);
        return *this;
    }

    void swap(VString& other) { m_s.swap(other.m_s); }
    void swap(std::string& other) { m_s.swap(other); }

    // Searching: each search takes a VString, a VStringView, a std::string, a C text or a character.
#define VSTRING_SEARCH(name, start) \
    size_type name(const VString& t, size_type pos = start) const \
    { \
        return pos32(m_s.name(t.m_s, pos)); \
    } \
    size_type name(const VStringView& t, size_type pos = start) const \
    { \
        return pos32(m_s.name(viewData(t), pos, t.size())); \
    } \
    size_type name(const std::string& t, size_type pos = start) const \
    { \
        return pos32(m_s.name(t, pos)); \
    } \
    size_type name(const char* t, size_type pos = start) const \
    { \
        return pos32(m_s.name(nonNull(t), pos)); \
    } \
    size_type name(char c, size_type pos = start) const \
    { \
        return pos32(m_s.name(c, pos)); \
    }
    VSTRING_SEARCH(find, 0)
    VSTRING_SEARCH(rfind, npos)
    VSTRING_SEARCH(find_first_of, 0)
    VSTRING_SEARCH(find_last_of, npos)
    VSTRING_SEARCH(find_first_not_of, 0)
    VSTRING_SEARCH(find_last_not_of, npos)
#undef VSTRING_SEARCH

    // Comparing: negative, 0 or positive.
    int compare(const VString& t) const
    {
        return m_s.compare(t.m_s);
    }
    int compare(const std::string& t) const
    {
        return m_s.compare(t);
    }
    int compare(const char* t) const
    {
        return m_s.compare(nonNull(t));
    }
    int compare(size_type pos, size_type count, const VString& t) const
    {
        return m_s.compare(pos, count, t.m_s);
    }
    int compare(size_type pos, size_type count, const std::string& t) const
    {
        return m_s.compare(pos, count, t);
    }
    int compare(size_type pos, size_type count, const char* t) const
    {
        return m_s.compare(pos, count, nonNull(t));
    }
    int compare(size_type pos, size_type count, const VString& t, size_type subpos, size_type sublen = npos) const
    {
        return m_s.compare(pos, count, t.m_s, subpos, sublen);
    }
    int compare(size_type pos, size_type count, const std::string& t, size_type subpos, size_type sublen = npos) const
    {
        return m_s.compare(pos, count, t, subpos, sublen);
    }

    // Copying out.
    size_type copy(char* dest, size_type count, size_type pos = 0) const
    {
        return static_cast<size_type>(m_s.copy(dest, count, pos));
    }
    VString substr(size_type pos = 0, size_type count = npos) const
    {
        return VString(m_s.substr(pos, count));
    }

    // Operations of its own.
    // Case-blind comparison that stops when either text ends (a prefix compares equal); -1 for null.
    int compareNoCase(const char* text) const;
    int compareNoCase(const VString& text) const
    {
        return compareNoCase(text.c_str());
    }
    int compareFirst(const char* text, size_type count) const;
    // -1 when pos is not inside the text.
    int compareAt(const char* text, size_type count, size_type pos) const;
    bool startsWith(char c) const
    {
        return !m_s.empty() && m_s[0] == c;
    }
    bool startsWith(const char* text) const;
    bool startsWith(const VString& text) const;
    void replaceChar(char oldChar, char newChar);
    // The byte as 0..255, or 0 when pos is outside the text.
    int charAt(int32_t pos) const;
    void setCharAt(size_type pos, char c)
    {
        m_s[pos] = c;
    }
    char* charPointerAt(size_type pos)
    {
        return &m_s[pos];
    }
    const char* charPointerAt(size_type pos) const
    {
        return &m_s[pos];
    }
    size_type indexOf(char c, size_type start = 0) const
    {
        return find(c, start);
    }
    size_type indexOf(const char* text, size_type start = 0) const
    {
        return find(text, start);
    }
    VString mid(size_type pos, size_type endPos) const
    {
        return substr(pos, endPos - pos);
    }
    static int32_t maxLength()
    {
        return 2147483647;
    }

private:
    static const char* nonNull(const char* text);
    static const char* viewData(const VStringView& v)
    {
        return v.data() ? v.data() : "";
    }
    static size_type pos32(std::string::size_type p)
    {
        return static_cast<size_type>(p);
    }

    std::string m_s;
};

} // namespace Veltrane
