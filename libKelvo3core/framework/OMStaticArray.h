// OMStaticArray<T>: the framework's array of a size fixed at construction. Not thread-safe.
#pragma once

#include <cstddef>
#include <vector>

template <typename T>
class OMStaticArray {
public:
    explicit OMStaticArray(std::size_t size = 0) : m_items(size) {}

    std::size_t getSize() const { return m_items.size(); }
    std::size_t getCount() const { return m_items.size(); }
    // Out-of-range writes are ignored; out-of-range reads give a default value.
    void setAt(std::size_t i, const T& v)
    {
        if (i < m_items.size())
            m_items[i] = v;
    }
    T getAt(std::size_t i) const { return i < m_items.size() ? m_items[i] : T(); }
    T& operator[](std::size_t i) { return m_items[i]; }
    const T& operator[](std::size_t i) const { return m_items[i]; }

    T* begin() { return m_items.data(); }
    T* end() { return m_items.data() + m_items.size(); }
    const T* begin() const { return m_items.data(); }
    const T* end() const { return m_items.data() + m_items.size(); }

    friend bool operator==(const OMStaticArray& a, const OMStaticArray& b) { return a.m_items == b.m_items; }

private:
    std::vector<T> m_items;
};
