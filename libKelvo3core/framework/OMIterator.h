// OMIterator<T>: walks the elements a list held when the iterator was made. The walk keeps its own copy of
// the element sequence, so the list may change (even lose the element just visited) while the walk goes on.
// Plain value: not thread-safe; make it under the lock that guards the list.
#pragma once

#include "framework/OMList.h"

#include <cstddef>
#include <vector>

template <typename T>
class OMIterator {
public:
    OMIterator() = default;
    explicit OMIterator(const OMList<T>& list) : m_items(list.begin(), list.end()) {}

    // True while the walk stands on an element.
    bool isValid() const { return m_position < m_items.size(); }
    // The current element (only while isValid).
    const T& operator*() const { return m_items[m_position]; }
    OMIterator& operator++()
    {
        ++m_position;
        return *this;
    }
    // Back to the first element.
    void reset() { m_position = 0; }

private:
    std::vector<T> m_items;
    std::size_t m_position = 0;
};
