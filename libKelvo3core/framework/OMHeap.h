// OMHeap<T>: a binary heap of T pointers ordered by due time (getDueTime), earliest at the top.
// Slots are used from index 1, so a heap of capacity n holds at most n - 1 items; an insert into a
// full heap prints "\n\nHeap overflow\n\n" on standard error and fails.
// Thread rule: not thread-safe.
#pragma once

#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

template <class T>
class OMHeap {
public:
    explicit OMHeap(int32_t capacity)
        : m_items(static_cast<std::size_t>(capacity < 1 ? 1 : capacity), nullptr), m_count(0)
    {
    }

    bool isEmpty() const { return m_count == 0; }
    bool isFull() const { return m_count + 1 >= static_cast<int32_t>(m_items.size()); }
    int32_t getCount() const { return m_count; }
    int32_t getCapacity() const { return static_cast<int32_t>(m_items.size()); }
    T* top() const { return m_count == 0 ? nullptr : m_items[1]; }

    bool add(T* item)
    {
        if (isFull()) {
            std::fputs("\n\nHeap overflow\n\n", stderr);
            std::fflush(stderr);
            return false;
        }
        ++m_count;
        at(m_count) = item;
        siftUp(m_count);
        return true;
    }

    // Removes the top item.
    void trim() { removeAt(1); }

    // Removes the first item (in slot order) that the predicate accepts and returns it; null when none.
    template <class Predicate>
    T* removeFirst(Predicate accept)
    {
        for (int32_t i = 1; i <= m_count; ++i) {
            T* item = at(i);
            if (accept(item)) {
                removeAt(i);
                return item;
            }
        }
        return nullptr;
    }

    template <class Function>
    void forEach(Function f) const
    {
        for (int32_t i = 1; i <= m_count; ++i)
            f(m_items[static_cast<std::size_t>(i)]);
    }

    void clear()
    {
        for (int32_t i = 1; i <= m_count; ++i)
            at(i) = nullptr;
        m_count = 0;
    }

private:
    T*& at(int32_t index) { return m_items[static_cast<std::size_t>(index)]; }
    static bool earlier(const T* a, const T* b) { return a->getDueTime() < b->getDueTime(); }

    void siftUp(int32_t index)
    {
        while (index > 1 && earlier(at(index), at(index / 2))) {
            std::swap(at(index), at(index / 2));
            index /= 2;
        }
    }

    void siftDown(int32_t index)
    {
        for (;;) {
            int32_t child = 2 * index;
            if (child > m_count)
                return;
            if (child + 1 <= m_count && earlier(at(child + 1), at(child)))
                ++child;
            if (!earlier(at(child), at(index)))
                return;
            std::swap(at(index), at(child));
            index = child;
        }
    }

    void removeAt(int32_t index)
    {
        if (index < 1 || index > m_count)
            return;
        at(index) = at(m_count);
        at(m_count) = nullptr;
        --m_count;
        if (index <= m_count) {
            siftUp(index);
            siftDown(index);
        }
    }

    std::vector<T*> m_items;
    int32_t m_count;
};
