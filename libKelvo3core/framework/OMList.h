// OMList<T>: the framework's ordered list (insertion order); its nodes come from the block pool. Not
// thread-safe.
#pragma once

#include "framework/OMBlockPool.h"

#include <algorithm>
#include <cstddef>
#include <list>
#include <new>

// The allocator of list nodes: blocks of the block pool (one node at a time, of a few words).
template <typename T>
struct OMListNodeAllocator {
    typedef T value_type;
    OMListNodeAllocator() = default;
    // std::list rebinds the allocator from T to its internal node type, which needs this
    // conversion. There is no state to copy.
    template <typename U>
    OMListNodeAllocator(const OMListNodeAllocator<U>&)
    {
    }
    T* allocate(std::size_t n)
    {
        // The pool is asked for bytes, not elements: n = 1 with a 24-byte node requests 24. A null
        // result becomes bad_alloc because the standard containers don't check for null.
        if (void* block = OMBlockPool::allocate(n * sizeof(T)))
            return static_cast<T*>(block);
        throw std::bad_alloc();
    }
    // The size must be computed just as in allocate, so that the pool is told the same byte count
    // for the block.
    void deallocate(T* node, std::size_t n) { OMBlockPool::release(node, n * sizeof(T)); }
    // All instances are equal because none holds state: a node allocated through one may be
    // released through another, which lets lists swap or move nodes freely.
    friend bool operator==(const OMListNodeAllocator&, const OMListNodeAllocator&) { return true; }
    friend bool operator!=(const OMListNodeAllocator&, const OMListNodeAllocator&) { return false; }
};

template <typename T>
class OMList {
public:
    typedef T value_type;
    typedef typename std::list<T, OMListNodeAllocator<T>>::iterator iterator;
    typedef typename std::list<T, OMListNodeAllocator<T>>::const_iterator const_iterator;

    OMList() = default;
    OMList(std::initializer_list<T> init) : m_items(init) {}

    void add(const T& item) { m_items.push_back(item); }
    void addFirst(const T& item) { m_items.push_front(item); }
    // Removes the first element equal to item.
    void remove(const T& item)
    {
        // Later duplicates stay: removing 3 from 3, 5, 3 leaves 5, 3. An absent item changes
        // nothing.
        auto it = std::find(m_items.begin(), m_items.end(), item);
        if (it != m_items.end())
            m_items.erase(it);
    }
    // Does nothing on an empty list, where pop_front would be undefined.
    void removeFirst()
    {
        if (!m_items.empty())
            m_items.pop_front();
    }
    void removeLast()
    {
        if (!m_items.empty())
            m_items.pop_back();
    }
    void removeAll() { m_items.clear(); }
    bool find(const T& item) const { return std::find(m_items.begin(), m_items.end(), item) != m_items.end(); }

    // The four end accessors need a non-empty list; check isEmpty first, as front and back on an
    // empty one are undefined.
    const T& getFirst() const { return m_items.front(); }
    const T& getLast() const { return m_items.back(); }
    T& getFirst() { return m_items.front(); }
    T& getLast() { return m_items.back(); }
    // Element at a position counted from the first (position must be below getCount()).
    const T& getAt(std::size_t i) const { return *std::next(m_items.begin(), static_cast<long>(i)); }
    // Walks node by node from the front, so getAt(2) takes two steps and an index loop over the
    // whole list costs quadratic time. Prefer the iterators for full walks.
    T& getAt(std::size_t i) { return *std::next(m_items.begin(), static_cast<long>(i)); }
    const T& operator[](std::size_t i) const { return getAt(i); }
    T& operator[](std::size_t i) { return getAt(i); }

    std::size_t getCount() const { return m_items.size(); }
    bool isEmpty() const { return m_items.empty(); }

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

    // Order counts: 1, 2 differs from 2, 1.
    friend bool operator==(const OMList& a, const OMList& b) { return a.m_items == b.m_items; }
    friend bool operator!=(const OMList& a, const OMList& b) { return a.m_items != b.m_items; }

private:
    std::list<T, OMListNodeAllocator<T>> m_items;
};
