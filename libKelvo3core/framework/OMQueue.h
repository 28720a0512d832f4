// OMQueue<T>: a first-in first-out ring of slots. A queue that may not grow holds at most size - 1
// items and refuses more; a growable one grows its ring from n to 2n + 1 slots when it runs out of
// room, keeping the order (after a wrap, the items in front of the head move behind the old end).
// Thread rule: not thread-safe.
#pragma once

#include "framework/OMList.h"

#include <cstdint>
#include <vector>

template <class T>
class OMQueue {
public:
    explicit OMQueue(bool growable = true, int32_t size = 100)
        : m_growable(growable), m_head(0), m_items(static_cast<std::size_t>(size < 1 ? 1 : size)), m_tail(0)
    {
    }

    bool isEmpty() const { return m_head == m_tail; }
    // One more item would make the tail meet the head; a growable queue is never full.
    bool isFull() const { return !m_growable && wouldMeetHead(); }
    int32_t getSize() const { return static_cast<int32_t>(m_items.size()); }
    int32_t getCount() const
    {
        int32_t count = m_tail - m_head;
        return count < 0 ? count + getSize() : count;
    }

    bool put(const T& item)
    {
        if (wouldMeetHead()) {
            if (!m_growable)
                return false;
            grow();
        }
        m_items[static_cast<std::size_t>(m_tail)] = item;
        m_tail = next(m_tail);
        return true;
    }

    // Removes and returns the oldest item; T() when empty.
    T get()
    {
        if (isEmpty())
            return T();
        T item = m_items[static_cast<std::size_t>(m_head)];
        m_items[static_cast<std::size_t>(m_head)] = T();
        m_head = next(m_head);
        return item;
    }

    // Copies the items, oldest first, into the list.
    void getInside(OMList<T>& list) const
    {
        for (int32_t i = m_head; i != m_tail; i = next(i))
            list.add(m_items[static_cast<std::size_t>(i)]);
    }

private:
    int32_t next(int32_t index) const { return index + 1 == getSize() ? 0 : index + 1; }
    bool wouldMeetHead() const { return next(m_tail) == m_head; }

    void grow()
    {
        const int32_t oldSize = getSize();
        m_items.resize(static_cast<std::size_t>(2 * oldSize + 1));
        if (m_tail < m_head) {
            // Wrapped: the items in front of the head follow the old end.
            for (int32_t i = 0; i < m_tail; ++i) {
                m_items[static_cast<std::size_t>(oldSize + i)] = m_items[static_cast<std::size_t>(i)];
                m_items[static_cast<std::size_t>(i)] = T();
            }
            m_tail += oldSize;
        }
    }

    bool m_growable;
    int32_t m_head;
    std::vector<T> m_items;
    int32_t m_tail;
};
