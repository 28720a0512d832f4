// MapEntriesRead: what a unit part remembers of the map entries it filed while being read: the entries filed
// since its last reset, and the entries that a later entry of the same result type displaced. A displaced
// entry that was itself read has been registered by the reader (links may point at it, and the reader calls it
// when reading ends), so it is kept alive, out of the map, until the next reset or the part's end; an entry
// that was not read in this reading (a default one) is deleted at once.
// Not thread-safe: used with its owner, on one thread at a time.
#pragma once

#include "serialization/Serializable.h"

#include <algorithm>
#include <vector>

class MapEntriesRead {
public:
    MapEntriesRead() = default;
    ~MapEntriesRead() { clear(); }
    MapEntriesRead(const MapEntriesRead&) = delete;
    MapEntriesRead& operator=(const MapEntriesRead&) = delete;

    // Forgets the entries filed and deletes the displaced ones (a new reading starts, or the part is reset).
    void clear()
    {
        for (Serializable* entry : m_displaced)
            delete entry;
        m_displaced.clear();
        m_filled.clear();
    }

    void noteFilled(const Serializable* entry) { m_filled.push_back(entry); }

    // Takes a displaced entry (owned from now on): kept when it was filed while reading, else deleted.
    void displace(Serializable* entry)
    {
        if (std::find(m_filled.begin(), m_filled.end(), entry) != m_filled.end())
            m_displaced.push_back(entry);
        else
            delete entry;
    }

    std::size_t getDisplacedCount() const { return m_displaced.size(); }

private:
    std::vector<const Serializable*> m_filled;
    std::vector<Serializable*> m_displaced;
};
