// OMString: the modelling framework's owned, zero-terminated byte string with a length.
// The length counts every byte appended, zero bytes included; c_str() stops the C view at the first zero.
// Plain value: not thread-safe, no sharing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class OMString {
public:
    static constexpr std::size_t npos = std::string::npos;

    OMString() = default;
    OMString(const char* text) : m_s(text ? text : "") {}
    OMString(const char* data, std::size_t length) : m_s(data ? std::string(data, length) : std::string()) {}
    OMString(std::size_t count, char c) : m_s(count, c) {}
    OMString(const std::string& s) : m_s(s) {}
    OMString(std::string&& s) : m_s(std::move(s)) {}
    OMString(char c) : m_s(1, c) {}

    // Length and content.
    std::size_t GetLength() const { return m_s.size(); }
    std::size_t length() const { return m_s.size(); }
    std::size_t size() const { return m_s.size(); }
    bool IsEmpty() const { return m_s.empty(); }
    bool empty() const { return m_s.empty(); }
    void Empty() { m_s.clear(); }
    void clear() { m_s.clear(); }
    const char* GetBuffer() const { return m_s.c_str(); }
    const char* c_str() const { return m_s.c_str(); }
    const char* data() const { return m_s.data(); }
    char* data() { return m_s.data(); }
    void resize(std::size_t n, char c = '\0') { m_s.resize(n, c); }
    void reserve(std::size_t n) { m_s.reserve(n); }

    const std::string& str() const { return m_s; }
    std::string& str() { return m_s; }

    char operator[](std::size_t i) const { return m_s[i]; }
    char& operator[](std::size_t i) { return m_s[i]; }
    char GetAt(std::size_t i) const { return i < m_s.size() ? m_s[i] : '\0'; }
    void SetAt(std::size_t i, char c)
    {
        if (i < m_s.size())
            m_s[i] = c;
    }

    // Appending.
    OMString& operator+=(const OMString& o)
    {
        m_s += o.m_s;
        return *this;
    }
    OMString& operator+=(const char* t)
    {
        if (t)
            m_s += t;
        return *this;
    }
    OMString& operator+=(char c)
    {
        m_s += c;
        return *this;
    }
    OMString& operator+=(const std::string& s)
    {
        m_s += s;
        return *this;
    }
    OMString& append(const char* data, std::size_t n)
    {
        if (data)
            m_s.append(data, n);
        return *this;
    }
    OMString& append(const OMString& o)
    {
        m_s += o.m_s;
        return *this;
    }
    OMString& operator=(const char* t)
    {
        m_s = t ? t : "";
        return *this;
    }

    // Searching and parts.
    std::size_t find(const OMString& what, std::size_t from = 0) const { return m_s.find(what.m_s, from); }
    std::size_t find(char c, std::size_t from = 0) const { return m_s.find(c, from); }
    std::size_t rfind(char c, std::size_t from = npos) const { return m_s.rfind(c, from); }
    OMString substr(std::size_t pos, std::size_t n = npos) const
    {
        return pos >= m_s.size() ? OMString() : OMString(m_s.substr(pos, n));
    }
    int compare(const OMString& o) const { return m_s.compare(o.m_s); }
    int CompareNoCase(const OMString& o) const;

    friend bool operator==(const OMString& a, const OMString& b) { return a.m_s == b.m_s; }
    friend bool operator!=(const OMString& a, const OMString& b) { return a.m_s != b.m_s; }
    friend bool operator<(const OMString& a, const OMString& b) { return a.m_s < b.m_s; }
    friend bool operator==(const OMString& a, const char* b) { return a.m_s == (b ? b : ""); }
    friend bool operator!=(const OMString& a, const char* b) { return !(a == b); }
    friend OMString operator+(const OMString& a, const OMString& b) { return OMString(a.m_s + b.m_s); }
    friend OMString operator+(const OMString& a, const char* b)
    {
        OMString r(a);
        r += b;
        return r;
    }
    friend OMString operator+(const char* a, const OMString& b)
    {
        OMString r(a);
        r += b;
        return r;
    }
    friend OMString operator+(const OMString& a, char b)
    {
        OMString r(a);
        r += b;
        return r;
    }

    // printf-style formatting into a new text ("C" locale for numbers is the caller's process default).
    static OMString format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

private:
    std::string m_s;
};

// The text type of the serialisation interfaces.
typedef OMString RhpString;
