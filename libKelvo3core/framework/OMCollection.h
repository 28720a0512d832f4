// OMCollection<T>: the framework's indexed, growable collection. Not thread-safe.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// Keeps its items in a std::vector, in index order. Adding or removing items can invalidate
// iterators and references handed out earlier, so don't change the collection while looping over
// it.
template <typename T>
class OMCollection {
public:
    typedef typename std::vector<T>::iterator iterator;
    typedef typename std::vector<T>::const_iterator const_iterator;

    OMCollection() = default;
    // Reserves capacity only: the count stays 0, so setAt(0, x) does nothing until an item is
    // added.
    explicit OMCollection(std::size_t reserve) { m_items.reserve(reserve); }

    void add(const T& item) { m_items.push_back(item); }
    void addAt(std::size_t i, const T& item)
    {
        // An index at or past the end appends: with 3 items, addAt(7, x) puts x at index 3 and
        // leaves no gap.
        if (i >= m_items.size())
            m_items.push_back(item);
        else
            m_items.insert(m_items.begin() + static_cast<long>(i), item);
    }
    void remove(const T& item)
    {
        // Only the first equal item goes; later duplicates stay, and a missing item changes
        // nothing.
        auto it = std::find(m_items.begin(), m_items.end(), item);
        if (it != m_items.end())
            m_items.erase(it);
    }
    void removeByIndex(std::size_t i)
    {
        if (i < m_items.size())
            m_items.erase(m_items.begin() + static_cast<long>(i));
    }
    // When T is a raw pointer, the objects pointed to are not deleted.
    void removeAll() { m_items.clear(); }
    bool find(const T& item) const { return std::find(m_items.begin(), m_items.end(), item) != m_items.end(); }
    void setAt(std::size_t i, const T& item)
    {
        if (i < m_items.size())
            m_items[i] = item;
    }
    // Unlike setAt and removeByIndex, this does not check i, which must be below getCount().
    const T& getAt(std::size_t i) const { return m_items[i]; }
    T& getAt(std::size_t i) { return m_items[i]; }
    const T& operator[](std::size_t i) const { return m_items[i]; }
    T& operator[](std::size_t i) { return m_items[i]; }

    std::size_t getCount() const { return m_items.size(); }
    bool isEmpty() const { return m_items.empty(); }

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

    friend bool operator==(const OMCollection& a, const OMCollection& b) { return a.m_items == b.m_items; }

private:
    std::vector<T> m_items;
};
