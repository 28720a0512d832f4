// OMMultiMap<K, V>: the framework's ordered map that keeps every entry added, also under a key already present
// (the new entry goes before the entries of an equal key). Values are never owned. Not thread-safe.
#pragma once

#include <cstddef>
#include <map>

template <typename K, typename V>
class OMMultiMap {
public:
    typedef typename std::multimap<K, V>::iterator iterator;
    typedef typename std::multimap<K, V>::const_iterator const_iterator;

    // Always inserts a new entry.
    void add(const K& key, const V& value) { m_items.emplace_hint(m_items.lower_bound(key), key, value); }
    // Unlinks one entry of the key (the first in order); nothing when the key is absent.
    void remove(const K& key)
    {
        auto it = m_items.find(key);
        if (it != m_items.end())
            m_items.erase(it);
    }
    // Unlinks the entry holding the value; nothing when no entry holds it.
    void removeValue(const V& value)
    {
        for (auto it = m_items.begin(); it != m_items.end(); ++it) {
            if (it->second == value) {
                m_items.erase(it);
                return;
            }
        }
    }
    void removeAll() { m_items.clear(); }
    // True and value set to the first entry of the key when the key is present.
    bool lookUp(const K& key, V& value) const
    {
        auto it = m_items.find(key);
        if (it == m_items.end())
            return false;
        value = it->second;
        return true;
    }
    bool contains(const K& key) const { return m_items.find(key) != m_items.end(); }

    std::size_t getCount() const { return m_items.size(); }
    bool isEmpty() const { return m_items.empty(); }

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

private:
    std::multimap<K, V> m_items;
};
