// JSONTrackingIterator: feeds the JSON library's parser one character at a time and records how far it has
// read, so that the event handlers of JSONScanner and JSONTree know where each token ends.
// Not thread-safe: a plain value used by one parse.
#pragma once

#include <cstddef>
#include <iterator>

class JSONTrackingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    JSONTrackingIterator(const char* at, const char** position) : m_at(at), m_position(position) {}
    reference operator*() const { return *m_at; }
    JSONTrackingIterator& operator++()
    {
        ++m_at;
        *m_position = m_at;
        return *this;
    }
    JSONTrackingIterator operator++(int)
    {
        JSONTrackingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const JSONTrackingIterator& other) const { return m_at == other.m_at; }
    bool operator!=(const JSONTrackingIterator& other) const { return m_at != other.m_at; }

private:
    const char* m_at;
    const char** m_position;
};
