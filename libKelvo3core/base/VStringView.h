// VStringView: a non-owning view of a character range (pointer and unsigned 32-bit count).
// The viewed characters must outlive the view. Plain value: not thread-safe.
#pragma once

#include <cstdint>
#include <string>

class OMString;

namespace Veltrane {

class VStringView {
public:
    static constexpr uint32_t npos = 0xFFFFFFFFu;

    VStringView() = default;
    VStringView(const VStringView& other) = default;
    VStringView(const char* data, uint32_t size);
    VStringView(const char* text);
    VStringView(const OMString& text);
    VStringView(const std::string& text);
    virtual ~VStringView() {}

    VStringView& operator=(const VStringView& other) = default;
    void swap(VStringView& other);

    const char* data() const { return m_data; }
    uint32_t size() const { return m_size; }
    uint32_t length() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const char* begin() const { return m_data; }
    const char* end() const { return m_data + m_size; }

    // Unchecked.
    char operator[](uint32_t pos) const { return m_data[pos]; }
    // Checked: the character as 0..255, or -1 when out of the view.
    int at(uint32_t pos) const;
    int front() const;
    int back() const;

    // memcmp over the common length, then the difference of the sizes.
    int compare(const VStringView& other) const;
    uint32_t copy(char* dest, uint32_t capacity) const;
    // count npos means up to the end; a position at or past the end gives an empty (non-null) view.
    VStringView substr(uint32_t pos, uint32_t count = npos) const;

    bool startsWith(char c) const;
    bool startsWith(const VStringView& prefix) const;
    bool endsWith(char c) const;
    bool endsWith(const VStringView& suffix) const;
    bool contains(char c) const;
    bool contains(const VStringView& needle) const;
    // Position of the first occurrence, or -1.
    int32_t find(char c) const;
    int32_t find(const VStringView& needle) const;

    void removePrefix();
    uint32_t removeSuffix();

private:
    const char* m_data = nullptr;
    uint32_t m_size = 0;
};

} // namespace Veltrane
